#include "reports/PageSetupDlg.h"

#include "calc/DialogButtons.h"
#include "project/PageMargins.h"
#include "project/PaginaRelatorio.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace lumivar {

namespace {

// The dialog keeps margins as whole hundredths of a millimetre or thousandths of an inch.
double Scale(bool millimetres)
{
    return millimetres ? 100.0 : 1000.0;
}

double Rounded(double value, bool millimetres)
{
    return std::round(value * Scale(millimetres)) / Scale(millimetres);
}

} // namespace

TPageSetupDlg::TPageSetupDlg(bool millimetres, QWidget* parent) : QDialog(parent), m_millimetres(millimetres)
{
    setObjectName(QStringLiteral("PageSetupDlg"));
    setWindowTitle(tr("Configurar Página"));
    auto* layout = new QVBoxLayout(this);

    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    layout->addWidget(new QLabel(tr("Papel: A4 (%1 x %2 mm)").arg(a4.width()).arg(a4.height()), this));

    auto* orientation = new QGroupBox(tr("Orientação"), this);
    auto* orientationRow = new QHBoxLayout(orientation);
    m_portrait = new QRadioButton(tr("&Vertical"), orientation);
    m_portrait->setObjectName(QStringLiteral("rbVertical"));
    m_landscape = new QRadioButton(tr("&Horizontal"), orientation);
    m_landscape->setObjectName(QStringLiteral("rbHorizontal"));
    m_portrait->setChecked(true);
    orientationRow->addWidget(m_portrait);
    orientationRow->addWidget(m_landscape);
    layout->addWidget(orientation);

    auto* margins = new QGroupBox(millimetres ? tr("Margens (mm)") : tr("Margens (polegadas)"), this);
    auto* form = new QFormLayout(margins);
    const auto box = [&](const char* name, const QString& label) {
        auto* spin = new QDoubleSpinBox(margins);
        spin->setObjectName(QString::fromLatin1(name));
        spin->setDecimals(millimetres ? 2 : 3);
        spin->setRange(0, millimetres ? 150.0 : 6.0);
        spin->setSingleStep(millimetres ? 1.0 : 0.05);
        form->addRow(label, spin);
        return spin;
    };
    m_top = box("neSuperior", tr("&Superior:"));
    m_bottom = box("neInferior", tr("&Inferior:"));
    m_left = box("neEsquerda", tr("&Esquerda:"));
    m_right = box("neDireita", tr("&Direita:"));
    layout->addWidget(margins);

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("configurar-pagina"));
    buttons.Ok->setEnabled(true); // what is shown can always be confirmed; accept() checks it
    layout->addLayout(buttons.Row);
}

void TPageSetupDlg::SetMargins(double top, double bottom, double left, double right)
{
    m_top->setValue(Rounded(top, m_millimetres));
    m_bottom->setValue(Rounded(bottom, m_millimetres));
    m_left->setValue(Rounded(left, m_millimetres));
    m_right->setValue(Rounded(right, m_millimetres));
}

double TPageSetupDlg::MarginTop() const
{
    return m_top->value();
}
double TPageSetupDlg::MarginBottom() const
{
    return m_bottom->value();
}
double TPageSetupDlg::MarginLeft() const
{
    return m_left->value();
}
double TPageSetupDlg::MarginRight() const
{
    return m_right->value();
}

void TPageSetupDlg::SetLandscape(bool landscape)
{
    (landscape ? m_landscape : m_portrait)->setChecked(true);
}

bool TPageSetupDlg::Landscape() const
{
    return m_landscape->isChecked();
}

void TPageSetupDlg::accept()
{
    if (!MarginsUsable(MarginTop(), MarginBottom(), MarginLeft(), MarginRight(), m_millimetres, Landscape())) {
        // The dialog stays open with what was typed, so the user corrects it.
        QApplication::beep();
        QMessageBox::information(this, windowTitle(),
                                 tr("As margens não deixam espaço para imprimir: entre elas o papel tem de ter pelo "
                                    "menos %1 mm de largura e %2 mm de altura.")
                                     .arg(kLeastUsableWidthMm)
                                     .arg(kLeastUsableHeightMm));
        return;
    }
    QDialog::accept();
}

bool TPageSetupDlg::Edit(TPaginaRelatorio& page, QWidget* parent)
{
    TPageSetupDlg dialog(page.MeasureUnit != 0, parent);
    // Margins that leave no room to print are shown as the ones the reports use instead.
    TPaginaRelatorio shown = page;
    UseUsableMargins(shown);
    dialog.SetMargins(shown.MarginTop, shown.MarginBottom, shown.MarginLeft, shown.MarginRight);
    dialog.SetLandscape(page.Orientation != 0);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const TPaginaRelatorio before = page;
    page.MarginTop = dialog.MarginTop();
    page.MarginBottom = dialog.MarginBottom();
    page.MarginLeft = dialog.MarginLeft();
    page.MarginRight = dialog.MarginRight();
    page.Orientation = dialog.Landscape() ? 1 : 0;
    return !(page == before);
}

} // namespace lumivar

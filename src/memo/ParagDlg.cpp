#include "memo/ParagDlg.h"

#include "graphics/LocaleFormat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivar {

namespace {

QString Centimetres(double points)
{
    return FormatFixed(PointsToCentimetres(points), 2) + QStringLiteral(" cm");
}

double Read(const QLineEdit* box, double old)
{
    const std::optional<double> inches = ReadDialogLength(box->text().toStdString());
    return inches ? *inches : old;
}

} // namespace

TParagraphDlg::TParagraphDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TParagraphDlg"));
    setWindowTitle(tr("Paragrafos"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Avanços"), this);
    auto* form = new QFormLayout(group);
    Edit1 = new QLineEdit(group);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(group);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(group);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    const auto row = [&](const QString& caption, QLineEdit* box) {
        auto* label = new QLabel(caption, group);
        label->setBuddy(box);
        form->addRow(label, box);
    };
    row(tr("&Esquerda"), Edit1);
    row(tr("&Direita"), Edit2);
    row(tr("&Primeira Linha"), Edit3);
    layout->addWidget(group);

    auto* alignForm = new QFormLayout;
    cbAlign = new QComboBox(this);
    cbAlign->setObjectName(QStringLiteral("cbAlign"));
    cbAlign->addItems({tr("Esquerda"), tr("Direita"), tr("Centro"), tr("Justificado")});
    auto* alignLabel = new QLabel(tr("&Alinhamento"), this);
    alignLabel->setBuddy(cbAlign);
    alignForm->addRow(alignLabel, cbAlign);
    layout->addLayout(alignForm);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    buttons->addButton(tr("Cancela"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TParagraphDlg::SetParagraph(const MemoIndents& indents, int alignment)
{
    const double left = indents.First + indents.Left;
    const double firstLine = -indents.Left;
    Edit1->setText(Centimetres(left));
    Edit2->setText(Centimetres(indents.Right));
    Edit3->setText(Centimetres(firstLine));
    m_left = left / 72.0;
    m_right = indents.Right / 72.0;
    m_firstLine = firstLine / 72.0;
    cbAlign->setCurrentIndex(alignment >= 0 && alignment <= 3 ? alignment : 0);
}

MemoIndents TParagraphDlg::Indents() const
{
    return IndentsFromDialog(Read(Edit1, m_left), Read(Edit3, m_firstLine), Read(Edit2, m_right));
}

int TParagraphDlg::Alignment() const
{
    return cbAlign->currentIndex();
}

} // namespace lumivar

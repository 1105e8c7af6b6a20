#include "reports/UnRelDlg.h"

#include "app/PreferencePresets.h"
#include "app/PreferencesStore.h"
#include "base/TextEncoding.h"
#include "calc/DialogButtons.h"
#include "project/ProjectDocument.h"
#include "reports/PageView.h"
#include "reports/PrintPreview.h"
#include "reports/PrnRelatorio.h"
#include "reports/UnCRpDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivar {

namespace {

// Clicks its button when the label it watches is clicked: a note beside a radio button
// reads as part of its caption and answers like it.
class ClicksButton : public QObject {
public:
    explicit ClicksButton(QAbstractButton* button) : QObject(button), m_button(button) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && m_button->isEnabled())
            m_button->click();
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* m_button;
};

QString FromCp1252(const std::string& text)
{
    return QString::fromStdString(Cp1252ToUtf8(text));
}

std::string ToCp1252(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

// The check list's items: each group's later items are written as ditto marks under its
// first item.
QStringList SheetItems()
{
    const QString walls[] = {TRelatoriosDlg::tr("Parede A"), TRelatoriosDlg::tr("Parede B"),
                             TRelatoriosDlg::tr("Parede C"), TRelatoriosDlg::tr("Parede D"),
                             TRelatoriosDlg::tr("Plano de Trabalho")};
    const auto ditto = [](int lastBlanks, const QString& surface) {
        return QString(9, QLatin1Char(' ')) + QLatin1Char('"') + QString(14, QLatin1Char(' ')) + QLatin1Char('"') +
               QString(lastBlanks, QLatin1Char(' ')) + surface;
    };
    QStringList items{TRelatoriosDlg::tr("Página de Rosto"),   TRelatoriosDlg::tr("Apresentação do Projecto"),
                      TRelatoriosDlg::tr("Desenho cotado"),    TRelatoriosDlg::tr("Ficha Técnica das Luminárias"),
                      TRelatoriosDlg::tr("Listagem de cotas"), TRelatoriosDlg::tr("Valores de Iluminância Tecto")};
    for (const QString& w : walls)
        items << ditto(11, w);
    items << TRelatoriosDlg::tr("Escala de tonalidades Tecto");
    for (const QString& w : walls)
        items << ditto(10, w);
    items << TRelatoriosDlg::tr("Linhas Isolux") << TRelatoriosDlg::tr("Representação em 3D")
          << TRelatoriosDlg::tr("Secções de Iluminância") << TRelatoriosDlg::tr("Cálculo dos custos")
          << TRelatoriosDlg::tr("Verificação de requisitos");
    return items;
}

std::uint8_t StyleBits(const QFont& font)
{
    return std::uint8_t((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                        (font.strikeOut() ? 8 : 0));
}

std::int32_t ColourRef(const QColor& c)
{
    return std::int32_t(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

TRelatoriosDlg::TRelatoriosDlg(const TPaginaRelatorio& page, const TOpcoesRelatorio& options, QWidget* parent)
    : QDialog(parent), m_page(page), m_options(options)
{
    setObjectName(QStringLiteral("RelatoriosDlg"));
    setWindowTitle(tr("Relatórios"));
    resize(740, 520); // wide enough for a sheet's note that it is left out
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    auto* sheets = new QWidget(tabs);
    auto* sample = new QWidget(tabs);
    BuildSheetsPage(sheets);
    BuildSamplePage(sample);
    tabs->addTab(sheets, tr("Folhas de Relatórios"));
    tabs->addTab(sample, tr("Cabeçalho / Rodapé"));
    // The calculation page is never shown: its fields travel through unchanged.
    layout->addWidget(tabs);
    const DialogButtons buttons = MakeDialogButtons(this);
    buttons.Ok->setEnabled(true);
    layout->addLayout(buttons.Row);

    // Opening: the sample page, then the selection under the stored type.
    m_sample.Title = ReportJobTitle({});
    LoadPageSample();
    for (std::size_t i = 0; i < m_selection.size(); ++i)
        m_selection[i] = options.Sheets[i] != 0;
    SetReportType(options.ReportType >= 0 && options.ReportType <= 3 ? options.ReportType : ReportCustom);
}

void TRelatoriosDlg::BuildSheetsPage(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);
    auto* typeBox = new QGroupBox(tr("Tipo"), page);
    auto* typeLayout = new QGridLayout(typeBox);
    m_type = new QButtonGroup(this);
    const QString types[] = {tr("&Simples       (relatórios curtos)"), tr("&Normal        (mais informação)"),
                             tr("A&vançado   (muitos pormenores)"), tr("&Personalizado...")};
    // The name and its note in parentheses stand in two columns: spaces line them up
    // only in one font and one language.
    static const QRegularExpression nameAndNote(QStringLiteral("^(.*\\S)\\s{2,}(\\(.*\\))$"));
    for (int i = 0; i < 4; ++i) {
        const QRegularExpressionMatch parts = nameAndNote.match(types[i]);
        auto* b = new QRadioButton(parts.hasMatch() ? parts.captured(1) : types[i], typeBox);
        m_type->addButton(b, i);
        typeLayout->addWidget(b, i, 0);
        if (parts.hasMatch()) {
            auto* note = new QLabel(parts.captured(2), typeBox);
            note->installEventFilter(new ClicksButton(b));
            typeLayout->addWidget(note, i, 1);
        }
    }
    typeLayout->setRowStretch(4, 1);
    connect(m_type, &QButtonGroup::idClicked, this, [this](int id) { SetReportType(id); });
    layout->addWidget(typeBox);

    auto* right = new QVBoxLayout;
    auto* listBox = new QGroupBox(tr("&Folhas"), page);
    auto* listLayout = new QVBoxLayout(listBox);
    m_sheets = new QListWidget(listBox);
    m_sheets->setObjectName(QStringLiteral("clbFolhas"));
    m_itemTexts = SheetItems();
    for (const QString& text : m_itemTexts) {
        auto* item = new QListWidgetItem(text, m_sheets);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(m_sheets, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_loading)
            return;
        SetSheetChecked(m_sheets->row(item), item->checkState() == Qt::Checked);
    });
    listLayout->addWidget(m_sheets);
    right->addWidget(listBox);
    auto* buttons = new QHBoxLayout;
    auto* none = new QPushButton(tr("&Nenhuma"), page);
    auto* all = new QPushButton(tr("T&odas"), page);
    connect(none, &QPushButton::clicked, this, &TRelatoriosDlg::SelectNone);
    connect(all, &QPushButton::clicked, this, &TRelatoriosDlg::SelectAll);
    buttons->addStretch(1);
    buttons->addWidget(none);
    buttons->addWidget(all);
    right->addLayout(buttons);
    layout->addLayout(right, 1);
}

void TRelatoriosDlg::BuildSamplePage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QToolBar(tr("Zoom & Bordos"), page);
    m_zoom = new QComboBox(bar);
    m_zoom->setObjectName(QStringLiteral("xcbiZoom"));
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    m_zoom->setMinimumContentsLength(14);
    m_zoom->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%"),
                      tr("Largura da Página"), tr("Altura da Página"), tr("Toda a Página")});
    connect(m_zoom, &QComboBox::activated, this, &TRelatoriosDlg::ZoomChosen);
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, &TRelatoriosDlg::ZoomTextAccepted);
    m_zoom->lineEdit()->installEventFilter(this); // Enter there sets the zoom, not OK
    bar->addWidget(m_zoom);
    bar->addSeparator();
    const std::pair<const char*, QString> borders[] = {{"xiBordos", tr("Bordos da página")},
                                                       {"xiBordoSup", tr("Bordo superior")},
                                                       {"xiBordoInf", tr("Bordo inferior")},
                                                       {"xiBordoEsq", tr("Bordo esquerdo")},
                                                       {"xiBordoDir", tr("Bordo direito")}};
    const QString glyphs[] = {QStringLiteral("□"), QStringLiteral("▔"), QStringLiteral("▁"), QStringLiteral("▏"),
                              QStringLiteral("▕")};
    const unsigned bits[] = {15u, BorderTop, BorderBottom, BorderLeft, BorderRight};
    for (std::size_t i = 0; i < 5; ++i) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(borders[i].first));
        b->setToolTip(borders[i].second);
        b->setText(glyphs[i]);
        b->setCheckable(true);
        const unsigned bit = bits[i];
        connect(b, &QToolButton::clicked, this, [this, bit] { ToggleBorders(bit); });
        bar->addWidget(b);
        m_borderButtons[i] = b;
    }
    bar->addSeparator();
    m_margins = new QToolButton(bar);
    m_margins->setObjectName(QStringLiteral("xiMargens"));
    m_margins->setToolTip(tr("Mostrar as margens"));
    m_margins->setText(tr("Margens"));
    m_margins->setCheckable(true);
    bar->addWidget(m_margins);
    layout->addWidget(bar);

    m_view = new TPageView(page);
    m_view->setObjectName(QStringLiteral("ppCabRod"));
    m_view->SetZoom(42);
    connect(m_margins, &QToolButton::toggled, m_view, &TPageView::SetShowMargins);
    layout->addWidget(m_view, 1);

    auto* row = new QHBoxLayout;
    auto* header = new QPushButton(tr("&Cabeçalho"), page);
    auto* footer = new QPushButton(tr("&Rodapé"), page);
    connect(header, &QPushButton::clicked, this, [this] { EditBand(true); });
    connect(footer, &QPushButton::clicked, this, [this] { EditBand(false); });
    m_savePrefs = new QCheckBox(tr("&Grava nas Pref."), page);
    row->addWidget(header);
    row->addWidget(footer);
    row->addStretch(1);
    row->addWidget(m_savePrefs);
    layout->addLayout(row);
}

int TRelatoriosDlg::ReportType() const
{
    return m_type->checkedId() < 0 ? ReportCustom : m_type->checkedId();
}

void TRelatoriosDlg::SetReportType(int type)
{
    if (QAbstractButton* b = m_type->button(type))
        b->setChecked(true);
    if (type != ReportCustom) {
        const auto preset = SheetPreset(type);
        std::copy(preset.begin(), preset.end(), m_selection.begin());
    }
    ShowSelection();
}

void TRelatoriosDlg::ShowSelection()
{
    m_loading = true;
    for (int i = 0; i < m_sheets->count(); ++i)
        m_sheets->item(i)->setCheckState(m_selection[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    m_loading = false;
}

void TRelatoriosDlg::SetSheetChecked(int sheet, bool checked)
{
    if (sheet < 0 || sheet >= int(m_selection.size()))
        return;
    m_selection[std::size_t(sheet)] = checked;
    m_type->button(ReportCustom)->setChecked(true);
    ShowSelection();
}

void TRelatoriosDlg::SetLeftOut(int sheet, const QString& reason)
{
    QListWidgetItem* item = m_sheets->item(sheet);
    if (!item || sheet >= m_itemTexts.size())
        return;
    const QString name = m_itemTexts[sheet];
    // The reason on a line of its own under the sheet's name, so the list keeps its width.
    item->setText(reason.isEmpty() ? name : tr("%1\n    (fica de fora: %2)").arg(name, reason));
    item->setToolTip(reason.isEmpty() ? QString() : tr("Esta folha não entra no relatório: %1.").arg(reason));
    item->setForeground(reason.isEmpty() ? m_sheets->palette().text() : m_sheets->palette().placeholderText());
}

void TRelatoriosDlg::SelectNone()
{
    m_selection.fill(false);
    m_type->button(ReportCustom)->setChecked(true);
    ShowSelection();
}

void TRelatoriosDlg::SelectAll()
{
    m_selection.fill(true);
    m_type->button(ReportCustom)->setChecked(true);
    ShowSelection();
}

TOpcoesRelatorio TRelatoriosDlg::Options() const
{
    TOpcoesRelatorio out = m_options;
    out.ReportType = ReportType();
    for (std::size_t i = 0; i < m_selection.size(); ++i)
        out.Sheets[i] = m_selection[i] ? 1 : 0;
    return out;
}

void TRelatoriosDlg::LoadPageSample()
{
    m_sample.ApplyPageSettings(m_page, QLocale().decimalPoint().front());
    ShowBorders();
    DrawPageSample();
    m_margins->setChecked(m_view->ShowMargins());
    m_view->FitWidth();
    ShowZoom();
}

void TRelatoriosDlg::SetJobTitle(const QString& title)
{
    m_sample.Title = title;
    DrawPageSample();
}

void TRelatoriosDlg::DrawPageSample()
{
    m_sample.SetPageBorders(m_page.PageBorders);
    m_sample.OnNewPage = nullptr;
    m_sample.BeginDoc();
    QPainter& canvas = *m_sample.Canvas();
    const QFont big = TPagePrinter::PageFont(QStringLiteral("Arial"), 48, true);
    canvas.setFont(big);
    canvas.setPen(Qt::black);
    const QFontMetricsF bm(big);
    const QString name = QStringLiteral("Lumivar");
    const double y = m_sample.TopOffset() + m_sample.UsableHeightPixels() / 3.0;
    canvas.drawText(QPointF(m_sample.LeftOffset() + (m_sample.UsableWidthPixels() - bm.horizontalAdvance(name)) / 2,
                            y + bm.ascent()),
                    name);
    // The personalisation lines, as every report page ends.
    const QFont small = TPagePrinter::PageFont(QStringLiteral("Arial"), 9);
    const QFontMetricsF sm(small);
    canvas.setFont(small);
    double foot = m_sample.TopOffset() + m_sample.UsableHeightPixels();
    for (const std::string& line : AppPreferences().PageEndLines) {
        const QString text = QString::fromStdString(line);
        canvas.drawText(
            QPointF(m_sample.LeftOffset() + int((m_sample.UsableWidthPixels() - sm.horizontalAdvance(text)) / 2),
                    foot + sm.ascent()),
            text);
        foot += sm.boundingRect(QStringLiteral("M")).height();
    }
    m_sample.EndDoc();
    m_view->SetPages(&m_sample.Pages(), &m_sample.Images(), m_sample.PageSizeMM(),
                     QRect(m_sample.LeftOffset(), m_sample.TopOffset(), m_sample.UsableWidthPixels(),
                           m_sample.UsableHeightPixels()));
}

void TRelatoriosDlg::ToggleBorders(unsigned which)
{
    unsigned bits = m_page.PageBorders & 15u;
    if (which == 15u)
        bits = (bits & 15u) != 15u ? 15u : 0u;
    else
        bits ^= which;
    m_page.PageBorders = std::uint8_t((m_page.PageBorders & ~15u) | bits);
    ShowBorders();
    DrawPageSample();
}

void TRelatoriosDlg::ShowBorders()
{
    const unsigned bits = m_page.PageBorders & 15u;
    m_borderButtons[0]->setChecked(bits == 15u);
    const unsigned single[] = {BorderTop, BorderBottom, BorderLeft, BorderRight};
    for (std::size_t i = 0; i < 4; ++i)
        m_borderButtons[i + 1]->setChecked((bits & single[i]) != 0);
}

std::array<QString, 3> TRelatoriosDlg::SplitBand(bool header) const
{
    const TPagePrinter::Band& band = header ? m_sample.Header : m_sample.Footer;
    return SplitHeaderFooter(band.Format, band.Text, TPagePrinter::CellSeparator);
}

void TRelatoriosDlg::JoinBand(bool header, const std::array<QString, 3>& sections, const QFont& font,
                              const QColor& chosen)
{
    const JoinedBand joined = JoinHeaderFooter(sections, m_sample.UsableWidth(), TPagePrinter::CellSeparator);
    const std::string name = ToCp1252(font.family());
    const auto size = std::int32_t(std::lround(QFontInfo(font).pointSizeF() > 0 ? font.pointSizeF() : 9));
    const QColor colour = chosen.isValid() ? chosen : (header ? m_sample.Header : m_sample.Footer).Colour;
    if (header) {
        m_page.HeaderFontName.Assign(name);
        m_page.HeaderFontSize = size;
        m_page.HeaderFontStyle = StyleBits(font);
        m_page.HeaderFontColour = ColourRef(colour);
        m_page.HeaderFormat.Assign(ToCp1252(joined.Format));
        m_page.HeaderText.Assign(ToCp1252(joined.Text));
    } else {
        m_page.FooterFontName.Assign(name);
        m_page.FooterFontSize = size;
        m_page.FooterFontStyle = StyleBits(font);
        m_page.FooterFontColour = ColourRef(colour);
        m_page.FooterFormat.Assign(ToCp1252(joined.Format));
        m_page.FooterText.Assign(ToCp1252(joined.Text));
    }
    m_sample.ApplyPageSettings(m_page, QLocale().decimalPoint().front());
    DrawPageSample();
}

void TRelatoriosDlg::EditBand(bool header)
{
    TCabecRodapeDlg dialog(this);
    dialog.setWindowTitle(header ? tr("Cabeçalho") : tr("Rodapé"));
    // The band font is sized for the pages; the dialog shows it in points.
    QFont font = (header ? m_sample.Header : m_sample.Footer).Font;
    const double points = header ? m_page.HeaderFontSize : m_page.FooterFontSize;
    font.setPointSizeF(points > 0 ? points : 9);
    dialog.SetBandFont(font);
    dialog.SetBandColour((header ? m_sample.Header : m_sample.Footer).Colour);
    dialog.SetSections(SplitBand(header));
    if (dialog.exec() == QDialog::Accepted)
        JoinBand(header, dialog.Sections(), dialog.BandFont(), dialog.BandColour());
}

void TRelatoriosDlg::ZoomChosen(int index)
{
    switch (index) {
    case 4:
        m_view->FitWidth();
        break;
    case 5:
        m_view->FitHeight();
        break;
    case 6:
        m_view->FitPage();
        break;
    default:
        if (const std::optional<int> zoom = ZoomFromText(m_zoom->itemText(index)))
            m_view->SetZoom(*zoom);
        break;
    }
    ShowZoom();
}

void TRelatoriosDlg::ZoomTextAccepted()
{
    const QString text = m_zoom->currentText().trimmed();
    // A fit typed out as the list names it works as the item.
    const int item = m_zoom->findText(text, Qt::MatchFixedString);
    if (item >= 4) {
        ZoomChosen(item);
        return;
    }
    const std::optional<int> zoom = ZoomFromText(text);
    if (!zoom) // refused: the sample keeps its zoom
        QApplication::beep();
    else if (*zoom != m_view->Zoom())
        m_view->SetZoom(*zoom);
    ShowZoom();
}

bool TRelatoriosDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_zoom->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ZoomTextAccepted();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRelatoriosDlg::ShowZoom()
{
    m_zoom->setEditText(QStringLiteral("%1%").arg(m_view->Zoom()));
}

void TRelatoriosDlg::StoreInPreferences() const
{
    PreferencesStore& prefs = AppPreferences();
    prefs.PageBorders = m_page.PageBorders & 15;
    prefs.HeaderFontName = FromCp1252(m_page.HeaderFontName.Text()).toStdString();
    prefs.HeaderFontSize = m_page.HeaderFontSize;
    prefs.HeaderFontColour = m_page.HeaderFontColour;
    prefs.HeaderFontStyle = m_page.HeaderFontStyle;
    prefs.HeaderFormat = FromCp1252(m_page.HeaderFormat.Text()).toStdString();
    prefs.HeaderText = FromCp1252(m_page.HeaderText.Text()).toStdString();
    prefs.FooterFontName = FromCp1252(m_page.FooterFontName.Text()).toStdString();
    prefs.FooterFontSize = m_page.FooterFontSize;
    prefs.FooterFontColour = m_page.FooterFontColour;
    prefs.FooterFontStyle = m_page.FooterFontStyle;
    prefs.FooterFormat = FromCp1252(m_page.FooterFormat.Text()).toStdString();
    prefs.FooterText = FromCp1252(m_page.FooterText.Text()).toStdString();
}

bool TRelatoriosDlg::Edit(ProjectDocument& project, QWidget* parent)
{
    TRelatoriosDlg dialog(project.ReportPage, project.ReportOptions, parent);
    dialog.SetJobTitle(ReportJobTitle(FromCp1252(project.ProjectData.ProjectName.Text()).trimmed()));
    for (int sheet = 0; sheet < dialog.SheetList()->count(); ++sheet)
        dialog.SetLeftOut(sheet, TPrnRelatorio::LeftOutReason(project, sheet));
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (dialog.SaveToPreferences()->isChecked())
        dialog.StoreInPreferences();
    if (!ok)
        return false;
    // The page settings (header, footer, borders, margins) are saved with the project
    // as the sheet options are: a change of either is a change of the project.
    const TPaginaRelatorio page = dialog.Page();
    const TOpcoesRelatorio options = dialog.Options();
    const bool changed = !(page == project.ReportPage) || !(options == project.ReportOptions);
    project.ReportPage = page;
    project.ReportOptions = options;
    return changed;
}

} // namespace lumivar

#include "reports/PrnRelatorio.h"

#include "app/PreferencePresets.h"
#include "app/PreferencesStore.h"
#include "base/TextEncoding.h"
#include "base/TranslateText.h"
#include "calc/ComplianceCheck.h"
#include "calc/ProjectRequirements.h"
#include "calc/ProjectUgr.h"
#include "calc/ReflectedLight.h"
#include "calc/UgrTableCache.h"
#include "calc/UgrTableMethod.h"
#include "costs/ProjectCosts.h"
#include "graphics/Bonecos.h"
#include "graphics/LocaleFormat.h"
#include "graphics/UnGrafic.h"
#include "graphics/UnPlanoE.h"
#include "photometry/DescriptionCatalogue.h"
#include "photometry/GldfReference.h"
#include "photometry/LampBase.h"
#include "photometry/LuminaireTexts.h"
#include "photometry/ReferenceListEdit.h"
#include "project/ProjectDocument.h"
#include "reports/ComplianceTexts.h"
#include "reports/UgrLines.h"
#include "views/DiagPolar.h"
#include "views/IluminChart3D.h"
#include "views/Legenda2.h"
#include "views/ResPlanoGrf.h"
#include "views/SecPlnGrf.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

// The sheets' texts; every literal is marked where it stands so that the translation
// sources pick it up.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TPrnRelatorio", text);
}

QString Text(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QString Fixed(double value, int decimals)
{
    return FormatFixed(value, decimals);
}

QString DateAndTime(double days)
{
    const double whole = std::floor(days);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    const QTime time = QTime(0, 0).addMSecs(static_cast<int>(std::lround((days - whole) * 86400000.0)) % 86400000);
    return QLocale().toString(QDateTime(date, time), QLocale::ShortFormat);
}

QFont Narrow(double points, bool bold = false, bool italic = false)
{
    return TPagePrinter::PageFont(QStringLiteral("Arial Narrow"), points, bold, italic);
}

// Writing on the composer's page: table formats in 32nds of the usable width, rows of
// cells, pictures stretched into boxes.
class Sheet {
public:
    explicit Sheet(TPrintPreview& composer) : c(composer), p(composer.ImprimPag) {}

    // Tables and plain lines go into a column of the page, from `from` to `to` of the
    // usable width (fractions); the whole width by default.
    void SetColumn(double from, double to)
    {
        m_width = p.UsableWidth() * (to - from);
        m_left = L() + int(std::lround(p.ToPixels(p.UsableWidth() * from)));
    }
    // Left edge of the column, pixels from the paper's left edge.
    int X0() const { return m_left > 0 ? m_left : L(); }
    double ColumnWidth() const { return m_width > 0 ? m_width : p.UsableWidth(); }
    double U() const { return ColumnWidth() / 32.0; }
    int L() const { return p.LeftOffset(); }
    int T() const { return p.TopOffset(); }
    int W() const { return p.UsableWidthPixels(); }
    int H() const { return p.UsableHeightPixels(); }
    int Lh() const { return p.LineHeight(); }

    // Columns as (alignment mark, width in units of `unit`).
    void Columns(std::initializer_list<std::pair<char, double>> columns, double unit = 0)
    {
        const double u = unit > 0 ? unit : U();
        QStringList items;
        for (const auto& [align, width] : columns)
            items << QLatin1Char(align) + QString::number(width * u, 'f', 2);
        p.TableFormat = items.join(c.CellSeparator);
        if (m_left > 0)
            p.TableLeftOffset = m_left;
    }
    void Row(const QStringList& cells, bool advance = true) { p.WriteTableRow(cells.join(c.CellSeparator), advance); }
    void Font(const QFont& font)
    {
        p.Font = font;
        p.FontColour = Qt::black;
    }
    // A line of text in the current font, as a single full-width column.
    void Plain(const QString& text)
    {
        const QString keep = p.TableFormat;
        p.TableFormat = QStringLiteral("<") + QString::number(ColumnWidth(), 'f', 2);
        if (m_left > 0)
            p.TableLeftOffset = m_left;
        p.WriteTableRow(text);
        p.TableFormat = keep;
    }
    void Picture(const QPicture& picture, int left, int top, int width, int height, float ratio)
    {
        if (width <= 0 || height <= 0 || !p.Canvas())
            return;
        if (ratio > 0)
            FitAspect(left, top, width, height, ratio);
        TPagePrinter::DrawPicture(*p.Canvas(), picture, QRectF(left, top, width, height));
    }
    // Text at 12 points ending at x, its top at y.
    void TextEndingAt(const QString& text, int x, int y)
    {
        QPainter& canvas = *p.Canvas();
        canvas.save();
        const QFont font = Narrow(12);
        canvas.setFont(font);
        canvas.setPen(Qt::black);
        const QFontMetricsF m(font);
        canvas.drawText(QPointF(x - m.horizontalAdvance(text), y + m.ascent()), text);
        canvas.restore();
    }

    TPrintPreview& c;
    TPagePrinter& p;

private:
    int m_left = -1;
    double m_width = 0;
};

QPicture Recorded(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        paint(painter);
    }
    picture.setBoundingRect(QRect(0, 0, width, height));
    return picture;
}

// The small key at the top right of the plan sheet: the room with its walls lettered
// as the plan has them (A at x = 0, B at the far side, C at x = length, D at y = 0).
QPicture WallsKey()
{
    return Recorded(25, 25, [](QPainter& g) {
        g.setPen(QPen(Qt::black, 0));
        g.drawRect(6, 6, 13, 13);
        QFont font = TPagePrinter::PageFont(QStringLiteral("Arial"), 1, true);
        font.setPixelSize(6);
        g.setFont(font);
        g.drawText(QRect(0, 6, 6, 13), Qt::AlignCenter, QStringLiteral("A"));
        g.drawText(QRect(6, 0, 13, 6), Qt::AlignCenter, QStringLiteral("B"));
        g.drawText(QRect(19, 6, 6, 13), Qt::AlignCenter, QStringLiteral("C"));
        g.drawText(QRect(6, 19, 13, 6), Qt::AlignCenter, QStringLiteral("D"));
    });
}

// The work-area row shared by the presentation and plan sheets.
void WorkAreaRow(Sheet& s, bool advance)
{
    const TDadosProjecto& d = s.c.Project->ProjectData;
    s.Font(Narrow(12));
    s.p.OnCell = [](TableCellStyle& cell) { cell.Bold = cell.Column == 1; };
    s.Columns({{'<', 7}, {'^', 3}, {'<', 4}, {'<', 4}, {'^', 2}, {'^', 3}, {'<', 4}, {'<', 4}});
    const auto x = [](float v) { return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "x = %1 m")).arg(Fixed(v, 2)); };
    const auto y = [](float v) { return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "y = %1 m")).arg(Fixed(v, 2)); };
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Local de Trabalho :")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "início :")), x(d.WorkAreaX1), y(d.WorkAreaY1), QString(),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "fim :")), x(d.WorkAreaX2), y(d.WorkAreaY2)},
          advance);
    s.p.OnCell = nullptr;
}

// The data sheet's line of the headings "Diagrama Polar" and "Valores UGR corrigidos"
// (cursor Y, pixels below the top margin), 2.5 lines of bold 12 above the diagram's box;
// `boxTop` is the picture's top in page pixels, b a twentieth of the height below the frame.
int HeadingsY(Sheet& s, int boxTop, int b)
{
    const int lh = s.p.LineHeightOf(Narrow(12));
    const int diagramTop = boxTop - 2 + lh / 3 + 12 * b + lh / 2;
    return diagramTop - s.T() - int(std::lround(2.5 * s.p.LineHeightOf(Narrow(12, true))));
}

// The first `count` lines `text` takes in `font` in a column `width` pixels wide; the
// last of them ends in an ellipsis when more text follows.
QStringList FirstLines(const QString& text, const QFont& font, double width, int count)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (lines.size() > count)
            break;
    }
    if (lines.size() > count) {
        const QString more = lines[count - 1] + QLatin1Char(' ') + lines[count];
        lines = lines.mid(0, count);
        lines.last() = QFontMetricsF(font).elidedText(more, Qt::ElideRight, width);
    }
    return lines;
}

// Twips (1/1440 inch, the rich text's lengths) in page pixels.
double TwipsToPixels(int twips)
{
    return twips * TPagePrinter::Resolution / 1440.0;
}

QTextCharFormat CharFormatOf(const RtfCharFormat& f)
{
    QTextCharFormat format;
    const QString family = f.FontName.empty() ? QStringLiteral("Arial") : QString::fromStdString(f.FontName);
    QFont font = TPagePrinter::PageFont(family, f.HalfPoints / 2.0, f.Bold, f.Italic);
    font.setUnderline(f.Underline);
    format.setFont(font);
    if (f.Colour) {
        const std::uint32_t c = *f.Colour;
        format.setForeground(QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
    } else {
        format.setForeground(Qt::black);
    }
    return format;
}

// The catalogue's description as a text document sized for the page: its paragraphs
// keep their alignment, indents and list marks, its runs their fonts, and its tabs stop
// every half inch as in the editor the catalogue was written with.
void AppendRich(QTextCursor& cursor, const RtfText& rich)
{
    QTextDocument& doc = *cursor.document();
    const double tabStop = TwipsToPixels(720);
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(tabStop);
    doc.setDefaultTextOption(option);
    const QByteArray bytes = QByteArray::fromStdString(rich.Text);
    const auto text = [&bytes](std::size_t from, std::size_t to) {
        return QString::fromUtf8(bytes.mid(qsizetype(from), qsizetype(to - from)));
    };
    QTextList* list = nullptr;
    RtfListKind listKind = RtfListKind::None;
    std::size_t run = 0;
    for (const RtfParagraph& p : rich.Paragraphs) {
        const RtfParagraphFormat& pf = p.Format;
        QTextBlockFormat block;
        static constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                       Qt::AlignJustify};
        block.setAlignment(alignments[int(pf.Alignment)]);
        block.setLeftMargin(std::max(0.0, TwipsToPixels(pf.LeftIndent)));
        block.setRightMargin(std::max(0.0, TwipsToPixels(pf.RightIndent)));
        block.setTextIndent(TwipsToPixels(pf.FirstIndent));
        // Tab stops are measured from the box's left edge, as the editor measures them
        // from the margin, not from the paragraph's indent (where Qt measures from).
        if (block.leftMargin() > 0) {
            QList<QTextOption::Tab> tabs;
            for (double stop = tabStop; stop < 40 * tabStop; stop += tabStop)
                if (stop > block.leftMargin())
                    tabs << QTextOption::Tab(stop - block.leftMargin(), QTextOption::LeftTab);
            block.setTabPositions(tabs);
        }
        cursor.insertBlock(block);
        if (pf.List == RtfListKind::None) {
            list = nullptr;
        } else if (list && listKind == pf.List) {
            list->add(cursor.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(pf.List == RtfListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
            lf.setIndent(0);
            list = cursor.createList(lf);
            listKind = pf.List;
        }
        const std::size_t end = p.Start + p.Length;
        while (run < rich.Runs.size() && rich.Runs[run].Start + rich.Runs[run].Length <= p.Start)
            ++run;
        for (std::size_t r = run; r < rich.Runs.size() && rich.Runs[r].Start < end; ++r) {
            const RtfRun& rr = rich.Runs[r];
            const std::size_t from = std::max(rr.Start, p.Start);
            const std::size_t to = std::min(rr.Start + rr.Length, end);
            if (from < to)
                cursor.insertText(text(from, to), CharFormatOf(rr.Format));
        }
    }
}

// "(grelha 33 × 17)": which grid a sheet's statistics come from.
QString GridName(int pointsX, int pointsY)
{
    return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "(grelha %1 × %2)")).arg(pointsX).arg(pointsY);
}

} // namespace

std::optional<double> UniformityRatio(double over, double minimum)
{
    if (!(minimum >= 0.5) || !(over > 0) || !std::isfinite(over / minimum))
        return std::nullopt;
    return over / minimum;
}

QString PreferredImagesFolder()
{
    return QString::fromStdString(AppPreferences().ImagesFolder);
}

static_assert(std::tuple_size_v<decltype(TPrnRelatorio::Sections::Positions)> == kSectionCount);

bool TPrnRelatorio::Sections::Any() const
{
    return std::any_of(Positions.begin(), Positions.end(), [](float p) { return p > 0; });
}

TPrnRelatorio::Sections TPrnRelatorio::ReportSections(const ProjectDocument& project)
{
    const TOpcoesRelatorio& o = project.ReportOptions;
    Sections out;
    if (o.UseProjectSections != 0) {
        std::copy_n(project.ProjectData.Sections.Positions.begin(), out.Positions.size(), out.Positions.begin());
        out.Plane = project.ProjectData.Sections.Plane;
    } else {
        out.Positions[0] = o.SectionA;
        out.Positions[1] = o.SectionB;
        out.Plane = o.SectionsPlane;
    }
    out.Plane = std::clamp(out.Plane, 0, 1);
    return out;
}

QString TPrnRelatorio::LeftOutReason(const ProjectDocument& project, int sheet)
{
    if (sheet == 19 && !ReportSections(project).Any())
        return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "o projecto não tem secções definidas"));
    if (sheet == 3 && std::none_of(project.LuminaireRefs.begin(), project.LuminaireRefs.end(),
                                   [](const auto& ref) { return ref->Quantity > 0; }))
        return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "o projecto não tem luminárias colocadas"));
    return {};
}

QString TPrnRelatorio::LeftOut(int sheet) const
{
    const QString reason = Project ? LeftOutReason(*Project, sheet) : QString();
    if (reason.isEmpty())
        return reason;
    const QString name = sheet == 19 ? Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Secções de Iluminância"))
                                     : Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Ficha Técnica das Luminárias"));
    return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "A folha \"%1\" fica de fora: %2.")).arg(name, reason);
}

std::vector<int> TPrnRelatorio::SheetOrder(const ProjectDocument& project)
{
    std::vector<int> order;
    for (const int sheet : SheetDrawOrder()) {
        if (project.ReportOptions.Sheets[std::size_t(sheet)] == 0 || !LeftOutReason(project, sheet).isEmpty())
            continue;
        if (sheet == 3) {
            for (const auto& ref : project.LuminaireRefs)
                if (ref->Quantity > 0)
                    order.push_back(3);
        } else {
            order.push_back(sheet);
        }
    }
    return order;
}

QString TPrnRelatorio::DocumentTitle() const
{
    // The whole report is named after the project; a single sheet after its title.
    return m_wholeReport ? ImprimPag.Title : TPrintPreview::DocumentTitle();
}

void TPrnRelatorio::ComposeReport()
{
    m_wholeReport = true;
    TPrintPreview::ComposeReport();
}

void TPrnRelatorio::Recompose()
{
    if (m_wholeReport || m_sheet < 0)
        ComposeReport();
    else
        ComposeSheet(m_sheet);
}

void TPrnRelatorio::ComposeSheet(int kind)
{
    m_wholeReport = false;
    m_sheet = kind;
    PrepareDocument();
    if (const QString reason = LeftOut(kind); !reason.isEmpty()) {
        ImprimPag.Clear();
        if (Inform)
            Inform(reason);
        return;
    }
    SheetKind = KindOfSheet(kind);
    FirstSheet = true;
    Bookmarks.clear();
    ImprimPag.BeginDoc();
    DrawSheet(kind);
    ImprimPag.EndDoc();
}

void TPrnRelatorio::DrawSheet(int sheet)
{
    if (!Project) {
        TPrintPreview::DrawSheet(sheet);
        return;
    }
    // Results of the patch method print their varying reflected light; its field is
    // solved again when no view of this run has it.
    (void)RestoreReflectedLight(*Project);
    switch (sheet) {
    case 0:
        DrawCoverSheet();
        break;
    case 1:
        DrawPresentationSheet();
        break;
    case 2:
        DrawPlanSheet(!PlanAsShown);
        break;
    case 3:
        DrawLuminaireSheets();
        break;
    case 4:
        DrawPositionsList();
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        DrawPlaneSheet(sheet - 5, false);
        break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        DrawPlaneSheet(sheet - 11, true);
        break;
    case 17:
        DrawChartSheet(false);
        break;
    case 18:
        DrawChartSheet(true);
        break;
    case 19:
        DrawSectionsSheet();
        break;
    case 20:
        DrawCostSheet();
        break;
    case kComplianceSheet:
        DrawComplianceSheet();
        break;
    default:
        TPrintPreview::DrawSheet(sheet);
        break;
    }
}

void TPrnRelatorio::DrawCoverSheet()
{
    BeginSheet(0);
    Sheet s(*this);
    const TDadosProjecto& d = Project->ProjectData;
    s.Font(Narrow(12));
    const int lh = s.Lh();
    const int logoHeight = int(std::lround(s.H() / 15.0));
    if (ShowLogo && !Logo.isNull() && ImprimPag.Canvas()) {
        const int w = int(std::lround(double(logoHeight) * Logo.width() / Logo.height()));
        ImprimPag.DrawSharedImage(QRect(s.L() + s.W() - w, s.T() + lh + lh / 5, w, logoHeight), Logo);
    }
    DrawRule(lh + lh / 3 + logoHeight, 0, 0);

    // The table of the project's identification, the observations in at most four lines
    // of its value column.
    ImprimPag.Grid = false;
    s.Font(Narrow(12));
    s.Columns({{'<', 5.5}, {'<', 0.5}, {'<', 26}});
    const double valueWidth = ImprimPag.ToPixels(26 * s.U()) - TPagePrinter::Resolution * 2 / 25.4;
    QStringList notes =
        FirstLines(Text(Project->Observations).remove(QLatin1Char('\r')), ImprimPag.Font, valueWidth, 4);
    while (notes.size() < 4)
        notes << QString();
    const QString colon = QStringLiteral(":");
    const QStringList rows[] = {
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Projecto")), colon, Text(d.ProjectName.Text())},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Espaço")), colon, Text(d.Space.Text())},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Observações")), colon, notes.join(QLatin1Char('\n'))},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Projectista")), colon, Text(d.Designer.Text())},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Nº. de processo")), colon, Text(d.Number.Text())},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Data")), colon, DateAndTime(d.DateTime)},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Rubrica")), colon, QString()}};
    int tableHeight = 0;
    for (const QStringList& row : rows)
        tableHeight += ImprimPag.MeasureTableRow(row.join(CellSeparator));
    const int lh12 = s.Lh();

    // Title, photograph and table from the top: four lines, the title, the photograph in
    // the next nine. Where the page is too low for that (turned paper), the blank lines
    // and the photograph shrink alike so that the table ends above the version line.
    s.Font(Narrow(24, true));
    const int clh = s.Lh();
    s.Columns({{'^', 32}});
    const QString title = Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Projecto de Iluminação"));
    const int titleHeight = ImprimPag.MeasureTableRow(title);
    const int bottom = s.H() - int(std::lround(1.25 * lh12)) - lh12 / 2;
    const int room = bottom - ImprimPag.CursorY - titleHeight - tableHeight;
    const double f = std::clamp(double(room) / (13.0 * clh), 0.0, 1.0);
    ImprimPag.CursorY += int(std::lround(4 * clh * f));
    s.Row({title});
    if (!Project->Photo.Empty() && Project->Photo.HasKnownKind()) {
        const ByteSpan bytes = Project->Photo.PictureBytes();
        const QImage photo = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
        if (!photo.isNull() && photo.width() > 0 && photo.height() > 0) {
            int left = s.L(), top = ImprimPag.CursorY + s.T() + int(std::lround(clh / 2.0 * f)), width = s.W(),
                height = int(std::lround(8 * clh * f));
            FitAspect(left, top, width, height, float(photo.height()) / float(photo.width()));
            if (width > 0 && height > 0)
                ImprimPag.Canvas()->drawImage(QRect(left, top, width, height), photo);
        }
    }
    ImprimPag.CursorY += int(std::lround(9 * clh * f));
    s.Font(Narrow(12));
    s.Columns({{'<', 5.5}, {'<', 0.5}, {'<', 26}});
    for (const QStringList& row : rows)
        s.Row(row);

    s.Columns({{'<', 20}, {'>', 12}});
    ImprimPag.Grid = false;
    s.Font(Narrow(6, false, true));
    ImprimPag.CursorY = s.H() - int(std::lround(1.25 * s.Lh()));
    s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "projectado com o Lumivar %1"))
                          .arg(QString::fromStdString(VersionText(false)))},
          false);
    EndSheet();
}

void TPrnRelatorio::DrawPresentationSheet()
{
    BeginSheet(1);
    Sheet s(*this);
    const TDadosProjecto& d = Project->ProjectData;
    // On turned paper the page is too low for the sheet's blocks one below the other:
    // the room and its luminaires take the left part, the results the right part.
    const bool turned = ImprimPag.Orientation() == QPageLayout::Landscape;
    const int columnTop = ImprimPag.CursorY;
    if (turned)
        s.SetColumn(0, 0.55);
    ImprimPag.ShrinkToFit = turned; // a heading word wider than its narrower column
    ImprimPag.Grid = false;
    s.Font(Narrow(16, true));
    s.Columns({{'<', 11}, {'<', 11}, {'<', 10}});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Espaço")), QString(),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Índices de reflexão"))});

    s.Font(Narrow(12));
    s.Columns({{'<', 6.5}, {'<', 0.5}, {'>', 4}, {'^', 11}, {'<', 6.5}, {'<', 0.5}, {'>', 3}});
    const int figureTop = ImprimPag.CursorY;
    const QString colon = QStringLiteral(":");
    const auto metres = [](float v) { return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1 m")).arg(Fixed(v, 2)); };
    const auto percent = [](int v) { return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1 %")).arg(v); };
    const std::pair<QString, QString> left[] = {
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Comprimento")), metres(d.Length)},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Largura")), metres(d.Width)},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Altura")), metres(d.Height)},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Altura Plano Trab.")), metres(d.WorkPlaneHeight)},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Margem")), metres(d.Margin)},
        {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Factor manutenção")),
         Fixed(d.MaintenanceFactor, 2) + QStringLiteral("   ")}};
    const QString surfaces[] = {
        Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Parede A")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Parede B")),
        Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Parede C")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Parede D")),
        Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Tecto")),    Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Plano Trabalho"))};
    for (std::size_t i = 0; i < 6; ++i)
        s.Row({left[i].first, colon, left[i].second, QString(), surfaces[i], colon, percent(d.Reflectance[i])});

    // The room sketch beside the dimensions.
    TMedidas sketch;
    sketch.SetClientSize(225, 150);
    sketch.Length = d.Length;
    sketch.Width = d.Width;
    sketch.Height = d.Height;
    sketch.WorkPlaneHeight = d.WorkPlaneHeight;
    const QPicture picture = Recorded(225, 150, [&](QPainter& g) { sketch.Paint(&g); });
    const int x0 = s.X0() + int(ImprimPag.ToPixels(11.3 * s.U()));
    const int x1 = s.X0() + int(ImprimPag.ToPixels(21 * s.U()));
    s.Picture(picture, x0, s.T() + figureTop, x1 - x0, ImprimPag.CursorY - figureTop, 0);
    ImprimPag.NewLine();

    if (d.WorkArea != 0) {
        WorkAreaRow(s, true);
        ImprimPag.NewLine();
    }

    // The luminaires placed, with their lamps.
    s.Font(Narrow(16, true));
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Luminárias")));
    s.Font(Narrow(12, true));
    s.Columns({{'<', 3}, {'<', 10}, {'<', 5}, {'<', 10}, {'<', 4}});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Nº")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Referência")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Nº lâmpadas")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Tipo lâmpada")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Rendimento"))});
    s.Font(Narrow(12));
    s.Columns({{'^', 3}, {'<', 10}, {'^', 5}, {'<', 10}, {'>', 4}});
    double flux = 0;
    long long power = 0;
    for (const auto& entry : Project->LuminaireRefs) {
        const TRefLuminaria& ref = *entry;
        if (ref.Quantity < 1)
            continue;
        const TDadosLuminaria& l = ref.Data;
        for (int k = 0; k < l.KindsInUse(); ++k) {
            const auto kk = std::size_t(k);
            if (k == 0)
                s.Row({QString::number(ref.Quantity), Text(l.Reference.Text()), QString::number(l.LampCount[kk]),
                       Text(l.LampName[kk].Text()),
                       Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1%")).arg(Fixed(l.Efficiency, 2))});
            else
                s.Row({QString(), QString(), QString::number(l.LampCount[kk]), Text(l.LampName[kk].Text())});
            flux += double(l.LampCount[kk]) * l.LampFlux[kk] * ref.Quantity;
            power += static_cast<long long>(l.LampCount[kk]) * l.LampPower[kk] * ref.Quantity;
        }
    }

    // The results on the working plane.
    if (turned) {
        s.SetColumn(0.58, 1);
        ImprimPag.CursorY = columnTop;
    } else {
        ImprimPag.NewLine();
        ImprimPag.NewLine();
    }
    s.Font(Narrow(16, true));
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Resultados luminotécnicos")));
    s.Font(Narrow(12));
    // The calculation's own grid on the working plane: the result pictures name theirs.
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Plano de trabalho, grelha de cálculo %1 × %2"))
                .arg(int(d.GridDivisions[0]))
                .arg(int(d.GridDivisions[1])));
    s.Columns({{'<', 9}, {'<', 6}, {'^', 0.5}, {'>', 4}, {'<', 12.5}});
    // Direct + reflected light on the calculation grid.
    const PlaneStats plane = TotalStatistics(d, Project->Luminaires)[WorkPlane];
    const double average = plane.Average;
    const double minimum = plane.Minimum;
    const double maximum = plane.Maximum;
    const auto luxAt = [](float x, float y) {
        return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Lux    em  x = %1m    y = %2m")).arg(Fixed(x, 2), Fixed(y, 2));
    };
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Iluminância Média")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Em")),
           colon, Fixed(average, 0), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Lux"))});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Iluminância Mínima")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Emin")),
           colon, Fixed(minimum, 0), luxAt(plane.MinX, plane.MinY)});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Iluminância Máxima")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Emax")),
           colon, Fixed(maximum, 0), luxAt(plane.MaxX, plane.MaxY)});
    const auto ratio = [&](double over) -> QStringList {
        const std::optional<double> r = UniformityRatio(over, minimum);
        if (!r)
            return {QString(), QString()};
        return {QStringLiteral("1:%1").arg(Fixed(*r, 1)), QStringLiteral("(%1)").arg(Fixed(1 / *r, 2))};
    };
    const QStringList uAvg = ratio(average), uMax = ratio(maximum);
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Uniformidade")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Emin/Em")),
           colon, uAvg[0], uAvg[1]});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Uniformidade")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Emin/Emax")),
           colon, uMax[0], uMax[1]});
    s.Columns({{'<', 15}, {'^', 0.5}, {'>', 4}, {'<', 12.5}});
    const double area = double(d.Length) * d.Width;
    const double perArea = area > 0 ? flux / area : 0;
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Fluxo luminoso total das lâmpadas")), colon, Fixed(flux, 0),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Lm"))});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Fluxo luminoso por unidades de área")), colon,
           area > 0 ? Fixed(perArea, 0) : QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Lm/m²"))});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Factor de utilização")), colon,
           perArea > 0 ? Fixed(average / perArea * 100, 2) : QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%"))});
    // The glare rating (the worst observer's, and the table method's) takes the blank line
    // that used to follow, so the sheet keeps its length.
    s.Columns({{'<', 15}, {'^', 0.5}, {'<', 16.5}});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Encandeamento (UGR)")), colon,
           UgrResultText(EvaluateProjectUgr(*Project))});
    s.Columns({{'<', 15}, {'^', 0.5}, {'>', 4}, {'<', 12.5}});

    if (d.WorkArea == 0)
        ImprimPag.NewLine();
    s.Font(Narrow(16, true));
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Resultados eléctricos")));
    s.Font(Narrow(12));
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Potência eléctrica  (só lâmpadas)")), colon, Fixed(double(power), 0),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "W"))});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Potência eléctrica por unidade de área")), colon,
           area > 0 ? Fixed(double(power) / area, 0) : QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "W/m²"))},
          false);
    ImprimPag.TableLeftOffset = -1;
    ImprimPag.ShrinkToFit = false;
    EndSheet();
}

void TPrnRelatorio::DrawPlanSheet(bool forceDimensions)
{
    BeginSheet(2);
    Sheet s(*this);
    s.Font(Narrow(12));
    const TDadosProjecto& d = Project->ProjectData;
    // The plan is drawn by a plan of its own, so the window's plan keeps its size and
    // marks; the document's mark flag is put back as it was.
    const Boolean keepMarks = Project->ShowDimensions;
    const bool keepChanged = Project->PlanChanged;
    QPicture plan;
    {
        TPlanoGrafico grf;
        grf.SetDocument(Project);
        if (forceDimensions && !grf.ShowDimensions)
            grf.ToggleDimensions(false);
        grf.SetClientSize(538, 430);
        grf.SetViewport(25, 20, 538 - 25, 430 - 20, true);
        grf.ApplyRoom();
        grf.Relayout();
        plan = grf.RenderToMetafile();
    }
    Project->ShowDimensions = keepMarks;
    Project->PlanChanged = keepChanged;

    const int lh = s.Lh();
    s.Picture(WallsKey(), s.L() + 3 * (s.W() / 4), s.T() + ImprimPag.CursorY + lh / 3, s.W() / 4, 3 * lh, 1.0f);
    ImprimPag.NewLine();
    ImprimPag.NewLine();
    if (ImprimPag.Orientation() == QPageLayout::Landscape)
        ImprimPag.NewLine();
    const float ratio = d.Length > 0 && d.Width > 0 ? d.Width / d.Length : 1.0f;
    s.Picture(plan, s.L(), s.T() + ImprimPag.CursorY, s.W(), s.H() - ImprimPag.CursorY, ratio);
    if (d.WorkArea != 0) {
        ImprimPag.CursorY = s.H() - 2 * lh;
        WorkAreaRow(s, false);
    }
    EndSheet();
}

namespace {

// The glare table of a reference (its heading "Valores UGR corrigidos" and the corrected
// values for the room sizes and reflectances) in the right half of the data sheet,
// written from the cursor, or with `write` false only measured. Returns its height in
// pixels.
int GlareTable(Sheet& s, const UgrTable& ugr, bool computed, bool write)
{
    TPagePrinter& p = s.p;
    int height = 0;
    const auto line = [&](const QString& cells, bool advance) {
        if (write)
            p.WriteTableRow(cells, advance);
        height += p.MeasureTableRow(cells);
    };
    const auto rowOf = [&](const QStringList& cells, bool advance = true) {
        line(cells.join(s.c.CellSeparator), advance);
    };
    s.Font(Narrow(12, true));
    const QString keepFormat = p.TableFormat;
    p.TableFormat = QStringLiteral("<") + QString::number(p.UsableWidth() / 2, 'f', 2);
    p.TableLeftOffset = s.L() + s.W() / 2;
    line(computed ? Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Valores UGR corrigidos, calculados da fotometria"))
                  : Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Valores UGR corrigidos")),
         true);
    p.TableFormat = keepFormat;
    s.Font(Narrow(6)); // the report's own family, which every machine that prints it has
    if (write)
        p.NewLine();
    height += p.LineHeight();
    p.Grid = true;
    // The headings wrap within their narrow cells and shrink where a single word is
    // still too wide: translated headings run wider than the columns.
    p.WordWrap = true;
    p.ShrinkToFit = true;
    const double v = p.UsableWidth() / 244.0;
    p.TableLeftOffset = s.L() + int(p.ToPixels(121 * v));
    const QColor info(255, 255, 225);
    bool shadeAll = true;
    p.OnCell = [&](TableCellStyle& cell) {
        if (shadeAll || cell.Column <= 2)
            cell.Background = info;
    };
    const auto columns = [&](std::initializer_list<std::pair<char, double>> list) { s.Columns(list, v); };
    columns({{'^', 122}});
    rowOf({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Índices de reflexão"))});
    columns({{'<', 32},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9}});
    // The reflectances the glare table is given for, one column each.
    static constexpr double ceilings[kUgrColumns] = {0.7, 0.7, 0.5, 0.5, 0.3, 0.7, 0.7, 0.5, 0.5, 0.3};
    static constexpr double walls[kUgrColumns] = {0.5, 0.3, 0.5, 0.3, 0.3, 0.5, 0.3, 0.5, 0.3, 0.3};
    const auto reflectances = [](const QString& caption, const double* values) {
        QStringList row{QStringLiteral(" ") + caption};
        for (int c = 0; c < kUgrColumns; ++c)
            row << Fixed(values[c], 1);
        return row;
    };
    static constexpr double planes[kUgrColumns] = {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
    rowOf(reflectances(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Tecto")), ceilings));
    rowOf(reflectances(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Paredes")), walls));
    rowOf(reflectances(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Plano Trabalho")), planes));
    columns({{'<', 32}, {'^', 45}, {'^', 45}});
    rowOf({QStringLiteral(" ") + Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Dimensões do espaço")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Vista transversal à(s) lâmpada(s)")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Vista longitudinal à(s) lâmpada(s)"))});
    shadeAll = false;
    columns({{'^', 16},
             {'^', 16},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9},
             {'^', 9}});
    static const char* const sizes[kUgrRows][2] = {
        {"2H", "2H"}, {"2H", "3H"},  {"2H", "4H"},  {"2H", "6H"},  {"2H", "8H"},  {"2H", "12H"}, {"4H", "2H"},
        {"4H", "3H"}, {"4H", "4H"},  {"4H", "6H"},  {"4H", "8H"},  {"4H", "12H"}, {"8H", "4H"},  {"8H", "6H"},
        {"8H", "8H"}, {"8H", "12H"}, {"12H", "4H"}, {"12H", "6H"}, {"12H", "8H"}};
    for (int r = 0; r < kUgrRows; ++r) {
        QStringList row{QLatin1String(sizes[r][0]), QLatin1String(sizes[r][1])};
        for (int c = 0; c < kUgrColumns; ++c) {
            // A computed table has no value where no luminaire is in view.
            const float value = ugr[std::size_t(r)][std::size_t(c)];
            row << (value > 0 ? Fixed(value, 1) : QStringLiteral("-"));
        }
        rowOf(row, r + 1 < kUgrRows);
    }
    p.OnCell = nullptr;
    p.TableLeftOffset = -1;
    p.TableColour = QColor();
    p.ShrinkToFit = false;
    p.Grid = false;
    return height;
}

} // namespace

void TPrnRelatorio::DrawLuminaireSheets()
{
    const QString folder = ImagesFolder.isNull() ? PreferredImagesFolder() : ImagesFolder;
    const DescriptionCatalogue& catalogue = Catalogue ? *Catalogue : AppDescriptionCatalogue();
    for (const auto& ref : Project->LuminaireRefs)
        if (ref->Quantity > 0)
            DrawLuminaireSheet(*this, *ref, folder, catalogue);
}

void DrawLuminaireSheet(TPrintPreview& composer, const TRefLuminaria& ref, const QString& imagesFolder,
                        const DescriptionCatalogue& catalogue)
{
    composer.BeginSheet(3);
    const QString reference = Text(ref.Data.Reference.Text());
    if (!composer.Bookmarks.empty())
        composer.Bookmarks.back().Title += QStringLiteral(" - ") + reference;
    Sheet s(composer);
    TPagePrinter& p = composer.ImprimPag;
    s.Font(Narrow(12));
    const TDadosLuminaria& l = ref.Data;
    const int lh = s.Lh();
    // On turned paper a twentieth of the width would make the picture taller than the
    // room above the diagram: its side follows the height there.
    const int b = (s.H() - p.CursorY) / 20;
    const int a = std::min(s.W() / 20, b);
    const int boxTop = s.T() + p.CursorY + lh / 3 + 2;

    // The picture, when there is a readable one: the reference's own (a GLDF product's),
    // else the one named after it in the pictures folder.
    QImage picture;
    if (!ref.Picture.Empty()) {
        picture = QImage::fromData(ref.Picture.Data().data(), int(ref.Picture.Data().size()));
    } else {
        const QString pictureName = QString::fromStdString(PictureFileName(reference.toStdString(), ".jpg"));
        const QString picturePath = QDir(imagesFolder).filePath(pictureName);
        if (!imagesFolder.isEmpty() && QFileInfo::exists(picturePath))
            picture = QImage(picturePath);
    }
    if (!picture.isNull())
        p.Canvas()->drawImage(QRect(s.L(), boxTop, 6 * a, 6 * a), picture);

    // Dimensions and efficiency under it.
    p.CursorX = 0;
    p.CursorY = boxTop - s.T() + 6 * a - 2 * lh;
    s.Font(Narrow(12, true));
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Características")));
    s.Font(Narrow(10));
    p.Grid = false;
    s.Columns({{'<', 1}, {'<', 4}, {'<', 4}});
    const auto mm = [](int v) { return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1 mm")).arg(v); };
    if (l.DiameterD != 0) {
        s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Diâmetro:")), mm(l.DiameterD)});
    } else {
        s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Comprimento:")), mm(l.LengthC)});
        s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Largura:")), mm(l.WidthL)});
        s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Altura:")), mm(l.HeightA)});
    }
    s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Rendimento:")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1%")).arg(Fixed(l.Efficiency, 2))});

    // The glare table, when the reference has one, begins beside the diagram's heading,
    // or higher when the page is too low for it (turned paper).
    // Where the file brought none, the table computed from the photometry (as the
    // references dialog shows it), headed as such.
    UgrTable ugr = ref.UGRTable;
    bool hasGlare = ugr[0][0] > 0 && ugr[0][9] > 0 && ugr[18][0] > 0 && ugr[18][9] > 0;
    const bool computedGlare = !hasGlare;
    if (!hasGlare) {
        const Result<UgrTableResult> computed = SharedUgrTables().Table(ref, {0.25, TotalFlux(ref.Data) > 0});
        if (computed) {
            ugr = computed->AsReferenceTable();
            hasGlare = true;
        }
    }
    int glareTop = HeadingsY(s, boxTop, b);
    if (hasGlare)
        glareTop = std::min(glareTop, s.H() - GlareTable(s, ugr, computedGlare, false));

    // The catalogue's description, the reference as its first line.
    {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        QTextCursor cursor(&doc);
        QTextCharFormat title;
        title.setFont(TPagePrinter::PageFont(QStringLiteral("Arial"), 14, true));
        title.setForeground(Qt::black);
        cursor.insertText(reference, title);
        const std::string key = DescriptionCatalogue::KeyOf(reference.toStdString());
        const Result<RtfText> block = catalogue.Block(key);
        if (block) {
            AppendRich(cursor, *block);
        } else if (IsGldfReference(ref.Data)) {
            // The catalogue knows the program's own families only; a GLDF product
            // describes itself.
            QTextCharFormat plain;
            plain.setFont(TPagePrinter::PageFont(QStringLiteral("Arial"), 10));
            for (const UiText& line : PropertiesCharacteristicsTexts(ref.Data)) {
                cursor.insertBlock();
                cursor.insertText(TranslateText(line), plain);
            }
        } else {
            cursor.insertBlock();
            QTextCharFormat plain;
            plain.setFont(TPagePrinter::PageFont(QStringLiteral("Arial"), 10));
            cursor.insertText(TranslateText(block.Text()), plain);
        }
        // The box ends above the glare table's heading (and the diagram's); a description
        // too long for it is set smaller (down to two thirds) before the rest is cut.
        const double top = boxTop - 2 + lh / 4;
        const double bottom = std::min(top + 12.0 * b, double(s.T() + glareTop) - lh / 4.0);
        // Right of the dimensions' columns, which on turned paper reach past 7a.
        const int left = std::max(7 * a, int(p.ToPixels(9 * s.U())) + a / 2);
        const QRectF box(s.L() + left, top, s.W() - left, std::max(0.0, bottom - top));
        double scale = 1;
        doc.setTextWidth(box.width());
        for (int i = 0; i < 8 && doc.size().height() * scale > box.height() && scale > 2.0 / 3.0; ++i) {
            scale = std::max(2.0 / 3.0, scale * std::sqrt(box.height() / (doc.size().height() * scale)));
            doc.setTextWidth(box.width() / scale);
        }
        QPainter& canvas = *p.Canvas();
        canvas.save();
        canvas.translate(box.topLeft());
        canvas.setClipRect(QRectF(0, 0, box.width(), box.height()));
        canvas.scale(scale, scale);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, 0, box.width() / scale, box.height() / scale);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&canvas, context);
        canvas.restore();
    }

    // The polar diagram, painted at its screen size and stretched onto the page.
    {
        TDiagPolar polar;
        polar.SetClientSize(400, 400);
        polar.SetViewport(20, 17, 400 - 20, 400 - 20, false);
        polar.SetData(ref);
        const QPicture picture = Recorded(400, 400, [&](QPainter& g) { polar.PaintOn(&g); });
        const int top = boxTop - 2 + lh / 3 + 12 * b + lh / 2;
        s.Font(Narrow(12, true));
        QPainter& canvas = *p.Canvas();
        canvas.save();
        canvas.setFont(p.Font);
        canvas.setPen(Qt::black);
        const int titleY = s.T() + HeadingsY(s, boxTop, b);
        canvas.drawText(QPointF(s.L() + p.CursorX, titleY + QFontMetricsF(p.Font).ascent()),
                        Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Diagrama Polar")));
        canvas.restore();
        // Kept inside the usable area, clear of the foot lines.
        s.Picture(picture, s.L(), top, s.W() / 2, std::min(8 * b, s.T() + s.H() - top), 1.0f);
        p.CursorY = HeadingsY(s, boxTop, b);
    }

    if (hasGlare) {
        p.CursorY = glareTop;
        GlareTable(s, ugr, computedGlare, true);
    }
    composer.EndSheet();
}

void TPrnRelatorio::DrawRunningHeading(int kind)
{
    if (kind != 4)
        return;
    TPagePrinter& p = ImprimPag;
    Sheet s(*this);
    p.Grid = false;
    s.Font(Narrow(16, true));
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Cotas")));
    s.Font(Narrow(12, true, true));
    s.Columns({{'<', 3}, {'<', 9}, {'>', 4}, {'>', 4}, {'>', 4}, {'>', 4}, {'>', 4}});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Nº")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Luminária")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Posição:")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "X (m)")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Y (m)")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Z(m)")),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Ang.(º)"))});
}

void TPrnRelatorio::DrawPositionsList()
{
    BeginSheet(4);
    Sheet s(*this);
    ImprimPag.Grid = false;
    s.Font(Narrow(12));
    s.Columns({{'<', 3}, {'<', 13}, {'>', 4}, {'>', 4}, {'>', 4}, {'>', 4}});
    const auto& lums = Project->Luminaires;
    for (std::size_t i = 0; i < lums.size(); ++i) {
        const TObjectoLuminaria& l = lums[i];
        QString name;
        if (l.RefIndex >= 0 && std::size_t(l.RefIndex) < Project->LuminaireRefs.size())
            name = Text(Project->LuminaireRefs[std::size_t(l.RefIndex)]->Data.Reference.Text());
        s.Row({QString::number(l.Number), name, Fixed(l.X, 2), Fixed(l.Y, 2), Fixed(l.Z, 2), Fixed(l.Angle, 2)},
              i + 1 < lums.size());
    }
    EndSheet();
}

void TPrnRelatorio::DrawCostSheet()
{
    BeginSheet(20);
    Sheet s(*this);
    TPagePrinter& p = ImprimPag;
    const PreferencesStore& prefs = AppPreferences();
    const ProjectCostFigures totals = ProjectCosts(Project->LuminaireRefs);
    const auto money = [&](double v) { return FormatMoney(v, prefs.PriceDecimals); };
    p.WordWrap = false;
    const QFont body = Narrow(11);
    const QFont heading = Narrow(10, true);
    s.Font(body);
    p.OnCell = [](TableCellStyle& cell) {
        if (cell.Column == 1)
            cell.Grid = false;
    };
    const double c = p.UsableWidth() / 100.0;
    const auto head = [&](std::initializer_list<std::pair<char, double>> columns, const QStringList& cells) {
        s.Font(heading);
        p.Grid = true;
        s.Columns(columns, c);
        s.Row(cells);
        s.Font(body);
        p.Grid = false;
    };
    for (const auto& entry : Project->LuminaireRefs) {
        const TRefLuminaria& ref = *entry;
        if (ref.Quantity <= 0)
            continue;
        const TDadosLuminaria& l = ref.Data;
        const TCustosLuminaria& k = ref.Costs;
        head({{'<', 15}, {'^', 20}, {'^', 7}, {'^', 13}, {'^', 20}},
             {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "LUMINARIA")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Referência")),
              Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Quant.")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Preço Tabela")),
              Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Utilização Anual"))});
        s.Columns({{'<', 15}, {'^', 20}, {'^', 7}, {'>', 13}, {'>', 20}}, c);
        // Names are printed whole: they wrap onto more lines, and a single word wider
        // than its cell is set smaller, instead of being cut at both edges.
        const auto wrapNames = [&p](bool on) {
            p.WordWrap = on;
            p.ShrinkToFit = on;
        };
        wrapNames(true);
        s.Row({QString(), Text(l.Reference.Text()), QString::number(ref.Quantity), money(k.LuminairePrice),
               Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1 h")).arg(Fixed(k.AnnualUse, 0))});
        wrapNames(false);
        head({{'<', 15}, {'^', 20}, {'^', 7}, {'^', 13}, {'^', 20}, {'^', 12}, {'^', 13}},
             {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "LÂMPADA(S)")),
              Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Referência")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Quant.")),
              Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Preço unit.")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Balastro")),
              Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Consumo")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Tempo vida"))});
        s.Columns({{'<', 15}, {'^', 20}, {'^', 7}, {'>', 13}, {'^', 20}, {'>', 12}, {'>', 13}}, c);
        wrapNames(true);
        for (int i = 0; i < l.KindsInUse(); ++i) {
            const auto kk = std::size_t(i);
            s.Row({QString(), Text(l.LampName[kk].Text()), QString::number(l.LampCount[kk]), money(k.LampPrice[kk]),
                   TranslateText(BallastText(k.Ballast[kk])),
                   Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1 W")).arg(Fixed(k.Consumption[kk], 1)),
                   Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1 h")).arg(Fixed(k.LampLife[kk], 0))});
        }
        wrapNames(false);
        head({{'<', 15}, {'^', 13}, {'^', 14}, {'^', 13}, {'^', 20}},
             {Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "CUSTOS")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Montagem")),
              Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Energia/KWh")), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Limpeza")),
              Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Substituição"))});
        s.Columns({{'<', 15}, {'>', 13}, {'>', 14}, {'>', 13}, {'>', 20}}, c);
        s.Row({QString(), money(k.InstallCost), FormatMoney(k.EnergyPrice, prefs.EnergyPriceDecimals),
               money(k.CleaningCost), money(k.ReplacementCost)});
        p.NewLine();
    }
    p.Grid = false;
    s.Font(body);
    s.Columns({{'<', 41}, {'>', 19}}, c);
    // The four totals stay together on one page.
    p.EnsureRoom(4 * p.MeasureTableRow(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Custos de aquisição"))));
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Custos de aquisição")), money(totals.Acquisition)});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Consumo de Energia Anual")), money(totals.Energy)});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Custos de Manutenção Anual")), money(totals.Maintenance)});
    p.Grid = true;
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "SOMATÓRIO DOS CUSTOS DO 1º ANO")), money(totals.FirstYearTotal())},
          false);
    p.OnCell = nullptr;
    p.Grid = false;
    p.WordWrap = true;
    EndSheet();
}

// --- The result sheets ---

namespace {

bool ResultsValid(const TDadosProjecto& d)
{
    return d.Results.DirectDone != 0 && d.Results.IndirectDone != 0;
}

// Grid points of a report picture: the chosen count, the medium preset when none is
// stored, never more than the page can show.
int PaperPoints(int stored, int viewKind, int most)
{
    const int n = stored > 0 ? stored : QualityPoints(viewKind, QualityMedium);
    return std::clamp(n, 3, most);
}

// A picture recorded at a logical width of `width` pixels with the proportions of the
// page box it is stretched into, so that its texts keep a readable size on paper.
QSize LogicalSize(int width, int boxWidth, int boxHeight)
{
    const int height = boxWidth > 0 ? int(std::lround(double(width) * boxHeight / boxWidth)) : width;
    return {width, std::max(height, 1)};
}

// A project whose isolux levels were never set (the first three all 0) keeps round
// levels for its grid with their colours: with automatic lines the ones printed, else
// as many as it asks for (its chart then has lines instead of none). The isolux dialog
// then opens on them and later reports keep them. Levels set by the user are left
// alone. True when the levels were filled.
bool KeepAutomaticLevels(TOpcoesIsolux& isolux, const TIluminChart3D& chart)
{
    if (isolux.Levels[0] != 0 || isolux.Levels[1] != 0 || isolux.Levels[2] != 0)
        return false;
    const IlluminanceGrid3D& grid = chart.Grid();
    if (!(grid.Maximum > grid.Minimum)) // a plane without light has no lines to keep
        return false;
    const std::vector<double> proposed = isolux.AutoLines != 0
                                             ? AutomaticLevels(grid.Minimum, grid.Maximum, chart.LevelCount())
                                             : RoundLevels(grid.Minimum, grid.Maximum, chart.LevelCount());
    for (std::size_t i = 0; i < proposed.size() && i < isolux.Levels.size(); ++i) {
        isolux.Levels[i] = std::int32_t(std::lround(proposed[i]));
        isolux.Colours[i] = LevelColour(int(i), int(proposed.size()));
    }
    return true;
}

QString LuxAt(float x, float y)
{
    return Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", " Lux   em  x = %1 m     y = %2 m")).arg(Fixed(x, 2), Fixed(y, 2));
}

} // namespace

int TPrnRelatorio::StatisticsBandHeight() const
{
    return ImprimPag.LineHeightOf(Narrow(16, true)) + 5 * ImprimPag.LineHeightOf(Narrow(12));
}

void TPrnRelatorio::DrawStatisticsBand(const PlaneStats& st, const QString& grid)
{
    Sheet s(*this);
    const TDadosProjecto& d = Project->ProjectData;
    ImprimPag.Grid = false;
    ImprimPag.CursorY = s.H() - StatisticsBandHeight() - 1;
    s.Font(Narrow(12));
    s.Plain(
        Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Altura do plano de trabalho : %1 m")).arg(Fixed(d.WorkPlaneHeight, 2)));
    s.Font(Narrow(16, true));
    s.Columns({{'<', 8}, {'<', 13.5}, {'<', 10.5}});
    // The grid is named: its minimum is not the calculation's of the presentation sheet.
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Iluminâncias:")), grid,
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Uniformidades:"))});
    s.Font(Narrow(12));
    s.Columns({{'<', 4}, {'^', 0.5}, {'>', 3}, {'<', 14}, {'<', 6}, {'^', 0.5}, {'<', 4}});
    const QString colon = QStringLiteral(":");
    const auto ratio = [&st](double over) {
        const std::optional<double> r = UniformityRatio(over, st.Minimum);
        return r ? QStringLiteral(" 1:%1").arg(Fixed(*r, 2)) : QString();
    };
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Média")), colon, Fixed(st.Average, 0),
           QStringLiteral(" ") + Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Lux"))});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Mínima")), colon, Fixed(st.Minimum, 0), LuxAt(st.MinX, st.MinY),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Mínima/Máxima")), colon, ratio(st.Maximum)});
    s.Row({Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Máxima")), colon, Fixed(st.Maximum, 0), LuxAt(st.MaxX, st.MaxY),
           Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Mínima/Média")), colon, ratio(st.Average)},
          false);
}

// The legend below a tone, isolux or 3D picture, labelled "Lux" at its left. It sits on a
// strip of its own above the statistics band (LegendStripHeight), so that it covers
// none of the band's texts.
int TPrnRelatorio::LegendStripHeight() const
{
    return 2 * ImprimPag.LineHeightOf(Narrow(12));
}

void TPrnRelatorio::DrawSheetLegend(TLegenda2& legend)
{
    Sheet s(*this);
    const int lh = ImprimPag.LineHeightOf(Narrow(12));
    const QPicture picture = Recorded(400, 70, [&legend](QPainter& g) {
        // 14 points on the screen the legend is laid out for, not on the page.
        QFont font(QStringLiteral("Arial Narrow"));
        font.setPixelSize(19);
        g.setFont(font);
        g.setPen(QPen(Qt::black, 0));
        g.setBrush(Qt::NoBrush);
        legend.Paint(&g, QSize(400, 70));
    });
    int left = s.L() + s.W() / 2;
    int top = s.T() + s.H() - StatisticsBandHeight() - LegendStripHeight();
    int width = s.W() / 2;
    int height = 2 * lh;
    FitAspect(left, top, width, height, 70.0f / 400.0f);
    s.Picture(picture, left, top, width, height, 0);
    s.TextEndingAt(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Lux")), left, top);
}

void TPrnRelatorio::DrawPlaneSheet(int surface, bool tones)
{
    BeginSheet((tones ? 11 : 5) + surface);
    Sheet s(*this);
    s.Font(Narrow(12));
    const TDadosProjecto& d = Project->ProjectData;
    if (!ResultsValid(d)) {
        EndSheet();
        return;
    }
    if (ImprimPag.Orientation() == QPageLayout::Landscape)
        ImprimPag.NewLine();
    const TOpcoesRelatorio& o = Project->ReportOptions;
    const TVistaResultados& stored = tones ? d.TonesView : d.ValuesView;
    const bool useProject = (tones ? o.UseProjectTones : o.UseProjectValues) != 0;
    const int viewKind = tones ? int(ResultViewKind::ToneScale) : int(ResultViewKind::Values);
    const int most = tones ? 400 : 100;
    const int nx = PaperPoints(useProject ? stored.PointsX : tones ? o.TonesPointsX : o.ValuesPointsX, viewKind, most);
    const int ny = PaperPoints(useProject ? stored.PointsY : tones ? o.TonesPointsY : o.ValuesPointsY, viewKind, most);
    const bool showChoice = (useProject ? stored.ShowLuminaires
                             : tones    ? o.TonesShowLuminaires
                                        : o.ValuesShowLuminaires) != 0;
    const bool showLuminaires = showChoice && (surface == Ceiling || surface == WorkPlane);
    const bool workAreaOnly = d.WorkArea != 0 && stored.WorkAreaOnly != 0;
    const int kind = std::clamp<int>(stored.IlluminanceKind, 0, 2);

    TResPlanoGrf view(tones ? TResPlanoGrf::TonesMode : TResPlanoGrf::ValuesMode);
    view.MaxAxisFontSize = 9;
    view.SetData(&d, Project->Luminaires, surface);
    const PlaneStats stats = tones ? view.ComputeTones(kind, nx, ny, showLuminaires, workAreaOnly)
                                   : view.ComputeValues(kind, nx, ny, showLuminaires, workAreaOnly);

    const int top = s.T() + ImprimPag.CursorY;
    const int height = s.H() - ImprimPag.CursorY - StatisticsBandHeight() - (tones ? LegendStripHeight() : 0);
    const QSize size = LogicalSize(760, s.W(), height);
    const QPicture picture = Recorded(size.width(), size.height(), [&view, size](QPainter& g) {
        view.SetClientSize(size.width(), size.height());
        view.SetBounds(QRect(3, 3, size.width() - 6, size.height() - 6));
        view.PaintOn(&g);
    });
    s.Picture(picture, s.L(), top, s.W(), height, 0);
    if (tones) {
        TLegenda2 legend;
        legend.SetStyle(0, 0, false, false);
        legend.SetRange(-4, 0, ToneMaximum(d, Project->Luminaires, surface));
        DrawSheetLegend(legend);
    }
    DrawStatisticsBand(stats, GridName(nx, ny));
    EndSheet();
}

void TPrnRelatorio::DrawComplianceSheet()
{
    BeginSheet(kComplianceKind);
    Sheet s(*this);
    TPagePrinter& p = ImprimPag;
    const TDadosProjecto& d = Project->ProjectData;
    // The same check as the summary page's and lumivar-cli's, on the same grid.
    const ComplianceResult result =
        CheckCompliance(*Project, Requirements ? *Requirements : ProjectComplianceInputs(*Project));

    s.Font(Narrow(16, true));
    s.Plain(ComplianceTexts::SourceText(result));
    s.Font(Narrow(12));
    s.Plain(ComplianceTexts::GridText(result));
    s.Plain(ComplianceTexts::MaintenanceText(d));
    p.NewLine();

    const bool keepWrap = p.WordWrap, keepShrink = p.ShrinkToFit, keepGrid = p.Grid;
    p.WordWrap = true;
    p.ShrinkToFit = true;
    s.Font(Narrow(11, true));
    p.Grid = true;
    s.Columns({{'<', 4}, {'>', 4}, {'>', 4}, {'>', 4}, {'^', 4}, {'<', 12}});
    s.Row(ComplianceTexts::Headings());
    s.Font(Narrow(11));
    for (const ComplianceRowText& row : ComplianceTexts::Rows(result, true)) {
        p.Font.setBold(row.Pass.has_value());
        s.Row({row.Quantity, row.Required, row.Achieved, row.Margin, row.Result, row.Note});
    }
    p.Grid = keepGrid;
    p.WordWrap = keepWrap;
    p.ShrinkToFit = keepShrink;

    p.NewLine();
    s.Font(Narrow(14, true));
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Energia")));
    s.Font(Narrow(12));
    for (const QString& line : ComplianceTexts::EnergyLines(result.Energy))
        s.Plain(line);

    p.NewLine();
    s.Font(Narrow(16, true));
    s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Veredicto: %1")).arg(ComplianceTexts::VerdictText(result.Verdict)));
    // The cylindrical illuminance as a values picture of its own grid, in the room left.
    if (result.CylindricalValues) {
        const CylindricalGrid& z = *result.CylindricalValues;
        p.NewLine();
        s.Font(Narrow(12, true));
        s.Plain(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Iluminância cilíndrica Ēm,z a %1 m, luz directa e reflectida "
                                                      "(grelha %2 × %3): média %4 lx, mínima %5 lx, máxima %6 lx"))
                    .arg(Fixed(z.Height, 2))
                    .arg(z.PointsX)
                    .arg(z.PointsY)
                    .arg(Fixed(z.Average, 0), Fixed(z.Minimum, 0), Fixed(z.Maximum, 0)));
        const int top = s.T() + p.CursorY;
        const int height = s.H() - p.CursorY;
        if (height > 8 * s.Lh()) {
            TResPlanoGrf view(TResPlanoGrf::ValuesMode);
            view.MaxAxisFontSize = 9;
            view.SetData(&d, Project->Luminaires, WorkPlane);
            view.ShowCylindrical(z, true);
            const QSize size = LogicalSize(760, s.W(), height);
            const QPicture picture = Recorded(size.width(), size.height(), [&view, size](QPainter& g) {
                view.SetClientSize(size.width(), size.height());
                view.SetBounds(QRect(3, 3, size.width() - 6, size.height() - 6));
                view.PaintOn(&g);
            });
            s.Picture(picture, s.L(), top, s.W(), height, 0);
        }
    }
    EndSheet();
}

void TPrnRelatorio::DrawChartSheet(bool surfaceMode)
{
    BeginSheet(surfaceMode ? 18 : 17);
    Sheet s(*this);
    s.Font(Narrow(12));
    TDadosProjecto& d = Project->ProjectData;
    if (!ResultsValid(d)) {
        EndSheet();
        return;
    }
    if (ImprimPag.Orientation() == QPageLayout::Landscape)
        ImprimPag.NewLine();
    TIluminChart3D chart;
    chart.SetData(&d, Project->Luminaires);
    // The same grid the chart window computes by default.
    if (!chart.Compute(30, 30)) {
        EndSheet();
        return;
    }
    chart.Build(surfaceMode);
    if (!surfaceMode && KeepAutomaticLevels(d.Isolux, chart))
        chart.RebuildLevels(); // the project's settings, now holding the levels printed

    const int lh = ImprimPag.LineHeightOf(Narrow(12));
    const int top = s.T() + ImprimPag.CursorY + lh / 3;
    const int height = s.T() + s.H() - top - StatisticsBandHeight() - LegendStripHeight();
    const QPicture picture = Recorded(500, 500, [&chart](QPainter& g) { chart.Paint(g, QRectF(0, 0, 500, 500)); });
    s.Picture(picture, s.L(), top, s.W(), height, 1.0f);

    TLegenda2 legend;
    legend.SetStyle(0, 0, false, true);
    legend.SetRange(-4, 0, ToneMaximum(d, Project->Luminaires, WorkPlane));
    if (!surfaceMode) {
        std::vector<TLegenda2::Entry> entries;
        for (const IsoluxLevel& level : chart.Levels())
            entries.push_back({ColourOf(level.Colour), level.Value});
        legend.SetEntries(entries);
    }
    DrawSheetLegend(legend);
    const IlluminanceGrid3D& grid = chart.Grid();
    DrawStatisticsBand(chart.Stats(), grid.Empty() ? QString() : GridName(grid.NX + 1, grid.NY + 1));
    EndSheet();
}

void TPrnRelatorio::DrawSectionsSheet()
{
    BeginSheet(19);
    Sheet s(*this);
    s.Font(Narrow(12));
    const TDadosProjecto& d = Project->ProjectData;
    if (!ResultsValid(d)) {
        EndSheet();
        return;
    }
    const Sections sections = ReportSections(*Project);
    std::array<float, kSectionCount> positions = sections.Positions;
    const int plane = sections.Plane;
    const int lh = ImprimPag.LineHeightOf(Narrow(12));
    const int band = ImprimPag.LineHeightOf(Narrow(16, true)) + 6 * lh;

    TResPlanoGrf view(TResPlanoGrf::SectionsMode);
    view.SetSectionData(&d, Project->Luminaires, plane);
    view.ComputeSections(positions);
    const QPicture curves = Recorded(430, 344, [&view](QPainter& g) {
        view.SetClientSize(430, 344);
        view.SetBounds(QRect(3, 3, 424, 338));
        view.PaintOn(&g);
    });
    if (ImprimPag.Orientation() == QPageLayout::Landscape)
        ImprimPag.NewLine();
    const int top = ImprimPag.CursorY + 24;
    s.Picture(curves, s.L(), s.T() + top, s.W(), s.H() - top - band - lh, 344.0f / 430.0f);

    // The key plan: the room with the section lines, in the room's proportions.
    const float ratio = d.Length > 0 && d.Width > 0 ? d.Width / d.Length : 1.0f;
    int kw = 200, kh = 200, kx = 0, ky = 0;
    FitAspect(kx, ky, kw, kh, ratio);
    TSecPlnGrf key;
    key.SetRoom(d.Length, d.Width);
    key.Luminaires = Project->Luminaires;
    key.Positions = positions;
    key.Orientation = plane;
    key.ForPrint = true;
    const QPicture keyPicture = Recorded(kw, kh, [&key, kw, kh](QPainter& g) {
        g.setPen(QPen(Qt::black, 0));
        g.setBrush(Qt::NoBrush);
        key.SetClientSize(kw, kh);
        key.FitInto(0, 0, kw, kh, 20, 4, 12, 20);
        key.PaintOn(&g);
    });
    // Beside the band, inside the usable area: below it come the foot lines and the footer.
    int left = s.L() + s.W() / 2;
    int keyTop = s.T() + s.H() - band;
    int width = s.W() / 2;
    int height = band;
    FitAspect(left, keyTop, width, height, ratio);
    s.Picture(keyPicture, left, keyTop, width, height, 0);
    // The key is a plan of the room: its axes are in metres.
    s.TextEndingAt(Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "m")) + QStringLiteral("  "), left, keyTop);

    ImprimPag.Grid = false;
    ImprimPag.CursorY = s.H() - band - 1;
    s.Font(Narrow(16, true));
    s.Columns({{'<', 2}, {'<', 8.5}});
    s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Secções:"))});
    s.Columns({{'<', 2}, {'<', 4}, {'^', 0.5}, {'>', 4}});
    int last = -1;
    for (int i = 0; i < kSectionCount; ++i)
        if (positions[std::size_t(i)] > 0)
            last = i;
    for (int i = 0; i <= last; ++i) {
        if (positions[std::size_t(i)] <= 0)
            continue;
        s.Font(Narrow(12));
        ImprimPag.FontColour = SectionColour(i);
        s.Row({QString(), Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "Secção %1")).arg(QChar(QLatin1Char(char('A' + i)))),
               QStringLiteral(":"),
               Tr(QT_TRANSLATE_NOOP("TPrnRelatorio", "%1 m")).arg(Fixed(positions[std::size_t(i)], 2))},
              i != kSectionCount - 1);
    }
    ImprimPag.FontColour = Qt::black;
    EndSheet();
}

} // namespace lumivar

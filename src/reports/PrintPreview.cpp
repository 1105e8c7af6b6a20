#include "reports/PrintPreview.h"

#include "app/PreferencePresets.h"
#include "app/PreferencesStore.h"
#include "base/TextEncoding.h"
#include "base/TranslateText.h"
#include "project/PageMargins.h"
#include "project/ProjectDocument.h"
#include "reports/PageFiles.h"
#include "reports/PdfExport.h"
#include "reports/ReportFonts.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QLocale>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

// The page frame's and the titles' texts.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TPrintPreview", text);
}

QString FromCp1252(const std::string& text)
{
    return QString::fromStdString(Cp1252ToUtf8(text));
}

QString Column(char align, double width)
{
    return QLatin1Char(align) + QString::number(width, 'f', 2);
}

QString SurfaceName(int surface, bool workAreaOnly)
{
    static const char* const walls = "ABCD";
    if (surface == 0)
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Tecto"));
    if (surface >= 1 && surface <= 4)
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Parede %1")).arg(QLatin1Char(walls[surface - 1]));
    return workAreaOnly ? Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Local de Trabalho"))
                        : Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Plano Trabalho"));
}

QString KindFormat(int illuminanceKind)
{
    switch (illuminanceKind) {
    case 0:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Iluminâncias directas %1"));
    case 1:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Iluminâncias indirectas %1"));
    default:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Iluminância %1"));
    }
}

// The three personalisation lines at the foot of every page, one below the other.
QFont FootLineFont()
{
    return TPagePrinter::PageFont(QStringLiteral("Arial"), 9);
}

double FootLineStep(const QFontMetricsF& metrics)
{
    return metrics.boundingRect(QStringLiteral("M")).height();
}

// Restores the composer's body settings after the frame has used it.
class ComposerState {
public:
    explicit ComposerState(TPagePrinter& p)
        : m_p(p), m_font(p.Font), m_colour(p.FontColour), m_offset(p.TableLeftOffset), m_grid(p.Grid),
          m_format(p.TableFormat), m_wrap(p.WordWrap), m_shrink(p.ShrinkToFit), m_tableColour(p.TableColour),
          m_cell(std::move(p.OnCell))
    {
        p.OnCell = nullptr;
        p.WordWrap = true;
        p.ShrinkToFit = false;
        p.TableColour = QColor();
    }
    ~ComposerState()
    {
        m_p.Font = m_font;
        m_p.FontColour = m_colour;
        m_p.TableLeftOffset = m_offset;
        m_p.Grid = m_grid;
        m_p.TableFormat = m_format;
        m_p.WordWrap = m_wrap;
        m_p.ShrinkToFit = m_shrink;
        m_p.TableColour = m_tableColour;
        m_p.OnCell = std::move(m_cell);
    }
    ComposerState(const ComposerState&) = delete;
    ComposerState& operator=(const ComposerState&) = delete;

private:
    TPagePrinter& m_p;
    QFont m_font;
    QColor m_colour;
    int m_offset;
    bool m_grid;
    QString m_format;
    bool m_wrap;
    bool m_shrink;
    QColor m_tableColour;
    std::function<void(TableCellStyle&)> m_cell;
};

} // namespace

QString ReportFileExtension(int format)
{
    switch (format) {
    case FormatEmf:
        return QStringLiteral(".emf");
    case FormatBmp:
        return QStringLiteral(".bmp");
    case FormatJpeg:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".pdf");
    }
}

TPrintPreview::TPrintPreview()
{
    InstallReportFonts();
    const PreferencesStore& prefs = AppPreferences();
    ShowLogo = prefs.ShowLogo;
    for (std::size_t i = 0; i < FootLines.size(); ++i)
        FootLines[i] = QString::fromStdString(prefs.PageEndLines[i]);
    Logo = ReportLogo();
    ImprimPag.Font = TPagePrinter::PageFont(QStringLiteral("Courier New"), 10);
    ImprimPag.OnNewPage = [this] { DrawPageFrame(); };
    ImprimPag.Title = ReportJobTitle({});
}

TPrintPreview::~TPrintPreview() = default;

void TPrintPreview::BindProject(ProjectDocument& project)
{
    Project = &project;
    ApplyPageSettings(project.ReportPage);
    const QString name = FromCp1252(project.ProjectData.ProjectName.Text()).trimmed();
    ImprimPag.Title = ReportJobTitle(name);
}

void TPrintPreview::ApplyPageSettings(const TPaginaRelatorio& page)
{
    TPaginaRelatorio usable = page;
    m_pageNote = UseUsableMargins(usable) ? TranslateText(UnusableMarginsNote()) : QString();
    ImprimPag.ApplyPageSettings(usable, QLocale().decimalPoint().front());
}

void TPrintPreview::PrepareDocument()
{
    const QFontMetricsF metrics(FootLineFont());
    int lines = 0;
    for (std::size_t i = 0; i < FootLines.size(); ++i)
        if (!FootLines[i].trimmed().isEmpty())
            lines = static_cast<int>(i) + 1;
    ImprimPag.FootReserve = static_cast<int>(std::ceil(lines * FootLineStep(metrics)));
    if (!m_pageNote.isEmpty() && Inform)
        Inform(m_pageNote);
    m_pageNote.clear();
}

QString TPrintPreview::PageTitle(int kind, const ProjectDocument* project, bool dimensionsForced)
{
    switch (kind) {
    case 0:
        return {};
    case 1:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Apresentação do Projecto"));
    case 2:
        return dimensionsForced || (project && project->ShowDimensions != 0)
                   ? Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Desenho Cotado"))
                   : Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Desenho Não Cotado"));
    case 3:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Ficha de Produto"));
    case 4:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Listagem de Cotas"));
    case 17:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Linhas Isolux"));
    case 18:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Iluminância em 3D"));
    case 19:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Secções de Iluminância"));
    case 20:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Custo do Projecto"));
    case 21:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Custos comparativos de Projectos"));
    case 22:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Memória Descritiva"));
    case kComplianceKind:
        return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Verificação de Requisitos"));
    default:
        break;
    }
    if (kind >= 5 && kind <= 16) {
        const bool values = kind <= 10;
        const int surface = values ? kind - 5 : kind - 11;
        int illuminanceKind = 2;
        bool workAreaOnly = false;
        if (project) {
            const TVistaResultados& view = values ? project->ProjectData.ValuesView : project->ProjectData.TonesView;
            illuminanceKind = view.IlluminanceKind;
            workAreaOnly = view.WorkAreaOnly != 0;
        }
        return KindFormat(illuminanceKind).arg(SurfaceName(surface, workAreaOnly));
    }
    return QStringLiteral("?? %1 ??").arg(kind);
}

const std::vector<int>& TPrintPreview::SheetDrawOrder()
{
    static const std::vector<int> order{
        0, 1, kComplianceSheet, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    return order;
}

void TPrintPreview::ComposeReport()
{
    PrepareDocument();
    SheetKind = -1;
    bool selected = false;
    QStringList reasons;
    if (Project) {
        // Entries 22 to 30 name no sheet: a file that has only those set has nothing to print.
        const auto& sheets = Project->ReportOptions.Sheets;
        for (const int sheet : SheetDrawOrder()) {
            const auto i = std::size_t(sheet);
            if (sheets[i] == 0)
                continue;
            selected = true;
            const QString reason = LeftOut(static_cast<int>(i));
            if (!reason.isEmpty()) {
                reasons << reason;
            } else if (SheetKind < 0) {
                // The first page's frame is titled after the first sheet actually drawn.
                SheetKind = KindOfSheet(sheet);
            }
        }
    }
    if (SheetKind < 0) {
        ImprimPag.Clear();
        if (Inform) {
            Inform(selected
                       ? reasons.join(QLatin1Char('\n'))
                       : Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Não existem folhas de relatório seleccionadas!!")));
        }
        return;
    }
    FirstSheet = true;
    Bookmarks.clear();
    const bool busy = qGuiApp != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct RestoreCursor {
        bool active;
        ~RestoreCursor()
        {
            if (active)
                QGuiApplication::restoreOverrideCursor();
        }
    } restore{busy};
    ImprimPag.BeginDoc();
    for (const int sheet : SheetDrawOrder())
        if (Project->ReportOptions.Sheets[static_cast<std::size_t>(sheet)] != 0 && LeftOut(sheet).isEmpty())
            DrawSheet(sheet);
    ImprimPag.EndDoc();
}

void TPrintPreview::DrawSheet(int sheet)
{
    BeginSheet(sheet);
    EndSheet();
}

void TPrintPreview::DrawRunningHeading(int /*kind*/) {}

void TPrintPreview::ComposeWithCallback(int kind)
{
    PrepareDocument();
    SheetKind = kind;
    FirstSheet = true;
    Bookmarks.clear();
    ImprimPag.BeginDoc();
    if (ComposeCallback)
        ComposeCallback(*this);
    ImprimPag.EndDoc();
}

void TPrintPreview::BeginSheet(int kind)
{
    SheetKind = kind;
    if (!ImprimPag.Composing()) {
        Bookmarks.clear();
        PrepareDocument();
        ImprimPag.BeginDoc();
    } else if (!FirstSheet && ImprimPag.PageCount() >= 1) {
        ImprimPag.NewPage();
    }
    const QString title = PageTitle(kind, Project, DimensionsForced);
    Bookmarks.push_back({ImprimPag.PageCount() - 1,
                         title.isEmpty() ? Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Página de Rosto")) : title});
}

void TPrintPreview::DrawRule(int dy, int dx0, int dx1)
{
    QPainter* canvas = ImprimPag.Canvas();
    if (!canvas)
        return;
    const int y = ImprimPag.TopOffset() + ImprimPag.CursorY + dy;
    const int left = ImprimPag.LeftOffset();
    const int right = left + ImprimPag.UsableWidthPixels();
    canvas->save();
    canvas->setPen(QPen(Qt::black, TPagePrinter::Resolution * 0.2 / 25.4));
    canvas->drawLine(QPointF(left + dx0, y), QPointF(right + dx1, y));
    canvas->restore();
}

void TPrintPreview::DrawPageFrame()
{
    TPagePrinter& p = ImprimPag;
    ComposerState keep(p);
    p.Font = TPagePrinter::PageFont(QStringLiteral("Arial Narrow"), 12);
    p.FontColour = Qt::black;
    p.TableLeftOffset = -1;

    int logoHeight = 0;
    int logoBottom = 0;
    const bool logo = SheetKind != 0 && ShowLogo && !Logo.isNull();
    if (logo) {
        const int lineHeight = p.LineHeight();
        const int top = p.TopOffset() + lineHeight + lineHeight / 5;
        logoHeight = static_cast<int>(std::lround(p.UsableHeightPixels() / 15.0));
        const int width = static_cast<int>(std::lround(static_cast<double>(logoHeight) * Logo.width() / Logo.height()));
        p.DrawSharedImage(QRect(p.LeftOffset(), top, width, logoHeight), Logo);
        logoBottom = top + logoHeight - p.TopOffset() + lineHeight / 2;
    }
    if (SheetKind != 0 && Project)
        DrawHeaderTable(logoHeight);
    // The page's own content starts below the logo, also when no header table (there
    // is no project to fill it) has moved the cursor past it.
    p.CursorY = std::max(p.CursorY, logoBottom);
    DrawFootLines();
    if (SheetKind >= 0)
        DrawRunningHeading(SheetKind);
}

void TPrintPreview::DrawHeaderTable(int logoHeight)
{
    TPagePrinter& p = ImprimPag;
    const TDadosProjecto& data = Project->ProjectData;
    p.NewLine();
    double width = p.UsableWidth();
    if (logoHeight > 0) {
        p.TableLeftOffset = p.LeftOffset() + p.UsableWidthPixels() / 5;
        width = width * 4 / 5;
    }
    const double w = width / 32;
    const QString sep = CellSeparator;
    p.Grid = true;
    p.TableFormat =
        Column('<', 4.5 * w) + sep + Column('<', 20 * w) + sep + Column('<', 2.5 * w) + sep + Column('<', 5 * w);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(data.DateTime)));
    // Translated captions can be wider than their narrow cells.
    p.ShrinkToFit = true;
    p.WriteTableRow(Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Projecto:")) + sep + FromCp1252(data.ProjectName.Text()) +
                    sep + Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Nº:")) + sep + FromCp1252(data.Number.Text()));
    p.WriteTableRow(Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Espaço:")) + sep + FromCp1252(data.Space.Text()) + sep +
                    Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Data:")) + sep +
                    QLocale().toString(date, QLocale::ShortFormat));
    p.WriteTableRow(Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Projectista:")) + sep + FromCp1252(data.Designer.Text()) +
                    sep + Tr(QT_TRANSLATE_NOOP("TPrintPreview", "Rub.")) + sep);
    p.ShrinkToFit = false;

    const double u = p.UsableWidth() / 32;
    p.TableLeftOffset = -1;
    p.Grid = false;
    p.TableFormat = Column('<', 20 * u) + sep + Column('>', 12 * u);
    p.Font = TPagePrinter::PageFont(QStringLiteral("Arial Narrow"), 6, false, true);
    p.WriteTableRow(sep + Tr(QT_TRANSLATE_NOOP("TPrintPreview", "projectado com o Lumivar %1"))
                              .arg(QString::fromStdString(VersionText(false))));

    p.NewLine();
    p.TableFormat = Column('^', p.UsableWidth());
    p.Grid = true;
    p.Font = TPagePrinter::PageFont(QStringLiteral("Arial Narrow"), 22, true);
    p.WriteTableRow(PageTitle(SheetKind, Project, DimensionsForced));
    p.Font = TPagePrinter::PageFont(QStringLiteral("Arial Narrow"), 12);
    p.NewLine();
}

void TPrintPreview::DrawFootLines()
{
    TPagePrinter& p = ImprimPag;
    QPainter& canvas = *p.Canvas();
    const QFont font = FootLineFont();
    const QFontMetricsF metrics(font);
    canvas.save();
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    double y = p.TopOffset() + p.UsableHeightPixels();
    const double step = FootLineStep(metrics);
    for (const QString& line : FootLines) {
        const int x = p.LeftOffset() + static_cast<int>((p.UsableWidthPixels() - metrics.horizontalAdvance(line)) / 2);
        canvas.drawText(QPointF(x, y + metrics.ascent()), line);
        y += step;
    }
    canvas.restore();
}

QString TPrintPreview::DocumentTitle() const
{
    QString title = SheetKind > 0 ? PageTitle(SheetKind, Project, DimensionsForced) : QString();
    if (Project) {
        const QString name = FromCp1252(Project->ProjectData.ProjectName.Text()).trimmed();
        if (!name.isEmpty())
            title = title.isEmpty() ? name : title + QStringLiteral(" - ") + name;
    }
    return title.isEmpty() ? QStringLiteral("Lumivar") : title;
}

QString TPrintPreview::DocumentAuthor() const
{
    return Project ? FromCp1252(Project->ProjectData.Designer.Text()).trimmed() : QString();
}

bool TPrintPreview::ExportPages(int format, const QString& fileName)
{
    WrittenFiles.clear();
    LastError.clear();
    if (ImprimPag.Composing())
        ImprimPag.EndDoc();
    if (format == FormatPdf) {
        QString name = fileName.trimmed();
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".pdf");
        if (!WritePdf(Pages(), PageSizeMM(), name, DocumentTitle(), DocumentAuthor(), &LastError, Bookmarks,
                      PageImagesList()))
            return false;
        WrittenFiles.append(name);
        return true;
    }
    // The page files stretch each page's bounding rectangle (the paper) onto the paper.
    const Result<QStringList> written =
        lumivar::ExportPages(Pages(), PageSizeMM(), fileName, static_cast<PageFileFormat>(format), 1, PageImagesList());
    if (!written) {
        LastError = QString::fromStdString(written.Message());
        return false;
    }
    WrittenFiles = *written;
    return true;
}

QString ReportJobTitle(const QString& projectName)
{
    return Tr(QT_TRANSLATE_NOOP("TPrintPreview", "%1 relatório"))
        .arg(projectName.isEmpty() ? QStringLiteral("Lumivar") : projectName);
}

QImage ReportLogo()
{
    // A ceiling luminaire throwing its light cone down on the name.
    QImage image(480, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cone(0, 40, 0, 200);
    cone.setColorAt(0, QColor(255, 214, 90, 230));
    cone.setColorAt(1, QColor(255, 214, 90, 0));
    QPainterPath light;
    light.moveTo(180, 60);
    light.lineTo(300, 60);
    light.lineTo(420, 200);
    light.lineTo(60, 200);
    light.closeSubpath();
    p.fillPath(light, cone);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 90));
    p.drawRect(235, 0, 10, 30);
    QPainterPath shade;
    shade.moveTo(200, 30);
    shade.lineTo(280, 30);
    shade.lineTo(310, 62);
    shade.lineTo(170, 62);
    shade.closeSubpath();
    p.drawPath(shade);
    QFont font = TPagePrinter::PageFont(QStringLiteral("Arial"), 1, true);
    font.setPixelSize(84);
    p.setFont(font);
    p.setPen(QColor(40, 60, 90));
    p.drawText(QRect(0, 196, 480, 100), Qt::AlignCenter, QStringLiteral("Lumivar"));
    return image;
}

} // namespace lumivar

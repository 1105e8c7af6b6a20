// The page composer and the page frame: header/footer formats, page breaks with a
// heading that repeats, the cover's frame, and a document written as PDF and read back
// with poppler's tools.

#include "render/GuiApplication.h"
#include "render/PageText.h"

#include "base/TextEncoding.h"
#include "project/ProjectDocument.h"
#include "reports/PdfExport.h"
#include "reports/PrintPreview.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>

#include <gtest/gtest.h>

namespace lumivar {
namespace {

ProjectDocument SampleProject()
{
    ProjectDocument doc;
    doc.ProjectData.ProjectName = Utf8ToCp1252("Escritório Norte");
    doc.ProjectData.Number = "P-17";
    doc.ProjectData.Space = Utf8ToCp1252("Sala de reuniões");
    doc.ProjectData.Designer = "Ana Reis";
    doc.ProjectData.DateTime = 46000.5;
    doc.ReportPage.MeasureUnit = 1;
    doc.ReportPage.MarginTop = 15;
    doc.ReportPage.MarginBottom = 25;
    doc.ReportPage.MarginLeft = 15;
    doc.ReportPage.MarginRight = 15;
    doc.ReportPage.HeaderFontName = "Arial";
    doc.ReportPage.HeaderFontSize = 9;
    doc.ReportPage.HeaderFormat = "<90.00|>90.00";
    doc.ReportPage.HeaderText = "Lumivar|{$PAGE}";
    return doc;
}

// A document kind whose owner writes a long table; its running heading is the column
// titles, as the list of luminaire positions does.
class LongTableSheet : public TPrintPreview {
public:
    void ComposeReport() override { ComposeWithCallback(4); }
    int Rows = 120;

protected:
    void DrawRunningHeading(int kind) override
    {
        if (kind != 4)
            return;
        ImprimPag.TableFormat = QStringLiteral("<20.00|>40.00|>40.00");
        ImprimPag.WriteTableRow(QStringLiteral("Nº|X (m)|Y (m)"));
    }
};

class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST(PageComposerTest, HeaderAndFooterWidthsTakeTheLocaleDecimalSeparator)
{
    EnsureGuiApplication();
    struct Case {
        QLocale locale;
        const char* stored;
        QString applied;
    };
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "<53.33|^53.33|>53.33", "<53,33|^53,33|>53,33"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "<53,33|^53,33|>53,33", "<53.33|^53.33|>53.33"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "^160.00", "^160.00"},
    };
    for (const Case& c : cases) {
        const ScopedLocale scoped(c.locale);
        TPaginaRelatorio page;
        page.MeasureUnit = 1;
        page.HeaderFormat = c.stored;
        page.FooterFormat = c.stored;
        page.HeaderText = "a|b.c|d,e";
        TPrintPreview preview;
        preview.ApplyPageSettings(page);
        EXPECT_EQ(preview.ImprimPag.Header.Format, c.applied) << c.stored;
        EXPECT_EQ(preview.ImprimPag.Footer.Format, c.applied) << c.stored;
        EXPECT_EQ(preview.ImprimPag.Header.Text, QStringLiteral("a|b.c|d,e")); // texts stay as stored
        const auto columns = ParseTableFormat(preview.ImprimPag.Header.Format);
        ASSERT_FALSE(columns.empty());
        EXPECT_NEAR(columns.front().Width, c.applied.startsWith(QLatin1Char('^')) ? 160.0 : 53.33, 1e-9);
    }
}

TEST(PageComposerTest, LongTableBreaksPagesAndRepeatsItsHeadingBelowTheFrame)
{
    EnsureGuiApplication();
    ProjectDocument doc = SampleProject();
    LongTableSheet sheet;
    sheet.BindProject(doc);
    sheet.ComposeCallback = [](TPrintPreview& p) {
        p.BeginSheet(4);
        p.ImprimPag.TableFormat = QStringLiteral("<20.00|>40.00|>40.00");
        for (int i = 1; i <= 120; ++i)
            p.ImprimPag.WriteTableRow(QStringLiteral("%1|%2|%3").arg(i).arg(i * 0.5).arg(i * 0.25));
        p.EndSheet();
    };
    sheet.ComposeReport();
    ASSERT_GE(sheet.PageCount(), 3);

    const double bottom = sheet.ImprimPag.TopOffset() + sheet.ImprimPag.UsableHeightPixels();
    int rowsSeen = 0;
    int lastRow = 0;
    for (int i = 0; i < sheet.PageCount(); ++i) {
        const PageReader page(sheet.Pages()[static_cast<std::size_t>(i)]);
        SCOPED_TRACE(i + 1);
        // The frame first, then the heading, then the rows, in that order down the page.
        ASSERT_TRUE(page.Has(QStringLiteral("Listagem de Cotas")));
        ASSERT_TRUE(page.Has(QStringLiteral("Nº")));
        EXPECT_LT(page.YOf(QStringLiteral("Listagem de Cotas")), page.YOf(QStringLiteral("Nº")));
        EXPECT_TRUE(page.Has(QString::number(i + 1))); // the header's {$PAGE}
        EXPECT_TRUE(page.Has(QStringLiteral("Tavik Iluminação, Lda."))); // first foot line
        for (const PageText& t : page.Texts) {
            bool number = false;
            const int row = t.Text.toInt(&number);
            if (!number || t.At.x() > sheet.ImprimPag.LeftOffset() + 400 || t.At.y() < page.YOf(QStringLiteral("Nº")))
                continue;
            EXPECT_EQ(row, lastRow + 1); // no row lost or repeated across the break
            EXPECT_LT(t.At.y(), bottom); // and none runs into the foot lines
            lastRow = row;
            ++rowsSeen;
        }
    }
    EXPECT_EQ(rowsSeen, 120);
}

TEST(PageComposerTest, FrameByKindLogoAndBinding)
{
    EnsureGuiApplication();
    ProjectDocument doc = SampleProject();
    struct Case {
        int kind;
        bool logo;
        bool headerTable;
        QString title;
    };
    const Case cases[] = {
        {0, true, false, QString()}, // the cover: foot lines only
        {1, true, true, QStringLiteral("Apresentação do Projecto")},
        {21, false, true, QStringLiteral("Custos comparativos de Projectos")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        struct Doc : TPrintPreview {
            int Kind = 0;
            void ComposeReport() override { ComposeWithCallback(Kind); }
        } preview;
        preview.Kind = c.kind;
        preview.ShowLogo = c.logo;
        preview.BindProject(doc);
        preview.ComposeReport();
        ASSERT_EQ(preview.PageCount(), 1);
        const PageReader page(preview.Pages().front(), preview.PageImagesList().front());
        const bool withLogo = c.kind != 0 && c.logo;
        EXPECT_EQ(page.Images.size(), withLogo ? 1u : 0u);
        EXPECT_EQ(page.Has(QStringLiteral("Projecto:")), c.headerTable);
        EXPECT_EQ(page.Has(QStringLiteral("Escritório Norte")), c.headerTable);
        EXPECT_EQ(page.Has(QStringLiteral("Projectista:")), c.headerTable);
        EXPECT_EQ(page.Has(QStringLiteral("projectado com o Lumivar 3.1")), c.headerTable);
        if (!c.title.isEmpty()) {
            EXPECT_TRUE(page.Has(c.title));
        }
        for (const QString& line : preview.FootLines)
            EXPECT_TRUE(page.Has(line)) << line.toStdString();
        // The foot lines start at the bottom of the usable area and go down.
        EXPECT_GE(page.YOf(preview.FootLines[0]),
                  preview.ImprimPag.TopOffset() + preview.ImprimPag.UsableHeightPixels());
        EXPECT_GT(page.YOf(preview.FootLines[2]), page.YOf(preview.FootLines[0]));
        if (c.headerTable) {
            // Without the logo the header table starts at the left margin; with it, one
            // fifth of the usable width further right.
            const double expected =
                preview.ImprimPag.LeftOffset() + (withLogo ? preview.ImprimPag.UsableWidthPixels() / 5 : 0);
            EXPECT_NEAR(page.XOf(QStringLiteral("Projecto:")), expected, 60);
            if (withLogo) {
                EXPECT_NEAR(page.Images.front().left(), preview.ImprimPag.LeftOffset(), 1);
            }
        }
    }
}

TEST(PageComposerTest, PageTitlesFollowTheViewSettings)
{
    ProjectDocument doc;
    doc.ProjectData.ValuesView.IlluminanceKind = 0;
    doc.ProjectData.TonesView.IlluminanceKind = 2;
    doc.ProjectData.TonesView.WorkAreaOnly = 1;
    EXPECT_EQ(TPrintPreview::PageTitle(5, &doc, false), QStringLiteral("Iluminâncias directas Tecto"));
    EXPECT_EQ(TPrintPreview::PageTitle(7, &doc, false), QStringLiteral("Iluminâncias directas Parede B"));
    EXPECT_EQ(TPrintPreview::PageTitle(10, &doc, false), QStringLiteral("Iluminâncias directas Plano Trabalho"));
    EXPECT_EQ(TPrintPreview::PageTitle(16, &doc, false), QStringLiteral("Iluminância Local de Trabalho"));
    EXPECT_EQ(TPrintPreview::PageTitle(2, &doc, false), QStringLiteral("Desenho Não Cotado"));
    EXPECT_EQ(TPrintPreview::PageTitle(2, &doc, true), QStringLiteral("Desenho Cotado"));
    EXPECT_EQ(TPrintPreview::PageTitle(23, &doc, false), QStringLiteral("Verificação de Requisitos"));
    EXPECT_EQ(TPrintPreview::PageTitle(24, &doc, false), QStringLiteral("?? 24 ??"));
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PageComposerTest, ThreePagesAsPdfWithTextFontsAndInformation)
{
    EnsureGuiApplication();
    ProjectDocument doc = SampleProject();
    doc.ReportPage.Orientation = 1;
    struct Doc : TPrintPreview {
        void ComposeReport() override { ComposeWithCallback(21); }
    } preview;
    preview.BindProject(doc);
    preview.ComposeCallback = [](TPrintPreview& p) {
        p.BeginSheet(21);
        for (int i = 1; i <= 3; ++i) {
            if (i > 1)
                p.ImprimPag.NewPage();
            p.ImprimPag.WriteLine(QStringLiteral("Página de teste %1").arg(i));
        }
        p.EndSheet();
    };
    preview.ComposeReport();
    ASSERT_EQ(preview.PageCount(), 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatorio"));
    ASSERT_TRUE(preview.ExportPages(FormatPdf, path)) << preview.LastError.toStdString();
    ASSERT_EQ(preview.WrittenFiles, QStringList{path + QStringLiteral(".pdf")}); // the empty extension became .pdf

    const QString info = RunTool(QStringLiteral("pdfinfo"), {path + QStringLiteral(".pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Ana Reis"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Custos comparativos de Projectos - Escritório Norte")));
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString(); // landscape

    const QString text = RunTool(QStringLiteral("pdftotext"), {path + QStringLiteral(".pdf"), QStringLiteral("-")});
    for (const char* expected : {"Página de teste 1", "Página de teste 3", "Projectista:", "Sala de reuniões",
                                 "Custos comparativos de Projectos", "Tavik Iluminação, Lda."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    // The logo drawn on each page is one image in the file, not a copy per page.
    const QStringList images =
        RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path + QStringLiteral(".pdf")})
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s")));
    EXPECT_EQ(images.size(), 3);
    QSet<QString> objects;
    for (const QString& line : images)
        objects << line.simplified().section(QLatin1Char(' '), 10, 10);
    EXPECT_EQ(objects.size(), 1) << images.join(QLatin1Char('\n')).toStdString();

    // Every font in the file is embedded; the narrow face stands in for "Arial Narrow".
    const QString fonts = RunTool(QStringLiteral("pdffonts"), {path + QStringLiteral(".pdf")});
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+"))))
            << row.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSansNarrow"))) << fonts.toStdString();
}

TEST(PageComposerTest, FailedPdfLeavesTheExistingFileAlone)
{
    EnsureGuiApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.pdf"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    QString error;
    EXPECT_FALSE(WritePdf({}, QSizeF(210, 297), path, {}, {}, &error)); // nothing composed
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(
        WritePdf({QPicture()}, QSizeF(210, 297), dir.filePath(QStringLiteral("no/such/dir/x.pdf")), {}, {}, &error));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));
}

TEST(PageComposerTest, PicturePagesMatchTheComposedPages)
{
    EnsureGuiApplication();
    ProjectDocument doc = SampleProject();
    struct Doc : TPrintPreview {
        void ComposeReport() override { ComposeWithCallback(1); }
    } preview;
    preview.BindProject(doc);
    preview.ComposeCallback = [](TPrintPreview& p) {
        p.BeginSheet(1);
        for (int i = 1; i <= 3; ++i) {
            if (i > 1)
                p.ImprimPag.NewPage();
            p.DrawRule(0, 0, 0);
            p.ImprimPag.WriteLine(QStringLiteral("Folha %1").arg(i));
        }
        p.EndSheet();
    };
    preview.ComposeReport();
    QTemporaryDir dir;
    ASSERT_TRUE(preview.ExportPages(FormatBmp, dir.filePath(QStringLiteral("plan.bmp"))))
        << preview.LastError.toStdString();
    ASSERT_EQ(preview.WrittenFiles.size(), 3);
    EXPECT_TRUE(preview.WrittenFiles[2].endsWith(QStringLiteral("plan003.bmp")));

    // The written picture and the page drawn here at the same size agree pixel for pixel
    // but for antialiasing: same place, same scale.
    const QImage written(preview.WrittenFiles[0]);
    ASSERT_FALSE(written.isNull());
    QImage direct(written.size(), QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        TPagePrinter::DrawPage(painter, preview.Pages().front(), preview.PageImagesList().front(),
                               QRectF(QPointF(0, 0), QSizeF(direct.size())));
    }
    int inkWritten = 0, inkDirect = 0, differ = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x) {
            const bool a = qGray(written.pixel(x, y)) < 128;
            const bool b = qGray(direct.pixel(x, y)) < 128;
            inkWritten += a;
            inkDirect += b;
            differ += a != b;
        }
    EXPECT_GT(inkDirect, 1000);
    EXPECT_NEAR(inkWritten, inkDirect, inkDirect / 10);
    EXPECT_LT(differ, inkDirect / 5);
}

// The page's own text starts below the logo, whether or not a project fills the header
// table beside it (a memo printed from an unsaved window has no project).
TEST(PageComposerTest, ContentStartsBelowTheLogoWithOrWithoutAProject)
{
    EnsureGuiApplication();
    ProjectDocument doc = SampleProject();
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound);
        struct Doc : TPrintPreview {
            void ComposeReport() override { ComposeWithCallback(22); }
        } preview;
        if (bound)
            preview.BindProject(doc);
        const QFont font = TPagePrinter::PageFont(QStringLiteral("Arial"), 12);
        preview.ComposeCallback = [&font](TPrintPreview& p) {
            p.ImprimPag.Font = font;
            p.ImprimPag.WriteLine(QStringLiteral("Primeira linha"));
        };
        preview.ComposeReport();
        ASSERT_EQ(preview.PageCount(), 1);
        const PageReader page(preview.Pages().front(), preview.PageImagesList().front());
        ASSERT_EQ(page.Images.size(), 1u);
        const double textTop = page.YOf(QStringLiteral("Primeira linha")) - QFontMetricsF(font).ascent();
        EXPECT_GT(textTop, page.Images.front().bottom());
    }
}

// With ShrinkToFit a cell's text stays inside the cell: long headings wrap, a word wider
// than the cell (or an unwrapped line) is drawn smaller, and a text that fits keeps its
// size. Nothing of the text is lost.
TEST(PageComposerTest, ShrinkToFitKeepsCellTextsInsideTheirCells)
{
    EnsureGuiApplication();
    const struct {
        bool wrap;
        const char* text;
        bool shrinks;
    } cases[] = {
        {true, "Vista transversal à(s) lâmpada(s)", false},
        {true, "Blickrichtung quer zur Lampenachse", false},
        {true, "Reflexionsgradmessungsbedingungen", true},
        {false, "Vista longitudinal à(s) lâmpada(s)", true},
        {false, "12H", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        TPagePrinter p;
        p.BeginDoc();
        p.Font = TPagePrinter::PageFont(QStringLiteral("Tahoma"), 6);
        p.Grid = true;
        p.WordWrap = c.wrap;
        p.ShrinkToFit = true;
        p.TableFormat = QStringLiteral("^22.00|^10.00");
        p.WriteTableRow(text + QStringLiteral("|#"));
        p.EndDoc();
        const PageReader page(p.Pages().front());
        const double left = p.LeftOffset();
        const double right = left + p.ToPixels(22.0);
        QString drawn;
        bool shrunk = false;
        for (const PageText& t : page.Texts) {
            if (t.Text.trimmed() == QStringLiteral("#"))
                continue;
            EXPECT_GE(t.At.x(), left) << t.Text.toStdString();
            EXPECT_LE(t.At.x() + t.Width, right) << t.Text.toStdString();
            shrunk = shrunk || t.Width < 0.97 * QFontMetricsF(p.Font).horizontalAdvance(t.Text);
            drawn += t.Text;
        }
        drawn.remove(QLatin1Char(' '));
        EXPECT_EQ(drawn, QString(text).remove(QLatin1Char(' ')));
        EXPECT_EQ(shrunk, c.shrinks);
    }
}

// The header table's narrow caption column holds longer translated captions whole.
TEST(PageComposerTest, HeaderTableCaptionsFitTheirCellsWhenTranslated)
{
    EnsureGuiApplication();
    struct German : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "TPrintPreview") != 0)
                return {};
            if (qstrcmp(source, "Data:") == 0)
                return QStringLiteral("Datum:");
            if (qstrcmp(source, "Rub.") == 0)
                return QStringLiteral("Unterschrift");
            return {};
        }
    } german;
    QCoreApplication::installTranslator(&german);
    ProjectDocument doc = SampleProject();
    struct Doc : TPrintPreview {
        void ComposeReport() override { ComposeWithCallback(1); }
    } preview;
    preview.ShowLogo = true;
    preview.BindProject(doc);
    preview.ComposeReport();
    QCoreApplication::removeTranslator(&german);
    ASSERT_EQ(preview.PageCount(), 1);
    const PageReader page(preview.Pages().front(), preview.PageImagesList().front());
    // The logo takes the first fifth; the table's third column spans 24.5 to 27 of its
    // 32 parts.
    const TPagePrinter& p = preview.ImprimPag;
    const double part = p.UsableWidthPixels() * 4.0 / 5.0 / 32.0;
    const double left = p.LeftOffset() + p.UsableWidthPixels() / 5 + 24.5 * part;
    for (const QString& caption : {QStringLiteral("Datum:"), QStringLiteral("Unterschrift")}) {
        SCOPED_TRACE(caption.toStdString());
        const auto found = std::find_if(page.Texts.begin(), page.Texts.end(),
                                        [&caption](const PageText& t) { return t.Text.trimmed() == caption; });
        ASSERT_NE(found, page.Texts.end());
        EXPECT_GE(found->At.x(), left);
        EXPECT_LE(found->At.x() + found->Width, left + 2.5 * part);
    }
}

} // namespace
} // namespace lumivar

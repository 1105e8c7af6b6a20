// The metafile pages read back by a real reader: LibreOffice converts each page to PNG,
// and that picture must show what the page shows. The converter draws a file it cannot
// read as an empty page and still succeeds, so the pictures are compared, cell by cell,
// with the same page drawn by QPainter, and a report page with the same page of the
// report's PDF as poppler draws it. Skipped where LibreOffice (or poppler) is not
// installed.

#include "render/GuiApplication.h"
#include "render/SamplePages.h"

#include "calc/DirectCalculation.h"
#include "project/ProjectDocument.h"
#include "reports/PageFiles.h"
#include "reports/PrnRelatorio.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace lumivar {
namespace {

QColor Pixel(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.alpha() < 128 ? QColor(Qt::white) : c; // the reader leaves the paper transparent
}

bool Ink(const QColor& c)
{
    return std::min({c.red(), c.green(), c.blue()}) < 170;
}

// Share of the pixels in a millimetre box of the page that carry ink.
double InkShare(const QImage& image, const QRectF& mm)
{
    const double sx = image.width() / sample::PageMm.width(), sy = image.height() / sample::PageMm.height();
    int ink = 0, all = 0;
    for (int y = int(mm.top() * sy); y < int(mm.bottom() * sy); ++y)
        for (int x = int(mm.left() * sx); x < int(mm.right() * sx); ++x, ++all)
            ink += Ink(Pixel(image, x, y));
    return all ? double(ink) / all : 0;
}

// Share of red pixels along a vertical line (given in millimetres), looking one pixel
// either side.
double RedShare(const QImage& image, const QLineF& mm)
{
    const double sx = image.width() / sample::PageMm.width(), sy = image.height() / sample::PageMm.height();
    const int x = int(mm.x1() * sx);
    int red = 0, all = 0;
    for (int y = int(mm.y1() * sy); y < int(mm.y2() * sy); ++y, ++all)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = Pixel(image, x + dx, y);
            if (c.red() > 150 && c.green() < 120 && c.blue() < 120) {
                ++red;
                break;
            }
        }
    return all ? double(red) / all : 0;
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor AtMm(const QImage& image, QPointF mm)
{
    return Pixel(image, int(mm.x() / sample::PageMm.width() * image.width()),
                 int(mm.y() / sample::PageMm.height() * image.height()));
}

QRect InkBox(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(Pixel(image, x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The converter lays the metafile on a page of its own, shrunk to fit inside that page's
// margins; this undoes the shrink by matching the ink's bounding boxes, after checking
// that the proportions survived.
QImage Aligned(const QImage& read, const QImage& drawn)
{
    const QRectF from = InkBox(read), to = InkBox(drawn);
    if (from.isEmpty() || to.isEmpty())
        return read;
    const double sx = to.width() / from.width(), sy = to.height() / from.height();
    EXPECT_NEAR(sx / sy, 1.0, 0.02) << "the reader changed the page's proportions";
    EXPECT_TRUE(sx > 0.95 && sx < 1.2) << "scale " << sx;
    QImage aligned(drawn.size(), QImage::Format_RGB32);
    aligned.fill(Qt::white);
    QPainter painter(&aligned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(to.left() - from.left() * sx, to.top() - from.top() * sy);
    painter.scale(sx, sy);
    painter.drawImage(0, 0, read);
    return aligned;
}

// Runs a program to its end; its error output when it fails.
::testing::AssertionResult RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(240000))
        return ::testing::AssertionFailure() << program.toStdString() << " did not finish";
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure()
               << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// LibreOffice's PNG of each metafile, written beside it (name.emf gives name.png).
::testing::AssertionResult ConvertToPng(const QString& soffice, const QTemporaryDir& dir, const QStringList& files)
{
    QStringList arguments{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                          "--headless",
                          "--convert-to",
                          "png",
                          "--outdir",
                          dir.path()};
    return RunProgram(soffice, arguments + files);
}

struct CellAgreement {
    int Cells = 0, Agree = 0, Inked = 0;
    double Share() const { return Cells ? double(Agree) / Cells : 0; }
};

// Ink in the same 5 mm cells of two pictures of a page (a blank page agrees only where
// the page is blank).
CellAgreement CompareCells(const QImage& read, const QImage& drawn)
{
    CellAgreement out;
    for (double y = 0; y + 5 <= sample::PageMm.height(); y += 5)
        for (double x = 0; x + 5 <= sample::PageMm.width(); x += 5) {
            const QRectF cell(x, y, 5, 5);
            const bool a = InkShare(read, cell) > 0.02, b = InkShare(drawn, cell) > 0.02;
            ++out.Cells;
            out.Agree += a == b;
            out.Inked += b;
        }
    return out;
}

TEST(EmfReader, LibreOfficeDrawsTheMetafilePagesAsQPainterDoes)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    EnsureGuiApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto pages = sample::Pages();
    const auto written = ExportPages(pages, sample::PageMm, dir.filePath("plan.emf"), PageFileFormat::Emf);
    ASSERT_TRUE(written.Ok()) << written.Message();
    ASSERT_TRUE(ConvertToPng(soffice, dir, *written));

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QImage png(dir.filePath(QStringLiteral("plan%1.png").arg(n, 3, 10, QChar('0'))));
        ASSERT_FALSE(png.isNull());
        EXPECT_NEAR(double(png.width()) / png.height(), 210.0 / 297.0, 0.01);
        const QImage drawn = RenderPageImage(pages[size_t(n - 1)], sample::PageMm, 96)
                                 .scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage read = Aligned(png, drawn);

        const CellAgreement cells = CompareCells(read, drawn);
        EXPECT_GT(cells.Inked, 100);
        EXPECT_GE(cells.Share(), 0.97) << cells.Agree << " of " << cells.Cells << " cells agree";

        // And the particulars: colours of the fills, the title and the turned label inked,
        // nothing where the page is empty.
        EXPECT_TRUE(Near(AtMm(read, sample::TriangleCentreMm), sample::Blue, 30));
        EXPECT_TRUE(Near(AtMm(read, sample::EllipseMm.center()), sample::Green, 30));
        EXPECT_TRUE(Near(AtMm(read, sample::ClipMm.center()), sample::Orange, 30));
        EXPECT_TRUE(Near(AtMm(read, sample::ClippedAwayMm), Qt::white, 10));
        const QColor picture = AtMm(read, sample::PictureMm.topLeft() + QPointF(2, 2));
        EXPECT_TRUE(picture.red() > 200 && picture.blue() < 60);
        EXPECT_GT(InkShare(read, sample::TitleMm), 0.04);
        EXPECT_NEAR(InkShare(read, sample::TitleMm), InkShare(drawn, sample::TitleMm), 0.03);
        EXPECT_GT(InkShare(read, sample::LineMm), 0.8);
        EXPECT_GT(InkShare(read, sample::TurnedLabelMm), 0.04);
        EXPECT_NEAR(InkShare(read, sample::TurnedLabelMm), InkShare(drawn, sample::TurnedLabelMm), 0.04);
        EXPECT_EQ(InkShare(read, sample::BlankMm), 0.0);
        // The dotted line keeps its colour (this reader draws a wide pen's dots as a solid line).
        EXPECT_GT(RedShare(drawn, sample::DottedMm), 0.2);
        EXPECT_GT(RedShare(read, sample::DottedMm), 0.2);
    }
}

// A calculated room with six luminaires, whose report pages carry tables, pictures and
// colours.
ProjectDocument ReportProject()
{
    ProjectDocument doc;
    doc.ProjectData.ProjectName = "Sala de ensaio";
    doc.ProjectData.Designer = "Ana Reis";
    doc.ProjectData.Length = 10;
    doc.ProjectData.Width = 6;
    doc.ProjectData.Height = 3;
    doc.ProjectData.WorkPlaneHeight = 0.8f;
    doc.ProjectData.MaintenanceFactor = 1.25f;
    doc.ProjectData.Reflectance = {50, 50, 50, 50, 70, 20};
    doc.ProjectData.GridDivisions = {10, 6, 6, 3, 10, 6};
    doc.ReportPage.MeasureUnit = 1;
    doc.ReportPage.MarginTop = doc.ReportPage.MarginBottom = 20;
    doc.ReportPage.MarginLeft = doc.ReportPage.MarginRight = 15;
    auto ref = std::make_unique<TRefLuminaria>();
    ref->Data.Reference = "ALFA 2x36";
    ref->Data.LampKindCount = 1;
    ref->Data.LampCount[0] = 2;
    ref->Data.LampFlux[0] = 3350;
    ref->Data.LampPower[0] = 36;
    ref->Data.LampName[0] = "TL5 36W";
    ref->GammaCount = 19;
    ref->CPlaneCount = 24;
    for (auto& row : ref->Intensities)
        row.fill(200);
    doc.LuminaireRefs.push_back(std::move(ref));
    for (int i = 0; i < 6; ++i) {
        TObjectoLuminaria l;
        l.RefIndex = 0;
        l.X = 2.0f + 3.0f * float(i % 3);
        l.Y = i < 3 ? 1.5f : 4.5f;
        l.Z = 3;
        l.Number = i + 1;
        doc.AddLuminaire(l);
    }
    const Status done = CalculateIlluminances(doc.ProjectData, doc.Luminaires, CalculationOptions{});
    EXPECT_TRUE(done) << done.Message();
    return doc;
}

// One report page written both ways: the metafile as LibreOffice draws it against the
// PDF page as poppler draws it, with the tolerances of the test above. The presentation
// (tables, the room sketch, the logo) and the working plane's tone picture (colours,
// legend, statistics) are the pages compared.
TEST(EmfReader, ReportPageMetafileShowsWhatItsPdfPageShows)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (soffice.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or poppler (pdftoppm) is not installed";
    EnsureGuiApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProjectDocument doc = ReportProject();
    doc.ReportOptions.Sheets.fill(0);
    doc.ReportOptions.Sheets[1] = doc.ReportOptions.Sheets[16] = 1;
    TPrnRelatorio report;
    report.BindProject(doc);
    report.ComposeReport();
    ASSERT_EQ(report.PageCount(), 2);
    ASSERT_EQ(report.PageSizeMM(), sample::PageMm);
    ASSERT_TRUE(report.ExportPages(FormatPdf, dir.filePath("report.pdf"))) << report.LastError.toStdString();
    ASSERT_TRUE(report.ExportPages(FormatEmf, dir.filePath("report.emf"))) << report.LastError.toStdString();
    ASSERT_TRUE(ConvertToPng(soffice, dir, report.WrittenFiles));
    ASSERT_TRUE(RunProgram(pdftoppm, {"-png", "-r", "96", dir.filePath("report.pdf"), dir.filePath("pdf")}));

    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const QImage png(dir.filePath(QStringLiteral("report%1.png").arg(n, 3, 10, QChar('0'))));
        const QImage pdf(dir.filePath(QStringLiteral("pdf-%1.png").arg(n)));
        ASSERT_FALSE(png.isNull());
        ASSERT_FALSE(pdf.isNull());
        const QImage drawn = pdf.scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage read = Aligned(png, drawn);
        const CellAgreement cells = CompareCells(read, drawn);
        EXPECT_GT(cells.Inked, 100);
        EXPECT_GE(cells.Share(), 0.97) << cells.Agree << " of " << cells.Cells << " cells agree";
    }
}

} // namespace
} // namespace lumivar

// The metafile pages read back by a real reader: LibreOffice converts each page to PNG,
// and that picture must show what the page shows. The converter draws a file it cannot
// read as an empty page and still succeeds, so the pictures are compared, cell by cell,
// with the same page drawn by QPainter. Skipped where LibreOffice is not installed.

#include "render/GuiApplication.h"
#include "render/SamplePages.h"
#include "reports/PageFiles.h"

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

    QProcess convert;
    QStringList arguments{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                          "--headless",
                          "--convert-to",
                          "png",
                          "--outdir",
                          dir.path()};
    arguments += *written;
    convert.start(soffice, arguments);
    ASSERT_TRUE(convert.waitForFinished(240000)) << "LibreOffice did not finish";
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QImage png(dir.filePath(QStringLiteral("plan%1.png").arg(n, 3, 10, QChar('0'))));
        ASSERT_FALSE(png.isNull());
        EXPECT_NEAR(double(png.width()) / png.height(), 210.0 / 297.0, 0.01);
        const QImage drawn = RenderPageImage(pages[size_t(n - 1)], sample::PageMm, 96)
                                 .scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage read = Aligned(png, drawn);

        // Ink in the same 5 mm cells (a blank page agrees only where the page is blank).
        int cells = 0, agree = 0, inked = 0;
        for (double y = 0; y + 5 <= sample::PageMm.height(); y += 5)
            for (double x = 0; x + 5 <= sample::PageMm.width(); x += 5) {
                const QRectF cell(x, y, 5, 5);
                const bool a = InkShare(read, cell) > 0.02, b = InkShare(drawn, cell) > 0.02;
                ++cells;
                agree += a == b;
                inked += b;
            }
        EXPECT_GT(inked, 100);
        EXPECT_GE(double(agree) / cells, 0.97) << agree << " of " << cells << " cells agree";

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
    }
}

} // namespace
} // namespace lumivar

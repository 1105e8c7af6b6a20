// Pages written as picture files: the naming rules, the bitmaps' size and content, the
// metafile's record structure, and a failed export.

#include "reports/PageFiles.h"
#include "render/GuiApplication.h"
#include "render/SamplePages.h"
#include "reports/EmfDevice.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace lumivar {
namespace {

TEST(PageFileNames, ExtensionAndNumberingRules)
{
    struct Case {
        const char* chosen;
        PageFileFormat format;
        const char* saved; // what the save dialog's choice becomes
        const char* firstPage; // and the name of its first page
    };
    const Case cases[] = {
        {"plan", PageFileFormat::Emf, "plan.emf", "plan001.emf"},
        {"plan.emf", PageFileFormat::Emf, "plan.emf", "plan001.emf"},
        {"plan.JPG", PageFileFormat::Jpeg, "plan.JPG", "plan001.JPG"},
        {"report.pdf", PageFileFormat::Jpeg, "report.pdf.jpg", "report.pdf001.jpg"},
        {"plan.txt", PageFileFormat::Pdf, "plan.txt.pdf", "plan.txt001.pdf"},
        {"/a.b/plan", PageFileFormat::Bmp, "/a.b/plan.bmp", "/a.b/plan001.bmp"},
    };
    for (const Case& c : cases) {
        const QString saved = WithFormatExtension(QString::fromUtf8(c.chosen), c.format);
        EXPECT_EQ(saved.toStdString(), c.saved) << c.chosen;
        EXPECT_EQ(PageFileName(saved, 1, c.format).toStdString(), c.firstPage) << c.chosen;
    }
    // A name without extension takes the format's; numbers past 999 grow.
    EXPECT_EQ(PageFileName(QStringLiteral("/tmp/Lumivar Projecto"), 2, PageFileFormat::Bmp),
              QStringLiteral("/tmp/Lumivar Projecto002.bmp"));
    EXPECT_EQ(PageFileName(QStringLiteral("p.emf"), 1234, PageFileFormat::Emf), QStringLiteral("p1234.emf"));
}

QColor ColourAtMm(const QImage& image, QPointF mm, QSizeF pageMm)
{
    return image.pixelColor(int(mm.x() / pageMm.width() * image.width()),
                            int(mm.y() / pageMm.height() * image.height()));
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(PageFiles, BitmapsOnePerPageAtTheStatedResolution)
{
    EnsureGuiApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto pages = sample::Pages();
    for (PageFileFormat format : {PageFileFormat::Bmp, PageFileFormat::Jpeg}) {
        const QString chosen = dir.filePath(format == PageFileFormat::Jpeg ? "plan.JPG" : "plan");
        const auto written = ExportPages(pages, sample::PageMm, WithFormatExtension(chosen, format), format);
        ASSERT_TRUE(written.Ok()) << written.Message();
        const QString ext = format == PageFileFormat::Jpeg ? ".JPG" : ".bmp";
        ASSERT_EQ(written->size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(written->at(i), dir.filePath(QStringLiteral("plan%1%2").arg(i + 1, 3, 10, QChar('0')).arg(ext)));
            QImage image(written->at(i), format == PageFileFormat::Jpeg ? "JPG" : "BMP");
            ASSERT_FALSE(image.isNull()) << written->at(i).toStdString();
            EXPECT_EQ(image.size(), QSize(1240, 1754)); // A4 at 150 dpi
            EXPECT_TRUE(Near(ColourAtMm(image, sample::TriangleCentreMm, sample::PageMm), sample::Blue, 12));
            EXPECT_TRUE(Near(ColourAtMm(image, sample::EllipseMm.center(), sample::PageMm), sample::Green, 12));
            EXPECT_TRUE(Near(ColourAtMm(image, sample::BlankMm.center(), sample::PageMm), Qt::white, 6));
            EXPECT_TRUE(Near(ColourAtMm(image, sample::ClipMm.center(), sample::PageMm), sample::Orange, 12));
            EXPECT_TRUE(Near(ColourAtMm(image, sample::ClippedAwayMm, sample::PageMm), Qt::white, 6));
        }
    }
}

TEST(PageFiles, FailedExportSaysSoAndLeavesOldFilesAlone)
{
    EnsureGuiApplication();
    QTemporaryDir dir;
    const auto pages = sample::Pages(1);
    const auto missingFolder = ExportPages(pages, sample::PageMm, dir.filePath("none/plan.emf"), PageFileFormat::Emf);
    EXPECT_FALSE(missingFolder.Ok());
    EXPECT_NE(missingFolder.Message().find("none/plan001.emf"), std::string::npos);
    EXPECT_FALSE(ExportPages(pages, QSizeF(0, 297), dir.filePath("plan.emf"), PageFileFormat::Emf).Ok());
    EXPECT_FALSE(ExportPages(pages, sample::PageMm, dir.filePath("plan.pdf"), PageFileFormat::Pdf).Ok());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The records of a metafile, checked for a sound structure on the way.
struct EmfRecords {
    std::map<quint32, int> Count;
    std::vector<std::pair<quint32, QByteArray>> List;
};

quint32 U32(const QByteArray& b, qsizetype at)
{
    quint32 v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

EmfRecords ParseEmf(const QByteArray& data)
{
    EmfRecords records;
    EXPECT_GE(data.size(), 108);
    EXPECT_EQ(U32(data, 0), 1u); // header first
    EXPECT_EQ(U32(data, 40), 0x464D4520u); // " EMF"
    EXPECT_EQ(U32(data, 48), quint32(data.size()));
    const quint32 declaredRecords = U32(data, 52);
    const quint32 handles = U32(data, 56) & 0xFFFF;
    qsizetype at = 0;
    while (at + 8 <= data.size()) {
        const quint32 type = U32(data, at), size = U32(data, at + 4);
        EXPECT_TRUE(size >= 8 && size % 4 == 0 && at + size <= data.size()) << "record at " << at;
        if (size < 8 || at + qsizetype(size) > data.size())
            break;
        records.List.emplace_back(type, data.mid(at, size));
        ++records.Count[type];
        if (type >= 37 && type <= 40 && (U32(data, at + 8) & 0x80000000u) == 0) { // object records
            EXPECT_LT(U32(data, at + 8), handles);
        }
        at += size;
    }
    EXPECT_EQ(at, data.size());
    EXPECT_EQ(records.List.size(), declaredRecords);
    EXPECT_EQ(records.List.back().first, 14u); // EOF last
    return records;
}

TEST(PageFiles, MetafilePagesHoldEveryKindOfDrawing)
{
    EnsureGuiApplication();
    QTemporaryDir dir;
    const auto written = ExportPages(sample::Pages(), sample::PageMm, dir.filePath("plan.emf"), PageFileFormat::Emf);
    ASSERT_TRUE(written.Ok()) << written.Message();
    ASSERT_EQ(*written,
              QStringList({dir.filePath("plan001.emf"), dir.filePath("plan002.emf"), dir.filePath("plan003.emf")}));

    QFile file(written->at(1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The frame is the A4 page in hundredths of a millimetre.
    EXPECT_EQ(U32(data, 24), 0u);
    EXPECT_EQ(U32(data, 32), 20999u);
    EXPECT_EQ(U32(data, 36), 29699u);

    const EmfRecords emf = ParseEmf(data);
    for (quint32 type : {3u /*polygon*/, 4u /*polyline*/, 42u /*ellipse*/, 81u /*picture*/, 82u /*font*/, 84u /*text*/,
                         95u /*wide pen*/, 39u /*brush*/, 37u /*select*/, 40u /*delete*/})
        EXPECT_GT(emf.Count.count(type), 0u) << "record type " << type;

    // Shapes sit where the page put them, in hundredths of a millimetre.
    const auto boxOf = [&](quint32 wanted) {
        for (const auto& [type, r] : emf.List)
            if (type == wanted)
                return QRect(QPoint(int(U32(r, 8)), int(U32(r, 12))), QPoint(int(U32(r, 16)), int(U32(r, 20))));
        return QRect();
    };
    const auto hundredths = [](const QRectF& mm) {
        return QRect(QPoint(int(mm.left() * 100), int(mm.top() * 100)),
                     QPoint(int(mm.right() * 100), int(mm.bottom() * 100)));
    };
    EXPECT_EQ(boxOf(3), hundredths(sample::TriangleMm));
    EXPECT_EQ(boxOf(42), hundredths(sample::EllipseMm));
    EXPECT_EQ(boxOf(81), hundredths(sample::PictureMm));

    // The title in its bold font, about 10 mm high, and the label turned a quarter left.
    std::vector<std::pair<qint32, quint32>> fonts; // height, escapement
    QStringList texts;
    for (const auto& [type, r] : emf.List) {
        if (type == 82) {
            fonts.emplace_back(qint32(U32(r, 12)), U32(r, 20));
            EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(r.constData() + 40)),
                      QStringLiteral("Liberation Sans"));
        }
        if (type == 84) {
            const quint32 chars = U32(r, 44), offset = U32(r, 48);
            texts << QString::fromUtf16(reinterpret_cast<const char16_t*>(r.constData() + offset), chars);
        }
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Página 2")));
    EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("exploração")));
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_NEAR(fonts[0].first, -1000, 20);
    EXPECT_EQ(fonts[0].second, 0u);
    EXPECT_NEAR(fonts[1].first, -800, 20);
    EXPECT_EQ(fonts[1].second, 900u);
}

} // namespace
} // namespace lumivar

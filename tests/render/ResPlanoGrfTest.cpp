#include "views/ResPlanoGrf.h"

#include "calc/CalcFixtures.h"
#include "calc/Illuminance.h"
#include "render/GuiApplication.h"
#include "render/PageText.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <cmath>

namespace lumivar {
namespace {

using testing::Place;
using testing::TestRoom;
using testing::UniformReference;

struct Scene {
    TDadosProjecto Project = TestRoom();
    std::unique_ptr<TRefLuminaria> Ref = UniformReference(3000, 300);
    std::vector<TObjectoLuminaria> Luminaires;
    Scene()
    {
        Project.Results.DirectDone = Project.Results.IndirectDone = 1;
        TResultadoSuperficie& plane = Project.Results.Surfaces[WorkPlane];
        plane = {300, 100, 1, 1, 700, 5, 3, 50};
        Luminaires = {Place(*Ref, 3, 3, 2.9f), Place(*Ref, 7, 3, 2.9f)};
    }
};

QImage Render(TResPlanoGrf& view, QSize size = {600, 400})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.SetClientSize(size.width(), size.height());
    view.PaintOn(&painter);
    return image;
}

bool HasColour(const QImage& image, const QRect& box, QRgb colour)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

QRect CellBox(const TResPlanoGrf& view, int k, int i)
{
    const PlaneGridSetup& setup = view.Grid()->Setup();
    const int x = view.XToScreen(setup.CellX(k));
    const int y = view.YToScreen(setup.CellY(i));
    const int w = view.LenXToScreen(setup.CellW()) / 2 - 2;
    const int h = view.LenYToScreen(setup.CellH()) / 2 - 2;
    return QRect(QPoint(x - w, y - h), QPoint(x + w, y + h));
}

TEST(ResPlanoGrf, ValuesHighlightTheFirstMinimumMet)
{
    EnsureGuiApplication();
    Scene s;
    TResPlanoGrf view(TResPlanoGrf::ValuesMode);
    view.SetData(&s.Project, s.Luminaires, WorkPlane);
    // Indirect light only: every cell holds the same value, so the first cell met
    // (bottom row, first column) is both minimum and maximum, and the minimum wins.
    const PlaneStats stats = view.ComputeValues(1, 5, 4, false, false);
    EXPECT_EQ(stats.Minimum, 50);
    const QImage image = Render(view);
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_TRUE(HasColour(image, CellBox(view, 0, 0), blue));
    EXPECT_FALSE(HasColour(image, CellBox(view, 1, 0), blue));
    EXPECT_FALSE(HasColour(image, CellBox(view, 0, 1), blue));
    EXPECT_FALSE(HasColour(image, CellBox(view, 0, 0), qRgb(255, 0, 0)));
}

TEST(ResPlanoGrf, TonesLeaveTheMarginWhite)
{
    EnsureGuiApplication();
    Scene s;
    s.Project.Margin = 0.5f;
    TResPlanoGrf view(TResPlanoGrf::TonesMode);
    view.SetData(&s.Project, s.Luminaires, WorkPlane);
    view.ComputeTones(2, 90, 50, false, false);
    EXPECT_EQ(view.Area(), (GridArea{0.5f, 0.5f, 9, 5}));
    const QImage image = Render(view, {800, 520});
    const auto at = [&](float x, float y) { return image.pixel(view.XToScreen(x), view.YToScreen(y)); };
    EXPECT_EQ(at(0.25f, 3), qRgb(255, 255, 255)); // the band between wall and grid
    EXPECT_EQ(at(5, 0.25f), qRgb(255, 255, 255));
    const QRgb inside = at(3, 3); // under a luminaire: lit, on the green-to-white scale
    EXPECT_GT(qGreen(inside), 0);
    EXPECT_EQ(qRed(inside), qBlue(inside));
    EXPECT_NE(inside, qRgb(255, 255, 255));
    // Each grid point's colour is its value's tone.
    const ToneRgb expected = ToneColour(view.Scale(), view.Grid()->Value(45, 25));
    EXPECT_EQ(view.ToneImage().pixel(45, 50 - 1 - 25), qRgb(expected.R, expected.G, expected.B));
}

TEST(ResPlanoGrf, SectionsClampAndScaleTheLuxAxis)
{
    EnsureGuiApplication();
    Scene s;
    TResPlanoGrf view(TResPlanoGrf::SectionsMode);
    view.SetSectionData(&s.Project, s.Luminaires, 0);
    std::array<float, kSectionCount> positions{3, 0, 0, 0, 8};
    const PlaneStats stats = view.ComputeSections(positions);
    EXPECT_FLOAT_EQ(positions[4], 6); // beyond the width
    EXPECT_FLOAT_EQ(view.ExtentY(), float(1.25 * stats.Maximum));
    EXPECT_FLOAT_EQ(view.YStep(), CoarseStep(float(stats.Maximum)));
    EXPECT_FLOAT_EQ(view.World().Y1, view.ExtentY());
    // Both curves are drawn in their colours.
    const QImage image = Render(view, {600, 600});
    EXPECT_TRUE(HasColour(image, image.rect(), SectionColour(4).rgb()));
    EXPECT_TRUE(HasColour(image, image.rect(), qRgb(0, 0, 0)));
    EXPECT_FALSE(HasColour(image, image.rect(), qRgb(255, 0, 0)));
}

TEST(ResPlanoGrf, ValuesStayReadableOverLuminaireOutlines)
{
    EnsureGuiApplication();
    Scene s;
    // 3 m squares: their left edges run along x = 1.5 and 5.5, through cell centres
    // of a 10 x 6 grid, where the numbers are written.
    for (TObjectoLuminaria& l : s.Luminaires)
        l.SizeA = l.SizeB = 3;
    TResPlanoGrf view(TResPlanoGrf::ValuesMode);
    view.SetData(&s.Project, s.Luminaires, WorkPlane);
    view.ComputeValues(2, 10, 6, true, false);
    const QImage image = Render(view, {900, 560});
    const QRgb outline = qRgb(0, 0, 255);
    // The outline is drawn (between the numbers)...
    const int edge = view.XToScreen(1.5f);
    EXPECT_TRUE(HasColour(image, QRect(edge - 1, view.YToScreen(3.95f), 3, 4), outline));
    // ...but never across one: the digits of cells (1, 2) and (5, 3) sit on it.
    for (const auto& [k, i] : {std::pair{1, 2}, {5, 3}}) {
        const int x = view.XToScreen(view.Grid()->Setup().CellX(k));
        const int y = view.YToScreen(view.Grid()->Setup().CellY(i));
        EXPECT_FALSE(HasColour(image, QRect(x - 3, y - 4, 7, 9), outline)) << k << ", " << i;
    }
}

TEST(ResPlanoGrf, SectionColoursReadOnWhite)
{
    // WCAG contrast of each section colour against white paper: at least 3 to 1.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    for (int j = 0; j < kSectionCount; ++j)
        EXPECT_GE(1.05 / (luminance(SectionColour(j)) + 0.05), 3.0) << "section " << char('A' + j);
}

TEST(ResPlanoGrf, AxesCarryTheirUnits)
{
    EnsureGuiApplication();
    Scene s;
    const auto texts = [](TResPlanoGrf& view) {
        QPicture picture;
        QPainter painter(&picture);
        view.SetClientSize(600, 500);
        view.PaintOn(&painter);
        painter.end();
        return PageReader(picture).Strings();
    };
    TResPlanoGrf sections(TResPlanoGrf::SectionsMode);
    sections.SetSectionData(&s.Project, s.Luminaires, 0);
    std::array<float, kSectionCount> positions{3, 0, 0, 0, 0};
    sections.ComputeSections(positions);
    const QStringList onSections = texts(sections);
    EXPECT_TRUE(onSections.contains(QStringLiteral("lx"))) << onSections.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(onSections.contains(QStringLiteral("m"))) << onSections.join(QLatin1Char('|')).toStdString();
    TResPlanoGrf tones(TResPlanoGrf::TonesMode);
    tones.SetData(&s.Project, s.Luminaires, WallB);
    tones.ComputeTones(0, 20, 10, false, false);
    EXPECT_TRUE(texts(tones).contains(QStringLiteral("m")));
}

TEST(ResPlanoGrf, NothingWithoutDataOrPoints)
{
    EnsureGuiApplication();
    Scene s;
    TResPlanoGrf view(TResPlanoGrf::ValuesMode);
    EXPECT_EQ(view.PointValue(1, 1), -1);
    EXPECT_EQ(view.PrepareGrid(0, 10, 10, false, false), nullptr);
    view.SetData(&s.Project, s.Luminaires, WorkPlane);
    EXPECT_EQ(view.PrepareGrid(0, 0, 10, false, false), nullptr);
    EXPECT_NEAR(view.PointValue(3, 3), PointIlluminance(s.Project, s.Luminaires, WorkPlane, 3, 3), 1e-9);
}

} // namespace
} // namespace lumivar

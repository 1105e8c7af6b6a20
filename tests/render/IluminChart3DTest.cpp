// The 3D illuminance chart: where the box lands, isolux lines in their colours, and
// the surface's cells in depth order.

#include "views/IluminChart3D.h"
#include "render/GuiApplication.h"
#include "render/PageText.h"

#include "calc/CalcFixtures.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace lumivar {
namespace {

IlluminanceGrid3D GridOf(double length, double width, int nx, int ny, const std::function<double(double, double)>& f)
{
    IlluminanceGrid3D g;
    g.NX = nx, g.NY = ny, g.Length = length, g.Width = width;
    for (int m = 0; m <= nx; ++m) {
        g.Xs.push_back(m * length / nx);
    }
    for (int t = 0; t <= ny; ++t) {
        g.Ys.push_back(t * width / ny);
    }
    for (double x : g.Xs) {
        for (double y : g.Ys) {
            g.Values.push_back(f(x, y));
        }
    }
    const auto [lo, hi] = std::minmax_element(g.Values.begin(), g.Values.end());
    g.Minimum = *lo, g.Maximum = *hi;
    return g;
}

QImage Painted(const TIluminChart3D& chart, const QRectF& area)
{
    QImage image(area.toAlignedRect().size(), QImage::Format_RGB32);
    QPainter painter(&image);
    chart.Paint(painter, area);
    return image;
}

TEST(IluminChart3D, FlatIsoluxLinesLieOnThePlanInTheirColours)
{
    EnsureGuiApplication();
    TDadosProjecto project = testing::TestRoom(); // 10 m x 6 m: depth 60 %
    project.IsoluxView3D = {270, 15, 0, {}, 0, 0, 100, 0, 1, 1, {}};
    project.Isolux.AutoLines = 0;
    project.Isolux.LineCount = 2;
    project.Isolux.Levels = {400, 460};
    project.Isolux.Colours = {0x0000FF, 0xFF0000}; // red, blue
    project.Results.Surfaces[WorkPlane].Maximum = 500;
    TIluminChart3D chart;
    chart.SetData(&project, {});
    ASSERT_TRUE(chart.Prepare());
    EXPECT_EQ(chart.View().Camera.DepthPercent, 60);
    chart.SetGrid(GridOf(10, 6, 20, 12, [](double x, double y) { return 500 - 8 * std::hypot(x - 5, y - 3) * 5; }));
    chart.Build(false);
    ASSERT_TRUE(chart.View2D());

    // From above at zoom 100 the plan fills the plot's width, x to the right, y upwards.
    const QRectF area(0, 0, 600, 420);
    const QRectF plot = chart.PlotRect(area);
    const QPointF origin = chart.Project(chart.At(0, 0, 300), area);
    const QPointF far = chart.Project(chart.At(10, 6, 300), area);
    EXPECT_NEAR(origin.x(), plot.left(), 1e-6);
    EXPECT_NEAR(far.x(), plot.right(), 1e-6);
    EXPECT_NEAR(origin.y() - far.y(), plot.width() * 0.6, 1e-6);

    const QImage image = Painted(chart, area);
    ASSERT_EQ(chart.Levels().size(), 2u);
    for (const IsoluxLevel& level : chart.Levels()) {
        ASSERT_EQ(level.Paths.size(), 1u);
        EXPECT_TRUE(level.Paths[0].Closed);
        const QColor want = ColourOf(level.Colour);
        // A few vertices away from the label at the path's middle.
        for (std::size_t k : {std::size_t{0}, std::size_t{2}}) {
            const ContourPoint& p = level.Paths[0].Points[k];
            const QPoint at = chart.Project(chart.At(p.X, p.Y, 0), area).toPoint();
            const QColor got = image.pixelColor(at);
            EXPECT_GT(want == Qt::red ? got.red() - got.blue() : got.blue() - got.red(), 100)
                << level.Value << " at " << at.x() << "," << at.y();
        }
    }
}

TEST(IluminChart3D, NearerCellsCoverFartherOnes)
{
    EnsureGuiApplication();
    TIluminChart3D chart;
    // A low block at the front (green) before a tall one at the back (white).
    chart.SetGrid(GridOf(10, 10, 20, 20, [](double x, double y) {
        if (std::abs(x - 5) < 1 && std::abs(y - 3) < 1) {
            return 200.0;
        }
        return std::abs(x - 5) < 1 && std::abs(y - 7) < 1 ? 1000.0 : 0.0;
    }));
    chart.Build(true);
    chart.View().Camera.Rotation = 0;
    chart.View().Camera.Elevation = 350; // almost level, from the front
    chart.View().Camera.Zoom = 80;
    const QRectF area(0, 0, 500, 400);
    // Halfway up the low block's front face: that face, not the tall block behind it.
    const QPoint face = chart.Project(chart.At(5, 2.25, 100), area).toPoint();
    const QColor got = Painted(chart, area).pixelColor(face);
    EXPECT_GT(got.green(), 60) << face.x() << "," << face.y();
    EXPECT_LT(got.red(), 40) << face.x() << "," << face.y();
}

TEST(IluminChart3D, IsoluxLinesOverTheLuminairesAndAxesWithUnits)
{
    EnsureGuiApplication();
    TDadosProjecto project = testing::TestRoom();
    project.IsoluxView3D = {270, 15, 0, {}, 0, 0, 100, 0, 0, 1, {}};
    project.Isolux.AutoLines = 1;
    project.Isolux.LineCount = 5;
    project.Results.Surfaces[WorkPlane].Maximum = 500;
    const auto ref = testing::UniformReference();
    std::vector<TObjectoLuminaria> luminaires{testing::Place(*ref, 5, 3, 2.8f)};
    luminaires[0].SizeA = 1.2f;
    luminaires[0].SizeB = 0.6f;
    const IlluminanceGrid3D grid =
        GridOf(10, 6, 20, 12, [](double x, double y) { return 500 - 8 * std::hypot(x - 5, y - 3) * 5; });
    TIluminChart3D chart, bare;
    chart.SetData(&project, luminaires);
    bare.SetData(&project, {});
    for (TIluminChart3D* c : {&chart, &bare}) {
        ASSERT_TRUE(c->Prepare());
        c->SetGrid(grid);
        c->Build(false);
    }
    // The luminaire's outline is filled light grey under the lines.
    const QRectF area(0, 0, 600, 420);
    const QPoint inside = chart.Project(chart.At(5.3, 3.1, 0), area).toPoint();
    EXPECT_EQ(Painted(chart, area).pixelColor(inside), QColor(235, 235, 235));
    EXPECT_EQ(Painted(bare, area).pixelColor(inside), QColor(Qt::white));

    // Both plan axes end with their unit; the lux axis of the 3D view too.
    const auto texts = [&chart] {
        QPicture recorded;
        QPainter painter(&recorded);
        chart.Paint(painter, QRectF(0, 0, 600, 420));
        painter.end();
        return PageReader(recorded).Strings();
    };
    const QStringList flat = texts();
    EXPECT_EQ(flat.filter(QRegularExpression(QStringLiteral("^[0-9.]+ m$"))).size(), 2) << flat.join('|').toStdString();
    chart.Set2D(false);
    EXPECT_EQ(texts().filter(QRegularExpression(QStringLiteral("^[0-9.]+ lx$"))).size(), 1);
}

TEST(IluminChart3D, PlaneWithoutLightGivesAnEmptyChart)
{
    EnsureGuiApplication();
    TDadosProjecto project = testing::TestRoom();
    TIluminChart3D chart;
    chart.SetData(&project, {});
    ASSERT_TRUE(chart.Compute(30, 30));
    EXPECT_TRUE(chart.Grid().Empty());
    chart.Build(true);
    const QImage image = Painted(chart, QRectF(0, 0, 200, 150));
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white));
        }
    }
}

} // namespace
} // namespace lumivar

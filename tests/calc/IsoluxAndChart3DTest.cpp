// The isolux contouring, the 3D chart's grid and levels, and its camera rules.

#include "calc/Chart3DView.h"
#include "calc/Illuminance.h"
#include "calc/IlluminanceGrid3D.h"
#include "calc/IsoluxContours.h"

#include "calc/CalcFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace lumivar {
namespace {

struct SampledField {
    std::vector<double> Xs, Ys, Values;
    ContourGrid Grid() const { return {Xs, Ys, Values}; }
};

// Samples f on an uneven grid, so the tests do not lean on equal spacing.
SampledField Sample(const std::function<double(double, double)>& f, int nx, int ny)
{
    SampledField s;
    for (int i = 0; i < nx; ++i) {
        s.Xs.push_back(8.0 * i / (nx - 1) + (i > 0 && i + 1 < nx ? 0.13 * std::sin(i) : 0.0));
    }
    for (int j = 0; j < ny; ++j) {
        s.Ys.push_back(5.0 * j / (ny - 1) + (j > 0 && j + 1 < ny ? 0.09 * std::cos(j) : 0.0));
    }
    for (double x : s.Xs) {
        for (double y : s.Ys) {
            s.Values.push_back(f(x, y));
        }
    }
    return s;
}

TEST(IsoluxContours, VerticesLieOnTheirLevelWhereInterpolationIsExact)
{
    // Along every grid line a bilinear field is linear, so each crossing is exact; the
    // saddle in this one (at x = 4, y = 2.5) also exercises the ambiguous cells.
    const auto f = [](double x, double y) { return 300 + 10 * x - 6 * y + 8 * (x - 4) * (y - 2.5); };
    const SampledField field = Sample(f, 17, 11);
    int vertices = 0;
    for (double level : {200.0, 250.0, 300.0, 301.5, 420.0}) {
        const std::vector<ContourPath> paths = TraceContours(field.Grid(), level);
        ASSERT_FALSE(paths.empty()) << level;
        for (const ContourPath& path : paths) {
            for (const ContourPoint& p : path.Points) {
                EXPECT_NEAR(f(p.X, p.Y), level, 1e-9) << level;
                ++vertices;
            }
        }
    }
    EXPECT_GT(vertices, 30);
}

TEST(IsoluxContours, JoinsPiecesIntoClosedAndOpenPaths)
{
    const auto hill = [](double cx, double cy) {
        return [cx, cy](double x, double y) { return 100 - 10 * std::hypot(x - cx, y - cy); };
    };
    struct Case {
        const char* Name;
        std::function<double(double, double)> Field;
        double Level;
        int Closed, Open;
    };
    const Case cases[] = {
        {"a ring round a central hill", hill(4, 2.5), 80, 1, 0},
        {"a plane cut once across", [](double x, double y) { return 10 * x + 3 * y; }, 40, 0, 1},
        {"two separate hills", [hill](double x, double y) { return std::max(hill(2, 2.5)(x, y), hill(6, 2.5)(x, y)); },
         90, 2, 0},
        {"a hill in a corner, cut by two walls", hill(0, 0), 80, 0, 1},
        {"a level above everything", hill(4, 2.5), 200, 0, 0},
    };
    for (const Case& c : cases) {
        const SampledField field = Sample(c.Field, 33, 21);
        int closed = 0, open = 0;
        for (const ContourPath& path : TraceContours(field.Grid(), c.Level)) {
            ASSERT_GE(path.Points.size(), 2u) << c.Name;
            if (path.Closed) {
                ++closed;
            } else {
                ++open;
                // An open path runs from border to border.
                for (const ContourPoint& end : {path.Points.front(), path.Points.back()}) {
                    const bool onBorder = end.X == field.Xs.front() || end.X == field.Xs.back() ||
                                          end.Y == field.Ys.front() || end.Y == field.Ys.back();
                    EXPECT_TRUE(onBorder) << c.Name;
                }
            }
            // Consecutive points are neighbours: no jumps from a wrong join.
            for (std::size_t k = 1; k < path.Points.size(); ++k) {
                EXPECT_LT(std::hypot(path.Points[k].X - path.Points[k - 1].X, path.Points[k].Y - path.Points[k - 1].Y),
                          0.6)
                    << c.Name;
            }
        }
        EXPECT_EQ(closed, c.Closed) << c.Name;
        EXPECT_EQ(open, c.Open) << c.Name;
    }
    EXPECT_TRUE(TraceContours({}, 1).empty());
}

TEST(Chart3DGrid, ValuesLevelsAndDepth)
{
    TDadosProjecto room = testing::TestRoom();
    room.Results.Surfaces[WorkPlane].Indirect = 40;
    const auto ref = testing::UniformReference();
    const std::vector<TObjectoLuminaria> lums{testing::Place(*ref, 3, 2, 2.8f), testing::Place(*ref, 7, 4, 2.8f)};
    const Result<IlluminanceGrid3D> grid = ComputeIlluminanceGrid3D(room, lums, 10, 6);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->Values.size(), 11u * 7u);
    // Point (m, t) sits at x = m L / nX, y = t W / nY and includes the indirect part.
    for (const auto& [m, t] : {std::pair{0, 0}, {3, 2}, {10, 6}, {7, 1}}) {
        const double expected = PointIlluminance(room, lums, WorkPlane, t * 6.0 / 6, m * 10.0 / 10) + 40;
        EXPECT_NEAR(grid->At(m, t), expected, 1e-7 * expected) << m << "," << t;
    }

    // Counts out of range are limited, not allocated.
    const Result<IlluminanceGrid3D> limited = ComputeIlluminanceGrid3D(room, lums, 100000, -4);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->NX, 999);
    EXPECT_EQ(limited->NY, 1);
    EXPECT_EQ(limited->Values.size(), 1000u * 2u);

    TOpcoesIsolux options;
    options.AutoLines = 1;
    const std::vector<IsoluxLevel> automatic = IsoluxLevels(*grid, &options, 7);
    const std::vector<double> round = AutomaticLevels(grid->Minimum, grid->Maximum, 7);
    ASSERT_EQ(automatic.size(), round.size());
    for (std::size_t j = 0; j < round.size(); ++j) {
        EXPECT_EQ(automatic[j].Value, round[j]);
        EXPECT_EQ(automatic[j].Colour, LevelColour(int(j), int(round.size())));
    }
    EXPECT_FALSE(automatic[1].Paths.empty());

    // The chart's own statistics: its grid's extremes with their plan positions and mean.
    const PlaneStats stats = Grid3DStats(*grid);
    EXPECT_EQ(stats.Minimum, grid->Minimum);
    EXPECT_EQ(stats.Maximum, grid->Maximum);
    double sum = 0;
    for (double v : grid->Values)
        sum += v;
    // Here a point is a metre apart each way: its position names its indices.
    EXPECT_EQ(grid->At(int(stats.MinX), int(stats.MinY)), grid->Minimum);
    EXPECT_EQ(grid->At(int(stats.MaxX), int(stats.MaxY)), grid->Maximum);
    EXPECT_NEAR(stats.Average, sum / 77, 1e-9);

    options.AutoLines = 0;
    options.Levels[1] = 123;
    options.Colours[1] = 0x0000FF;
    const std::vector<IsoluxLevel> chosen = IsoluxLevels(*grid, &options, 40);
    ASSERT_EQ(chosen.size(), 10u);
    EXPECT_EQ(chosen[1].Value, 123);
    EXPECT_EQ(chosen[1].Colour, 0x0000FFu);

    // Depth of the box: the width over the length, never more than the full depth.
    EXPECT_EQ(DepthPercentFor(20, 10), 50);
    EXPECT_EQ(DepthPercentFor(10, 10), 100);
    EXPECT_EQ(DepthPercentFor(5, 10), 100);
    EXPECT_EQ(DepthPercentFor(3, 1), 33);
}

TEST(IsoluxLevels, RoundValuesOnOneToTwoToFiveSteps)
{
    struct Case {
        double Min, Max;
        int Count;
        std::vector<double> Automatic; // at most Count, spanning the range
        std::vector<double> Round; // exactly Count, from the lowest up
    };
    const Case cases[] = {
        // The odd levels the even division gave (218, 299, 383 ...) become round ones.
        {216.4, 800.2, 7, {300, 400, 500, 600, 700, 800}, {250, 300, 350, 400, 450, 500, 550}},
        {200, 500, 7, {250, 300, 350, 400, 450}, {220, 240, 260, 280, 300, 320, 340}},
        {200, 500, 3, {300, 400}, {250, 300, 350}},
        // Dim rooms get fractions of a lux, never a level outside the range.
        {0.31, 1.9, 4, {0.5, 1, 1.5}, {0.4, 0.6, 0.8, 1}},
        // A level on the minimum or the maximum would trace the extreme itself: left out.
        {100,
         600,
         10,
         {150, 200, 250, 300, 350, 400, 450, 500, 550},
         {120, 140, 160, 180, 200, 220, 240, 260, 280, 300}},
        // No range, no lines.
        {350, 350, 5, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<double> automatic = AutomaticLevels(c.Min, c.Max, c.Count);
        const std::vector<double> round = RoundLevels(c.Min, c.Max, c.Count);
        ASSERT_EQ(automatic.size(), c.Automatic.size()) << c.Min << ".." << c.Max << " / " << c.Count;
        for (std::size_t j = 0; j < automatic.size(); ++j)
            EXPECT_NEAR(automatic[j], c.Automatic[j], 1e-9) << c.Min << ".." << c.Max << " level " << j;
        ASSERT_EQ(round.size(), c.Round.size()) << c.Min << ".." << c.Max << " / " << c.Count;
        for (std::size_t j = 0; j < round.size(); ++j)
            EXPECT_NEAR(round[j], c.Round[j], 1e-9) << c.Min << ".." << c.Max << " level " << j;
    }
}

TEST(IsoluxLevels, RowsCompletedWithRoundLevels)
{
    // Six lines drawn for seven rows: the seventh is the first round level missing.
    EXPECT_EQ(CompleteLevels({300, 400, 500, 600, 700, 800}, 215.7, 801, 7),
              (std::vector<double>{250, 300, 400, 500, 600, 700, 800}));
    EXPECT_EQ(CompleteLevels({300, 400}, 215.7, 801, 2), (std::vector<double>{300, 400}));
}

TEST(IsoluxLevels, ColoursAreDarkEnoughForWhitePaper)
{
    // Relative luminance of every level colour well below white's, for 1 to 10 levels.
    for (int count = 1; count <= 10; ++count)
        for (int j = 0; j < count; ++j) {
            const std::uint32_t c = LevelColour(j, count);
            const double r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
            EXPECT_LT(0.2126 * r + 0.7152 * g + 0.0722 * b, 140) << j << " of " << count;
        }
    EXPECT_NE(LevelColour(0, 7), LevelColour(6, 7));
}

TEST(Chart3DCamera, FlatViewRestoresTheViewExactly)
{
    Chart3DView view;
    view.Camera.Rotation = 17;
    view.Camera.Elevation = 333;
    view.Camera.Zoom = 81;
    view.Camera.Tilt = 4;
    view.Stacked = true;
    const Chart3DCamera before = view.Camera;

    view.Set2D(true);
    EXPECT_TRUE(view.View2D());
    EXPECT_EQ(view.Camera.Rotation, 0);
    EXPECT_EQ(view.Camera.Elevation, 270);
    EXPECT_EQ(view.Camera.Zoom, 100);
    EXPECT_FALSE(view.Stacked);
    view.Set2D(true); // a second switch must not save the flat view over the 3D one

    // Saved while flat: the 3D view kept, with the flat switch on.
    const TVista3D saved = view.Saved({}, false);
    EXPECT_EQ(saved.Rotation, 17);
    EXPECT_EQ(saved.Elevation, 333);
    EXPECT_EQ(saved.Zoom, 81);
    EXPECT_EQ(saved.ShowLevels, 1);
    EXPECT_EQ(saved.View2D, 1);

    view.Set2D(false);
    EXPECT_EQ(view.Camera, before);
    EXPECT_TRUE(view.Stacked);

    // Loading that saved view gives the flat view again, and leaving it the same 3D view.
    Chart3DView loaded;
    loaded.Load(saved, false);
    EXPECT_TRUE(loaded.View2D());
    EXPECT_EQ(loaded.Camera.Elevation, 270);
    loaded.Set2D(false);
    EXPECT_EQ(loaded.Camera.Rotation, 17);
    EXPECT_EQ(loaded.Camera.Elevation, 333);
    EXPECT_EQ(loaded.Camera.Zoom, 81);
    EXPECT_TRUE(loaded.Stacked);
}

TEST(Chart3DCamera, MouseCommands)
{
    Chart3DView view;
    view.Camera.Rotation = 350;
    view.Camera.Elevation = 300;
    view.Camera.Orthogonal = true;
    // A quarter of the width to the right turns by rnd(22.5) = 22 and wraps past 360.
    view.Rotate(0, 0, 100, 0, 400, 300, true);
    EXPECT_EQ(view.Camera.Rotation, 12);
    EXPECT_FALSE(view.Camera.Orthogonal);
    // Without full rotation the angles stay in 270..360.
    view.Camera.Rotation = 250;
    view.Rotate(0, 0, -8, 0, 400, 300, false);
    EXPECT_EQ(view.Camera.Rotation, 270);
    view.Rotate(0, 0, 400, 0, 400, 300, false);
    EXPECT_EQ(view.Camera.Rotation, 360);

    // Small steps that round to nothing are not consumed, so a slow drag still turns.
    view.Camera.Rotation = 0;
    int x0 = 0;
    for (int x = 1; x <= 40; ++x) {
        if (view.Drag(TExCommand::ecRotate, x0, 0, x, 0, 400, 300, 380, 280, true).X) {
            x0 = x;
        }
    }
    EXPECT_GE(view.Camera.Rotation, 9); // 40 pixels of 400 are 9 degrees, less rounding
    EXPECT_LE(view.Camera.Rotation, 14);

    view.Camera.Zoom = 8;
    view.ZoomBy(0, 280, 100); // dragging down shrinks, never below 5
    EXPECT_EQ(view.Camera.Zoom, 5);
    view.ZoomBy(100, 0, 100);
    EXPECT_EQ(view.Camera.Zoom, 15);

    view.Move(10, 10, 25, 4);
    EXPECT_EQ(view.Camera.HorizOffset, 15);
    EXPECT_EQ(view.Camera.VertOffset, -6);

    view.DepthBy(0, 0, 30, 40, 300, 400); // 200 x 50 / 500
    EXPECT_EQ(view.Camera.DepthPercent, 20);
    view.DepthBy(0, 0, 0, 0, 300, 400);
    EXPECT_EQ(view.Camera.DepthPercent, 20);
}

} // namespace
} // namespace lumivar

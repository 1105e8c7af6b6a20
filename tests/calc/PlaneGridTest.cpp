#include "calc/PlaneGrid.h"
#include "calc/CalcFixtures.h"
#include "calc/Illuminance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

namespace lumivar {
namespace {

using testing::Place;
using testing::TestRoom;
using testing::UniformReference;

TEST(ToneColour, BlackThroughGreenToWhite)
{
    // A surface whose stored maximum plus indirect part is 423 lux.
    TResultadosCalculo results;
    results.Surfaces[WorkPlane].Maximum = 400;
    results.Surfaces[WorkPlane].Indirect = 23;
    const ToneScale scale = MakeToneScale(0, ToneMaximum(results, WorkPlane));
    struct Case {
        double Lux;
        ToneRgb Colour;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},
        {-5, {0, 0, 0}},
        {423, {210, 255, 210}}, // t = rnd(512 / 1.1) = 465
        {1.1 * 423, {255, 255, 255}}, // t = 512
        {5000, {255, 255, 255}},
        {423 * 1.1 * 255 / 512, {0, 255, 0}}, // t = 255: pure green
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToneColour(scale, c.Lux), c.Colour) << c.Lux << " lux";
}

TEST(ToneColour, TiesRoundToEvenAndDarkSurfacesStayBlack)
{
    const ToneScale scale{0, 512, 1};
    EXPECT_EQ(ToneColour(scale, 2.5).G, 2);
    EXPECT_EQ(ToneColour(scale, 3.5).G, 4);
    // A surface without light: both ends of the scale 0, every value black, no NaN.
    const ToneScale dark = MakeToneScale(0, 0);
    EXPECT_GT(dark.Step, 0);
    EXPECT_EQ(ToneColour(dark, 0), (ToneRgb{0, 0, 0}));
}

TEST(ViewGridArea, MarginAndWorkingArea)
{
    TDadosProjecto p = TestRoom();
    p.Margin = 0.5f;
    EXPECT_EQ(ViewGridArea(p, WorkPlane, false), (GridArea{0.5f, 0.5f, 9, 5}));
    // Walls and ceiling ignore the margin.
    EXPECT_EQ(ViewGridArea(p, WallB, false), (GridArea{0, 0, 10, 3}));
    EXPECT_EQ(ViewGridArea(p, Ceiling, false), (GridArea{0, 0, 10, 6}));
    // The working area only when the project has one and the view asks for it.
    p.WorkArea = 1;
    p.WorkAreaX1 = 2;
    p.WorkAreaY1 = 1;
    p.WorkAreaX2 = 5;
    p.WorkAreaY2 = 4;
    EXPECT_EQ(ViewGridArea(p, WorkPlane, true), (GridArea{2, 1, 3, 3}));
    EXPECT_EQ(ViewGridArea(p, WorkPlane, false), (GridArea{0.5f, 0.5f, 9, 5}));

    PlaneGridSetup setup;
    setup.PointsX = 9;
    setup.PointsY = 5;
    setup.Area = ViewGridArea(TestRoom(), WorkPlane, false);
    EXPECT_FLOAT_EQ(setup.CellX(0), 0.5f / 9 * 10); // whole room: first centre half a cell in
    setup.Area = {0.5f, 0.5f, 9, 5};
    EXPECT_FLOAT_EQ(setup.CellX(0), 1.0f);
    EXPECT_FLOAT_EQ(setup.CellY(0), 1.0f);
}

struct GridScene {
    TDadosProjecto Project = TestRoom();
    std::unique_ptr<TRefLuminaria> Ref = UniformReference(3000, 300);
    std::vector<TObjectoLuminaria> Luminaires;
    GridScene()
    {
        Project.Results.Surfaces[WallC].Indirect = 40;
        Project.Results.Surfaces[WorkPlane].Indirect = 60;
        // Off-centre, so that mirrored and unmirrored walls differ.
        Luminaires = {Place(*Ref, 2, 1.5f, 2.9f), Place(*Ref, 7.5f, 4, 2.9f)};
    }
};

TEST(PlaneGrid, ValuesAreThePointFunctionsWithWallsCAndDSeenFromInside)
{
    GridScene s;
    for (int surface : {int(WallC), int(WorkPlane)}) {
        PlaneGridSetup setup;
        setup.Surface = surface;
        setup.Kind = 2;
        setup.PointsX = 23;
        setup.PointsY = 7;
        setup.Area = ViewGridArea(s.Project, surface, false);
        PlaneGrid grid(s.Project, setup);
        ASSERT_TRUE(grid.Compute(s.Project, s.Luminaires).Ok());
        ASSERT_TRUE(grid.Complete());
        const float extentX = SurfaceExtentOf(s.Project, surface).X;
        const double indirect = s.Project.Results.Surfaces[std::size_t(surface)].Indirect;
        for (int i = 0; i < setup.PointsY; ++i)
            for (int k = 0; k < setup.PointsX; ++k) {
                const double b = surface == WallC ? extentX - setup.CellX(k) : setup.CellX(k);
                const double expected =
                    PointIlluminance(s.Project, s.Luminaires, surface, setup.CellY(i), b) + indirect;
                EXPECT_NEAR(grid.Value(k, i), expected, 1e-7 * expected) << surface << ' ' << k << ' ' << i;
            }
    }
    // On wall C the first column, near its left edge seen from inside, is computed at
    // the far end of the wall's own coordinate, nearer the luminaire at y = 4.
    PlaneGridSetup setup{WallC, 0, 30, 1, {0, 0, 6, 3}};
    PlaneGrid wall(s.Project, setup);
    ASSERT_TRUE(wall.Compute(s.Project, s.Luminaires).Ok());
    const double far = PointIlluminance(s.Project, s.Luminaires, WallC, setup.CellY(0), 6 - double(setup.CellX(0)));
    const double near = PointIlluminance(s.Project, s.Luminaires, WallC, setup.CellY(0), setup.CellX(0));
    EXPECT_NEAR(wall.Value(0, 0), far, 1e-7 * far);
    EXPECT_GT(std::abs(wall.Value(0, 0) - near), 1e-3 * far);
}

TEST(PlaneGrid, CancelKeepsTheColumnsDone)
{
    GridScene s;
    PlaneGridSetup setup{WorkPlane, 0, 50, 50, {0, 0, 10, 6}};
    PlaneGrid grid(s.Project, setup);
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(grid.Compute(s.Project, s.Luminaires, &cancel).Ok());
    EXPECT_EQ(grid.ColumnsDone(), 0);
    cancel = false;
    EXPECT_TRUE(grid.Compute(s.Project, s.Luminaires, &cancel).Ok());
    EXPECT_TRUE(grid.Complete());
}

TEST(GridStats, TheGridsOwnValuesWhateverTheStoredResults)
{
    GridScene s;
    // Stored results far outside the grid's values (another grid, another margin): a
    // view's numbers must not take them in, whatever the kind.
    s.Project.Results.Surfaces[WorkPlane] = {300, 1, 7, 7, 90000, 8, 8, 60};
    // Indirect light only: every value the same; the first point met (bottom row, first
    // column) holds both extremes.
    PlaneGridSetup setup{WorkPlane, 1, 4, 3, {0.5f, 0.5f, 9, 5}};
    PlaneGrid grid(s.Project, setup);
    ASSERT_TRUE(grid.Compute(s.Project, s.Luminaires).Ok());
    EXPECT_EQ(GridStats(grid, 4),
              (PlaneStats{60, setup.CellX(0), setup.CellY(0), 60, 60, setup.CellX(0), setup.CellY(0)}));

    for (int kind : {0, 2}) {
        PlaneGridSetup both{WorkPlane, kind, 10, 6, {0, 0, 10, 6}};
        PlaneGrid g2(s.Project, both);
        ASSERT_TRUE(g2.Compute(s.Project, s.Luminaires).Ok());
        // Half the columns (a picture stopped half way), then all of them.
        for (int columns : {5, 10}) {
            const PlaneStats st = GridStats(g2, columns);
            double low = 1e300, high = -1, sum = 0;
            std::pair<float, float> lowAt{}, highAt{};
            for (int i = 0; i < 6; ++i)
                for (int k = 0; k < columns; ++k) {
                    const double v = g2.Value(k, i);
                    sum += v;
                    if (v < low)
                        low = v, lowAt = {both.CellX(k), both.CellY(i)};
                    if (v > high)
                        high = v, highAt = {both.CellX(k), both.CellY(i)};
                }
            EXPECT_DOUBLE_EQ(st.Minimum, low) << kind << ' ' << columns;
            EXPECT_DOUBLE_EQ(st.Maximum, high) << kind << ' ' << columns;
            EXPECT_NEAR(st.Average, sum / (6 * columns), 1e-9) << kind << ' ' << columns;
            EXPECT_EQ(std::make_pair(st.MinX, st.MinY), lowAt);
            EXPECT_EQ(std::make_pair(st.MaxX, st.MaxY), highAt);
        }
    }
    EXPECT_EQ(GridStats(grid, 0), PlaneStats{});
}

TEST(SectionCurves, ClampWrittenBackAndStatistics)
{
    GridScene s;
    TResultadoSuperficie& stored = s.Project.Results.Surfaces[WorkPlane];
    stored.Minimum = 1; // stored results of another grid stay out of the curves' numbers
    stored.Maximum = 1e6;
    stored.Average = 50;
    std::array<float, kSectionCount> positions{3, 0, 9, 0, 6};
    const SectionCurves c = ComputeSectionCurves(s.Project, s.Luminaires, 0, positions);
    EXPECT_EQ(positions, (std::array<float, kSectionCount>{3, 0, 6, 0, 6})); // beyond the width: clamped
    EXPECT_TRUE(c.Curves[0].Present);
    EXPECT_FALSE(c.Curves[1].Present);
    EXPECT_FLOAT_EQ(c.Spacing, 10.0f / 49);
    EXPECT_FLOAT_EQ(c.Curves[0].Distance[49], 10);
    double low = 1e300, high = 0, sum = 0;
    for (int k = 0; k < kSectionSamples; ++k) {
        const double expected = PointIlluminance(s.Project, s.Luminaires, WorkPlane, 3, c.Curves[0].Distance[k]) + 60;
        EXPECT_NEAR(c.Curves[0].Lux[k], expected, 1e-7 * expected);
        low = std::min({low, c.Curves[0].Lux[k], c.Curves[2].Lux[k], c.Curves[4].Lux[k]});
        high = std::max({high, c.Curves[0].Lux[k], c.Curves[2].Lux[k], c.Curves[4].Lux[k]});
        sum += c.Curves[0].Lux[k] + c.Curves[2].Lux[k] + c.Curves[4].Lux[k];
    }
    EXPECT_DOUBLE_EQ(c.Stats.Minimum, low);
    EXPECT_DOUBLE_EQ(c.Stats.Maximum, high);
    EXPECT_NEAR(c.Stats.Average, sum / (3 * kSectionSamples), 1e-9);
    // The extremes' positions are plan coordinates on their section (y = 3 or 6 here).
    EXPECT_TRUE(c.Stats.MinY == 3 || c.Stats.MinY == 6);
    // Across the room: X fixed, clamped to the length.
    std::array<float, kSectionCount> across{0, 12, 0, 0, 0};
    const SectionCurves t = ComputeSectionCurves(s.Project, s.Luminaires, 1, across);
    EXPECT_FLOAT_EQ(across[1], 10);
    EXPECT_FLOAT_EQ(t.Length, 6);
    EXPECT_NEAR(t.Curves[1].Lux[10],
                PointIlluminance(s.Project, s.Luminaires, WorkPlane, t.Curves[1].Distance[10], 10) + 60, 1e-6);
}

} // namespace
} // namespace lumivar

#include "calc/CylindricalIlluminance.h"
#include "calc/CalcFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lumivar {
namespace {

using testing::Place;
using testing::TestRoom;
using testing::UniformReference;

constexpr double kPi = std::numbers::pi;

// A point source seen at gamma from straight down, h = dz tan(gamma) away horizontally:
// Ez = I(gamma) sin(gamma) / (pi d^2).
TEST(CylindricalIlluminance, PointSourceMatchesClosedForm)
{
    // A cosine distribution, I = 1000 cos(gamma) cd/klm below the horizon and none above,
    // 2000 lm, so the test reads the table in the direction of the point.
    auto ref = UniformReference(2000, 0);
    for (int row = 0; row < kGammaRows; ++row)
        ref->Intensities[std::size_t(row)].fill(row <= 18 ? 1000 * std::cos(row * 5 * kPi / 180) : 0);
    TDadosProjecto room = TestRoom();
    const TObjectoLuminaria lum = Place(*ref, 5, 3, 2.8f, 30);
    const double dz = 2.8 - 1.2;
    struct Case {
        double GammaDeg, Azimuth, MaintenanceFactor;
    };
    for (const Case& c :
         {Case{0, 0, 1}, Case{30, 0, 1}, Case{45, 1.1, 1}, Case{60, 2.5, 1}, Case{45, 4, 1.25}, Case{60, 0.3, 0.8}}) {
        SCOPED_TRACE(c.GammaDeg);
        room.MaintenanceFactor = float(c.MaintenanceFactor);
        const double gamma = c.GammaDeg * kPi / 180;
        const double h = dz * std::tan(gamma), d = std::hypot(h, dz);
        const double x = 5 + h * std::cos(c.Azimuth), y = 3 + h * std::sin(c.Azimuth);
        const double mf = c.MaintenanceFactor > 1 ? 1 / c.MaintenanceFactor : c.MaintenanceFactor;
        const double expected = mf * 2000 * std::cos(gamma) * std::sin(gamma) / (kPi * d * d);
        EXPECT_NEAR(DirectCylindricalIlluminance(room, std::span(&lum, 1), x, y, 1.2), expected, 1e-6 * (1 + expected));
    }
}

// Brute force: the midpoint sum of sin(theta) cos(beta) / r^2 over a fine grid.
double BruteForce(double d, double s1, double s2, double t1, double t2, bool horizontal)
{
    constexpr int n = 600;
    double sum = 0;
    const double ds = (s2 - s1) / n, dt = (t2 - t1) / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double s = s1 + (i + 0.5) * ds, t = t1 + (j + 0.5) * dt;
            const double r2 = d * d + s * s + t * t;
            const double horizontalPart = horizontal ? std::hypot(s, t) : std::hypot(d, s);
            sum += d * horizontalPart / (r2 * r2) * ds * dt;
        }
    return sum;
}

TEST(CylindricalIlluminance, RectangleIntegralAgreesWithBruteForce)
{
    struct Case {
        double D, S1, S2, T1, T2;
        bool Horizontal;
    };
    for (const Case& c :
         {Case{1.8, -3, 7, -2, 4, true}, Case{0.4, -5, 5, -3, 3, true}, Case{2, 0.5, 3, 1, 2, true},
          Case{1.5, -4, 6, -0.4, 1.8, false}, Case{0.3, -2, 2, -0.4, 1.8, false}, Case{3, 1, 5, 0.2, 1, false}}) {
        SCOPED_TRACE(c.D);
        const double expected = BruteForce(c.D, c.S1, c.S2, c.T1, c.T2, c.Horizontal);
        EXPECT_NEAR(RectangleSinOmega(c.D, c.S1, c.S2, c.T1, c.T2, c.Horizontal), expected, 2e-4 * expected);
    }
}

// Inside a closed box every direction is covered once: the six faces together give the
// whole sphere's integral of sin(theta), pi^2, wherever the point lies.
TEST(CylindricalIlluminance, ClosedBoxCoversTheSphere)
{
    const double l = 7, w = 4, h = 2.6;
    struct P {
        double X, Y, Z;
    };
    for (const P& p : {P{3.5, 2, 1.3}, P{0.2, 0.3, 0.1}, P{6.9, 3.95, 2.5}, P{1, 3, 2}}) {
        const double sum = RectangleSinOmega(h - p.Z, -p.X, l - p.X, -p.Y, w - p.Y, true) +
                           RectangleSinOmega(p.Z, -p.X, l - p.X, -p.Y, w - p.Y, true) +
                           RectangleSinOmega(p.X, -p.Y, w - p.Y, -p.Z, h - p.Z, false) +
                           RectangleSinOmega(l - p.X, -p.Y, w - p.Y, -p.Z, h - p.Z, false) +
                           RectangleSinOmega(p.Y, -p.X, l - p.X, -p.Z, h - p.Z, false) +
                           RectangleSinOmega(w - p.Y, -p.X, l - p.X, -p.Z, h - p.Z, false);
        EXPECT_NEAR(sum, kPi * kPi, 1e-6);
    }
}

// Surfaces all of luminance L around the point give Ez = pi L = rho E.
TEST(CylindricalIlluminance, UniformRoomReflectsRhoTimesE)
{
    TDadosProjecto room = TestRoom();
    room.Reflectance = {40, 40, 40, 40, 40, 40};
    EXPECT_EQ(ReflectedCylindricalIlluminance(room, 5, 3, 1.2), 0); // not calculated
    room.Results.DirectDone = 1;
    room.Results.IndirectDone = 1;
    for (auto& s : room.Results.Surfaces)
        s.Average = 200, s.Indirect = 100;
    EXPECT_NEAR(ReflectedCylindricalIlluminance(room, 5, 3, 1.2), 0.4 * 300, 1e-6);
    EXPECT_NEAR(ReflectedCylindricalIlluminance(room, 0.3, 5.5, 2.9), 0.4 * 300, 1e-6);
}

TEST(CylindricalIlluminance, GridOverAnAreaAndItsRefusals)
{
    auto ref = UniformReference(1000, 1000);
    TDadosProjecto room = TestRoom();
    const TObjectoLuminaria lum = Place(*ref, 5, 3, 2.8f);
    const GridArea area{4, 2, 2, 2};
    Result<CylindricalGrid> grid = ComputeCylindricalGrid(room, std::span(&lum, 1), area, 2, 2, 1.2);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->Values.size(), 4u);
    // The four points lie symmetrically about the luminaire: one value.
    for (double v : grid->Values)
        EXPECT_NEAR(v, grid->Values[0], 1e-9);
    const double h = std::hypot(0.5, 0.5), d = std::hypot(h, 1.6);
    EXPECT_NEAR(grid->Average, 1000 * h / (kPi * d * d * d), 1e-5); // the mounting height is a float
    EXPECT_EQ(grid->Minimum, grid->Maximum);

    EXPECT_FALSE(ComputeCylindricalGrid(room, std::span(&lum, 1), area, 2, 2, 0.5)); // below the working plane
    EXPECT_FALSE(ComputeCylindricalGrid(room, std::span(&lum, 1), area, 2, 2, 3.2)); // above the ceiling
    EXPECT_FALSE(ComputeCylindricalGrid(room, std::span(&lum, 1), area, 0, 2, 1.2));
}

// A grid computed once is found again, identical, for exactly its calculation and plan:
// the summary's check, the result view and the report read the worker's numbers.
TEST(CylindricalIlluminance, PublishedGridIsFoundOnlyForItsCalculationAndPlan)
{
    auto ref = UniformReference(3000, 500);
    TDadosProjecto room = TestRoom();
    room.Results.DirectDone = 1;
    room.Results.IndirectDone = 1;
    for (auto& s : room.Results.Surfaces)
        s.Average = 150, s.Indirect = 40;
    const std::vector<TObjectoLuminaria> lums{Place(*ref, 3, 2, 2.8f), Place(*ref, 7, 4, 2.8f, 30)};
    const CylindricalGridPlan plan{GridArea{0.5f, 0.5f, 9, 5}, 9, 5, 1.2};

    EXPECT_FALSE(FindCylindricalGrid(room, lums, plan));
    Result<CylindricalGridPtr> obtained = ObtainCylindricalGrid(room, lums, plan);
    ASSERT_TRUE(obtained);
    const Result<CylindricalGrid> direct = ComputeCylindricalGrid(room, lums, plan);
    ASSERT_TRUE(direct);
    EXPECT_EQ((*obtained)->Values, direct->Values); // bit for bit
    EXPECT_EQ((*obtained)->Average, direct->Average);
    EXPECT_EQ(FindCylindricalGrid(room, lums, plan), *obtained);
    EXPECT_EQ(*ObtainCylindricalGrid(room, lums, plan), *obtained); // not computed again

    // Another height, other divisions, other results or a moved luminaire: not found.
    CylindricalGridPlan standing = plan;
    standing.Height = 1.6;
    EXPECT_FALSE(FindCylindricalGrid(room, lums, standing));
    CylindricalGridPlan finer = plan;
    finer.PointsX = 10;
    EXPECT_FALSE(FindCylindricalGrid(room, lums, finer));
    TDadosProjecto recalculated = room;
    recalculated.Results.Surfaces[Ceiling].Indirect = 41;
    EXPECT_FALSE(FindCylindricalGrid(recalculated, lums, plan));
    std::vector<TObjectoLuminaria> moved = lums;
    moved[1].X += 0.1f;
    EXPECT_FALSE(FindCylindricalGrid(room, moved, plan));
    TDadosProjecto uncalculated = room;
    uncalculated.Results.DirectDone = 0;
    EXPECT_FALSE(FindCylindricalGrid(uncalculated, lums, plan));
}

// The progress hook hears of every row and may stop the grid; a stopped grid is not
// published.
TEST(CylindricalIlluminance, ProgressReportsRowsAndCancels)
{
    struct StopAfter : CalculationProgress {
        int Rows;
        std::vector<std::int64_t> Seen;
        explicit StopAfter(int rows) : Rows(rows) {}
        bool Report(std::int64_t done, std::int64_t total) override
        {
            EXPECT_EQ(total, 4);
            Seen.push_back(done);
            return done < Rows;
        }
    };
    auto ref = UniformReference(1000, 1000);
    TDadosProjecto room = TestRoom();
    room.Results.DirectDone = 1;
    const TObjectoLuminaria lum = Place(*ref, 5, 3, 2.8f);
    const CylindricalGridPlan plan{GridArea{1, 1, 8, 4}, 3, 4, 1.3};

    StopAfter whole(99);
    ASSERT_TRUE(ComputeCylindricalGrid(room, std::span(&lum, 1), plan, &whole));
    EXPECT_EQ(whole.Seen, (std::vector<std::int64_t>{1, 2, 3, 4}));

    StopAfter stopped(2);
    EXPECT_FALSE(ObtainCylindricalGrid(room, std::span(&lum, 1), plan, &stopped));
    EXPECT_EQ(stopped.Seen, (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(FindCylindricalGrid(room, std::span(&lum, 1), plan));
}

} // namespace
} // namespace lumivar

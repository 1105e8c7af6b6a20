// The analytical test cases of CIE 171:2006 "Test cases to assess the accuracy of
// lighting computer programs" that fit a rectangular room of diffuse surfaces, set up
// in our engine and compared with the report's published reference values.
//
// Source of the geometries and the reference values: the transcription of the report's
// cases and tables in the public repository jjathompson4/CyclesCIEtest
// (engine/cie171/test_cases.py, with docs/CIE/NOTES.md on the report's known errors),
// which reproduces them with a path tracer and compares them with the published
// validation reports of two commercial programs. The case numbers are the report's, as
// that source gives them. Case 5.7 (diffuse reflections with an internal obstruction),
// whose Table 19 those reports found wrong, needs an obstruction our rooms cannot hold
// and is not here.
//
// The validation reports judge a case passed within 5 % at each point (10 % overall);
// our engine computes these cases exactly or nearly so, so each test states a much
// tighter tolerance, set by the rounding of the published values.

#include "calc/CalcFixtures.h"
#include "calc/DirectCalculation.h"
#include "calc/GridEvaluator.h"
#include "calc/Illuminance.h"
#include "calc/PatchRadiosity.h"
#include "calc/RectangleFormFactors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace lumivar {
namespace {

using testing::Place;
using testing::TestRoom;
using testing::UniformReference;

constexpr double kPi = std::numbers::pi;

// A room of length x width x height with the working plane on the floor, no
// maintenance loss and every surface of the given reflectance (percent).
TDadosProjecto Room(float length, float width, float height, int reflectance = 0)
{
    TDadosProjecto room = TestRoom();
    room.Length = length;
    room.Width = width;
    room.Height = height;
    room.WorkPlaneHeight = 0;
    room.Reflectance.fill(std::uint8_t(reflectance));
    room.GridDivisions = {20, 20, 20, 20, 20, 20};
    return room;
}

// A reference whose intensity is I0 cos(gamma) below the horizontal and nothing above:
// a diffuse (Lambertian) point source of peak intensity I0 candela and flux pi I0.
std::unique_ptr<TRefLuminaria> LambertianSource(double peakCandela)
{
    auto ref = UniformReference(kPi * peakCandela, 0);
    for (int g = 0; g < kGammaRows; ++g) {
        const double gamma = 5.0 * g * kPi / 180;
        ref->Intensities[std::size_t(g)].fill(g <= 18 ? 1000 / kPi * std::cos(gamma) : 0.0);
    }
    return ref;
}

// An isotropic point source of the given flux (lm).
std::unique_ptr<TRefLuminaria> IsotropicSource(double flux)
{
    return UniformReference(flux, 1000 / (4 * kPi));
}

// Case 5.2, point light source with a diffuse distribution: I0 = 1000 cd, 3 m above the
// middle of a 4 m x 4 m plane; the report's Table 11 gives the illuminance at ten
// points (offsets from the middle, metres). The values agree with I0 cos^4(theta) / h^2
// within 0.03 %; our intensity table, read linearly between its 5 degree rows, adds at
// most 0.1 %.
TEST(Cie171TestCases, PointSourceLightsThePlaneAsTable11Gives)
{
    struct Point {
        const char* Name;
        double X, Y, Lux;
    };
    const Point points[] = {{"A", 0.0, 0.0, 111.11}, {"B", 0.5, 0.0, 105.21}, {"C", 1.0, 0.0, 90.02},
                            {"D", 1.5, 0.0, 71.11},  {"E", 0.5, 0.5, 99.73},  {"F", 1.0, 0.5, 85.64},
                            {"G", 1.5, 0.5, 68.06},  {"H", 1.0, 1.0, 74.36},  {"I", 1.5, 1.0, 59.98},
                            {"J", 1.5, 1.5, 49.39}};
    const TDadosProjecto plane = Room(4, 4, 3);
    const auto ref = LambertianSource(1000);
    // Turned, so that the points fall on C planes between the table's columns as well.
    for (const float angle : {0.0f, 30.0f}) {
        const std::vector<TObjectoLuminaria> source{Place(*ref, 2, 2, 3, angle)};
        std::vector<double> a, b;
        for (const Point& p : points) {
            a.push_back(2 + p.Y); // the working plane's A runs along the width (y), B along the length (x)
            b.push_back(2 + p.X);
        }
        std::vector<double> grid(a.size() * b.size());
        const GridRequest request{WorkPlane, a, b, grid};
        ASSERT_TRUE(GridEvaluator(plane, source).Evaluate(std::span<const GridRequest>(&request, 1)));
        for (std::size_t i = 0; i < std::size(points); ++i) {
            const Point& p = points[i];
            EXPECT_NEAR(PointIlluminance(plane, source, WorkPlane, a[i], b[i]), p.Lux, 0.002 * p.Lux)
                << p.Name << " at " << angle;
            EXPECT_NEAR(grid[i * a.size() + i], p.Lux, 0.002 * p.Lux) << p.Name << " at " << angle;
        }
    }
}

// Case 5.3, area light source with a diffuse distribution: a 1 m x 1 m emitter of
// luminance 1000 cd/m2 (I0 = 1000 cd) in the middle of the ceiling of a 4 m x 4 m x 3 m
// room of black surfaces. Table 12 gives the illuminance down the middle of a wall
// (A 0.25 m below the ceiling ... F 0.25 m above the floor) and across the floor (G ...
// J at 0.25 ... 1.75 m from that wall; K ... N mirror them). Set up twice: as a designer
// would model a luminous panel, 40 x 40 diffuse luminaires of I0 / 1600 each through the
// grid evaluator; and as the closed-form configuration factor of a diffuse rectangle,
// E = pi L F. Table 12 scatters by up to 0.25 % around the exact factors (its F and G),
// so the tolerance is 0.4 %.
TEST(Cie171TestCases, AreaSourceLightsWallAndFloorAsTable12Gives)
{
    const double luminance = 1000;
    struct Point {
        const char* Name;
        int Surface;
        double A, B, Lux;
    };
    // WallD is the wall at y = 0 (A its height, B along x); on the working plane A runs along y.
    const Point points[] = {
        {"A", WallD, 2.75, 2, 32.68},      {"B", WallD, 2.25, 2, 75.09},      {"C", WallD, 1.75, 2, 81.38},
        {"D", WallD, 1.25, 2, 69.12},      {"E", WallD, 0.75, 2, 53.41},      {"F", WallD, 0.25, 2, 39.90},
        {"G", WorkPlane, 0.25, 2, 61.27},  {"H", WorkPlane, 0.75, 2, 79.18},  {"I", WorkPlane, 1.25, 2, 95.52},
        {"J", WorkPlane, 1.75, 2, 105.89}, {"K", WorkPlane, 2.25, 2, 105.89}, {"L", WorkPlane, 2.75, 2, 95.52},
        {"M", WorkPlane, 3.25, 2, 79.18},  {"N", WorkPlane, 3.75, 2, 61.27}};

    const TDadosProjecto room = Room(4, 4, 3);
    const int n = 40;
    const auto element = LambertianSource(luminance / (n * n));
    std::vector<TObjectoLuminaria> panel;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            panel.push_back(Place(*element, float(1.5 + (i + 0.5) / n), float(1.5 + (j + 0.5) / n), 3));
    const GridEvaluator evaluator(room, panel);

    const AxisRectangle emitter{2, -1, 3.0, 1.5, 2.5, 1.5, 2.5};
    for (const Point& p : points) {
        double lux = 0;
        const GridRequest request{p.Surface, {&p.A, 1}, {&p.B, 1}, {&lux, 1}};
        ASSERT_TRUE(evaluator.Evaluate(std::span<const GridRequest>(&request, 1)));
        EXPECT_NEAR(lux, p.Lux, 0.004 * p.Lux) << p.Name << ", luminaires";

        const bool wall = p.Surface == WallD;
        const Vec3 position = wall ? Vec3{p.B, 0, p.A} : Vec3{p.B, p.A, 0};
        const Vec3 normal = wall ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
        EXPECT_NEAR(kPi * luminance * PointRectangleFormFactor(position, normal, emitter), p.Lux, 0.004 * p.Lux)
            << p.Name << ", configuration factor";
    }
}

// Case 5.4, luminous flux conservation: an isotropic source of 10,000 lm in a
// 4 m x 4 m x 3 m room of black surfaces; all of its flux lands on the surfaces. (Our
// source does not give the position of the lamp; here it is the room's centre.) The
// patch method integrates each surface's direct light over the whole surface; the
// six-surface method takes each grid's mean over its surface, a midpoint rule.
TEST(Cie171TestCases, AllOfTheSourcesFluxReachesTheSurfaces)
{
    TDadosProjecto room = Room(4, 4, 3);
    const auto ref = IsotropicSource(10000);
    const std::vector<TObjectoLuminaria> source{Place(*ref, 2, 2, 1.5f)};

    const Result<PatchRadiosity> patches = PatchRadiosity::Solve(room, source);
    ASSERT_TRUE(patches) << patches.Message();
    double patchFlux = 0;
    for (int s = 0; s < 6; ++s)
        patchFlux += patches->DirectFlux(s);
    EXPECT_NEAR(patchFlux, 10000, 10); // 0.1 %

    ASSERT_TRUE(DirectCalculation(room, source));
    double gridFlux = 0;
    for (int s = 0; s < 6; ++s)
        gridFlux += room.Results.Surfaces[std::size_t(s)].Average * patches->Area(s);
    EXPECT_NEAR(gridFlux, 10000, 20); // 0.2 % on 20 x 20 grids
}

// Case 5.6, light reflection over diffuse surfaces, scenario 2: a 4 m x 4 m surface S2 of
// reflectance 30 % under a uniform illuminance E_hz; Table 17 gives E / (E_hz rho) in
// percent (the configuration factor to S2) at points of a vertical plane standing on
// S2's edge (B ... F at 0.75 ... 2.75 m up its middle) and of a horizontal plane 3 m
// above S2 (G ... J at 0.25 ... 1.75 m from that edge; K ... N mirror them). Set up as a
// room whose floor is S2, with black walls and ceiling, solved by the patch method. The
// report lights S2 by the sun; here a source 3 km above the room stands in for it
// (uniform on the floor to a part in a million), through the floor patches' direct
// light, their radiosities and the reflected field at the points.
TEST(Cie171TestCases, LightReflectedByAFloorReachesWallAndCeilingAsTable17Gives)
{
    TDadosProjecto room = Room(4, 4, 3);
    room.Reflectance = {0, 0, 0, 0, 0, 30};
    const auto sun = IsotropicSource(1e11);
    const std::vector<TObjectoLuminaria> source{Place(*sun, 2, 2, 3000)};
    const Result<PatchRadiosity> r = PatchRadiosity::Solve(room, source);
    ASSERT_TRUE(r) << r.Message();
    const PatchSurface& floor = r->Surface(WorkPlane);
    const double eHz = r->PatchDirect(floor.First);
    ASSERT_GT(eHz, 100);
    for (int p = floor.First; p < floor.First + floor.Columns() * floor.Rows(); ++p)
        ASSERT_NEAR(r->PatchDirect(p), eHz, 1e-5 * eHz);

    struct Point {
        const char* Name;
        int Surface;
        double A, B, Percent;
    };
    // WallD is the wall at y = 0 (A its height, B along x); on the ceiling A runs along y.
    const Point points[] = {
        {"B", WallD, 0.75, 2, 35.901},  {"C", WallD, 1.25, 2, 27.992},  {"D", WallD, 1.75, 2, 21.639},
        {"E", WallD, 2.25, 2, 16.716},  {"F", WallD, 2.75, 2, 12.967},  {"G", Ceiling, 0.25, 2, 26.80},
        {"H", Ceiling, 0.75, 2, 30.94}, {"I", Ceiling, 1.25, 2, 33.98}, {"J", Ceiling, 1.75, 2, 35.57},
        {"K", Ceiling, 2.25, 2, 35.57}, {"L", Ceiling, 2.75, 2, 33.98}, {"M", Ceiling, 3.25, 2, 30.94},
        {"N", Ceiling, 3.75, 2, 26.80}};
    for (const Point& p : points) {
        const double percent = 100 * r->ReflectedAt(p.Surface, p.A, p.B) / (0.30 * eHz);
        EXPECT_NEAR(percent, p.Percent, 0.0005 * p.Percent) << p.Name;
    }
}

// Case 5.8, internal reflected component for diffuse surfaces: a 4 m cube (S_T = 96 m2)
// of one reflectance, an isotropic source of 10,000 lm at its centre. Table 20 gives the
// mean reflected illuminance, rho Phi / (S_T (1 - rho)) (the report's equation 16), to
// three figures. Both inter-reflection methods: the six-surface exchange (from the
// direct means of 20 x 20 grids) and the patch method (its area means); every surface
// the same, by symmetry.
TEST(Cie171TestCases, ReflectedLightInACubeIsAsTable20Gives)
{
    const auto ref = IsotropicSource(10000);
    const std::vector<TObjectoLuminaria> source{Place(*ref, 2, 2, 2)};
    const double table20[][2] = {{0.00, 0.00},  {0.05, 5.48},  {0.10, 11.6},  {0.20, 26.0},
                                 {0.30, 44.6},  {0.40, 69.4},  {0.50, 104.0}, {0.60, 156.0},
                                 {0.70, 243.0}, {0.80, 417.0}, {0.90, 937.0}, {0.95, 1979.0}};
    for (const auto& [rho, lux] : table20) {
        const double tolerance = 0.005 * lux + 1e-9; // the table's three figures
        TDadosProjecto cube = Room(4, 4, 4, int(std::lround(rho * 100)));

        const Result<PatchRadiosity> patches = PatchRadiosity::Solve(cube, source);
        ASSERT_TRUE(patches) << patches.Message();
        double reflected = 0;
        for (int s = 0; s < 6; ++s) {
            reflected += patches->MeanReflected(s) * patches->Area(s);
            EXPECT_NEAR(patches->MeanReflected(s), lux, tolerance) << "patches, rho " << rho << ", surface " << s;
        }
        EXPECT_NEAR(reflected / 96, lux, tolerance) << "patches, rho " << rho;

        ASSERT_TRUE(CalculateIlluminances(cube, source));
        for (int s = 0; s < 6; ++s)
            EXPECT_NEAR(cube.Results.Surfaces[std::size_t(s)].Indirect, lux, tolerance)
                << "six surfaces, rho " << rho << ", surface " << s;
    }
}

} // namespace
} // namespace lumivar

#include "calc/CylindricalIlluminance.h"

#include "calc/CalculationKey.h"
#include "calc/Illuminance.h"
#include "photometry/LuminaireTexts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <mutex>
#include <numbers>

namespace lumivar {

namespace {

constexpr double kPi = std::numbers::pi;

// 16-point Gauss-Legendre nodes and weights on [-1, 1] (positive half; symmetric).
constexpr std::array<double, 8> kNodes{0.0950125098376374, 0.2816035507792589, 0.4580167776572274, 0.6178762444026438,
                                       0.7554044083550030, 0.8656312023878318, 0.9445750230732326, 0.9894009349916499};
constexpr std::array<double, 8> kWeights{0.1894506104550685, 0.1826034150449236, 0.1691565193950025,
                                         0.1495959888165767, 0.1246289712555339, 0.0951585116824928,
                                         0.0622535239386479, 0.0271524594117541};

// The integral of f over [a, b], cut into `pieces` equal parts of 16 points each. The
// integrands below are smooth and bounded after their substitutions.
template <typename F> double Integrate(F f, double a, double b, int pieces = 4)
{
    double sum = 0;
    const double h = (b - a) / pieces;
    for (int p = 0; p < pieces; ++p) {
        const double mid = a + (p + 0.5) * h;
        const double half = h / 2;
        for (std::size_t i = 0; i < kNodes.size(); ++i)
            sum += kWeights[i] * half * (f(mid - half * kNodes[i]) + f(mid + half * kNodes[i]));
    }
    return sum;
}

// The integral of sin(theta) cos(beta) / r^2 over the rectangle [0, a] x [0, b] of a
// horizontal plane at distance d, with a corner at the foot of the perpendicular. In
// polar coordinates about the foot the integrand is d * rho^2 / (d^2 + rho^2)^2, whose
// integral from 0 to R is atan(R/d)/2 - d R / (2 (d^2 + R^2)); the angle is integrated
// numerically on the two sides of the diagonal.
double HorizontalQuadrant(double d, double a, double b)
{
    const auto radial = [d](double r) { return std::atan2(r, d) / 2 - d * r / (2 * (d * d + r * r)); };
    const double diagonal = std::atan2(b, a);
    const double nearSide = Integrate([&](double phi) { return radial(a / std::cos(phi)); }, 0, diagonal);
    const double farSide = Integrate([&](double phi) { return radial(b / std::sin(phi)); }, diagonal, kPi / 2);
    return nearSide + farSide;
}

// The same over [0, a] (horizontal) x [0, b] (height) of a vertical plane at distance d.
// With A^2 = d^2 + s^2 the integrand is d * A / (A^2 + t^2)^2, integrated in t in closed
// form; s = d tan(u) leaves a bounded integrand in u:
// b d sec(u) / (2 (d^2 sec^2(u) + b^2)) + atan(b cos(u) / d) / 2.
double VerticalQuadrant(double d, double a, double b)
{
    const auto inner = [d, b](double u) {
        const double sec = 1 / std::cos(u);
        return b * d * sec / (2 * (d * d * sec * sec + b * b)) + std::atan2(b * std::cos(u), d) / 2;
    };
    return Integrate(inner, 0, std::atan2(a, d));
}

double Quadrant(double d, double a, double b, bool horizontal)
{
    if (a == 0 || b == 0)
        return 0;
    const double sign = (a < 0) != (b < 0) ? -1 : 1;
    a = std::fabs(a), b = std::fabs(b);
    return sign * (horizontal ? HorizontalQuadrant(d, a, b) : VerticalQuadrant(d, a, b));
}

} // namespace

double DirectCylindricalIlluminance(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                    double x, double y, double z)
{
    double sum = 0;
    for (const TObjectoLuminaria& luminaire : luminaires) {
        if (luminaire.Ref == nullptr)
            continue;
        const double dx = x - luminaire.X;
        const double dy = y - luminaire.Y;
        const double dz = z - (double(luminaire.Z) - luminaire.Ref->Data.CentreOffset / 1000.0);
        const double horizontal = std::hypot(dx, dy);
        const double d = std::hypot(horizontal, dz);
        if (d < 1e-6)
            continue; // a point inside the light centre has no direction to it
        // I sin(theta) / (pi d^2), sin(theta) = horizontal / d.
        sum += LuminaireCandela(project, luminaire, x, y, z) * horizontal / (kPi * d * d * d);
    }
    return sum;
}

double RectangleSinOmega(double distance, double s1, double s2, double t1, double t2, bool horizontal)
{
    const double d = std::fabs(distance);
    if (!(d > 1e-9))
        return 0; // the point lies in the rectangle's plane: it sees the rectangle edge-on
    return Quadrant(d, s2, t2, horizontal) - Quadrant(d, s1, t2, horizontal) - Quadrant(d, s2, t1, horizontal) +
           Quadrant(d, s1, t1, horizontal);
}

double ReflectedCylindricalIlluminance(const TDadosProjecto& project, double x, double y, double z)
{
    const TResultadosCalculo& results = project.Results;
    if (!results.DirectDone)
        return 0;
    const double length = project.Length, width = project.Width;
    const double height = project.Height, plane = project.WorkPlaneHeight;
    struct Face {
        int Surface;
        int Reflectance; // index into Reflectance: walls A..D 0..3, ceiling 4, working plane 5
        double Distance, S1, S2, T1, T2;
        bool Horizontal;
    };
    const Face faces[] = {
        {Ceiling, 4, height - z, -x, length - x, -y, width - y, true},
        {WorkPlane, 5, z - plane, -x, length - x, -y, width - y, true},
        {WallA, 0, x, -y, width - y, plane - z, height - z, false},
        {WallB, 1, width - y, -x, length - x, plane - z, height - z, false},
        {WallC, 2, length - x, -y, width - y, plane - z, height - z, false},
        {WallD, 3, y, -x, length - x, plane - z, height - z, false},
    };
    double sum = 0;
    for (const Face& f : faces) {
        const TResultadoSuperficie& s = results.Surfaces[std::size_t(f.Surface)];
        const double rho = project.Reflectance[std::size_t(f.Reflectance)] / 100.0;
        // Luminance rho E / pi, and Ez = (1/pi) L * integral of sin(theta) d(omega).
        const double luminance = rho * (s.Average + (results.IndirectDone ? s.Indirect : 0)) / kPi;
        if (luminance > 0)
            sum += luminance / kPi * RectangleSinOmega(f.Distance, f.S1, f.S2, f.T1, f.T2, f.Horizontal);
    }
    return sum;
}

Result<CylindricalGrid> ComputeCylindricalGrid(const TDadosProjecto& project,
                                               std::span<const TObjectoLuminaria> luminaires,
                                               const CylindricalGridPlan& plan, CalculationProgress* progress)
{
    const double height = plan.Height;
    const GridArea& area = plan.Area;
    const int pointsX = plan.PointsX, pointsY = plan.PointsY;
    if (!(height > project.WorkPlaneHeight && height < project.Height))
        return Error{LV_TR("CylindricalIlluminance",
                           "a altura %1 m não fica entre o plano de trabalho e o tecto, onde há luz reflectida")
                         .Arg(FixedText(height, 2))};
    if (pointsX < 1 || pointsY < 1 || !(area.W > 0) || !(area.H > 0))
        return Error{LV_TR("CylindricalIlluminance", "grelha vazia")};
    CylindricalGrid grid;
    grid.Area = area;
    grid.PointsX = pointsX;
    grid.PointsY = pointsY;
    grid.Height = height;
    grid.Values.reserve(std::size_t(pointsX) * std::size_t(pointsY));
    double sum = 0;
    for (int i = 0; i < pointsY; ++i) {
        const double y = area.Y0 + (i + 0.5) * double(area.H) / pointsY;
        for (int k = 0; k < pointsX; ++k) {
            const double x = area.X0 + (k + 0.5) * double(area.W) / pointsX;
            const double value = DirectCylindricalIlluminance(project, luminaires, x, y, height) +
                                 ReflectedCylindricalIlluminance(project, x, y, height);
            grid.Values.push_back(value);
            sum += value;
        }
        if (progress != nullptr && !progress->Report(i + 1, pointsY))
            return Error{UiText("Calculation", kCalculationCancelled)};
    }
    grid.Average = sum / double(grid.Values.size());
    const auto [low, high] = std::minmax_element(grid.Values.begin(), grid.Values.end());
    grid.Minimum = *low;
    grid.Maximum = *high;
    return grid;
}

Result<CylindricalGrid> ComputeCylindricalGrid(const TDadosProjecto& project,
                                               std::span<const TObjectoLuminaria> luminaires, const GridArea& area,
                                               int pointsX, int pointsY, double height)
{
    return ComputeCylindricalGrid(project, luminaires, CylindricalGridPlan{area, pointsX, pointsY, height});
}

namespace {

std::vector<std::uint64_t> GridKey(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                   const CylindricalGridPlan& plan)
{
    std::vector<std::uint64_t> key = CalculationKey(project, luminaires);
    for (double v : {double(plan.Area.X0), double(plan.Area.Y0), double(plan.Area.W), double(plan.Area.H), plan.Height})
        key.push_back(std::bit_cast<std::uint64_t>(v));
    key.push_back(std::uint64_t(std::uint32_t(plan.PointsX)));
    key.push_back(std::uint64_t(std::uint32_t(plan.PointsY)));
    return key;
}

struct PublishedGrid {
    std::vector<std::uint64_t> Key;
    CylindricalGridPtr Grid;
};

// A few recent grids: one per open project, in practice.
constexpr std::size_t kPublishedLimit = 16;
std::mutex g_gridsMutex;
std::deque<PublishedGrid> g_grids;

} // namespace

void PublishCylindricalGrid(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                            CylindricalGridPtr grid)
{
    if (!grid)
        return;
    std::vector<std::uint64_t> key =
        GridKey(project, luminaires, {grid->Area, grid->PointsX, grid->PointsY, grid->Height});
    const std::lock_guard lock(g_gridsMutex);
    std::erase_if(g_grids, [&key](const PublishedGrid& p) { return p.Key == key; });
    g_grids.push_front({std::move(key), std::move(grid)});
    while (g_grids.size() > kPublishedLimit)
        g_grids.pop_back();
}

CylindricalGridPtr FindCylindricalGrid(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                       const CylindricalGridPlan& plan)
{
    if (!project.Results.DirectDone)
        return nullptr;
    const std::vector<std::uint64_t> key = GridKey(project, luminaires, plan);
    const std::lock_guard lock(g_gridsMutex);
    for (const PublishedGrid& p : g_grids)
        if (p.Key == key)
            return p.Grid;
    return nullptr;
}

Result<CylindricalGridPtr> ObtainCylindricalGrid(const TDadosProjecto& project,
                                                 std::span<const TObjectoLuminaria> luminaires,
                                                 const CylindricalGridPlan& plan, CalculationProgress* progress)
{
    if (CylindricalGridPtr found = FindCylindricalGrid(project, luminaires, plan))
        return found;
    Result<CylindricalGrid> grid = ComputeCylindricalGrid(project, luminaires, plan, progress);
    if (!grid)
        return Error{grid.Text()};
    auto shared = std::make_shared<const CylindricalGrid>(std::move(*grid));
    PublishCylindricalGrid(project, luminaires, shared);
    return CylindricalGridPtr(shared);
}

} // namespace lumivar

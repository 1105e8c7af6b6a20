#include "calc/DesignLayouts.h"

#include "calc/ArrayLayout.h"
#include "calc/LuminairePlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

namespace lumivar {

namespace {

// Heights closer than this to the working plane, or to the lowest height asked for,
// count as on it (metres).
constexpr double kHeightTolerance = 1e-6;
// A body with no stated size is taken as this long, so that a line of them stays finite.
constexpr double kSmallestBody = 0.1;
// Heights tried at most, however fine the step.
constexpr int kMostHeights = 100;

double Metres(std::int32_t millimetres)
{
    return millimetres / 1000.0;
}

// Length of the body along x and along y when turned by angle (0 or 90 degrees).
std::array<double, 2> BodyExtent(const TDadosLuminaria& data, double angle)
{
    double along = data.DiameterD > 0 ? Metres(data.DiameterD) : Metres(data.LengthC);
    double across = data.DiameterD > 0 ? Metres(data.DiameterD) : Metres(data.WidthL);
    along = std::max(along, kSmallestBody);
    across = std::max(across, kSmallestBody);
    if (std::fabs(angle - 90) < 1e-9)
        std::swap(along, across);
    return {along, across};
}

double Extent(const TDadosProjecto& project, bool alongX)
{
    if (project.WorkArea)
        return std::fabs(alongX ? double(project.WorkAreaX2) - project.WorkAreaX1
                                : double(project.WorkAreaY2) - project.WorkAreaY1);
    return alongX ? project.Length : project.Width;
}

} // namespace

std::vector<double> DesignHeights(const TDadosProjecto& project, double lowest, double step)
{
    const double ceiling = project.Height;
    std::vector<double> heights{ceiling};
    if (!(step > 0) || !(lowest < ceiling))
        return heights;
    for (int k = 1; k < kMostHeights; ++k) {
        const double h = ceiling - k * step;
        if (h < lowest - kHeightTolerance || h <= project.WorkPlaneHeight + kHeightTolerance)
            break;
        heights.push_back(h);
    }
    return heights;
}

int MostThatFit(double extent, double body, int stepFactor)
{
    if (!(extent > 0) || !(body > 0) || stepFactor < 1 || body > extent)
        return 0;
    // Unit u = extent / (stepFactor (n - 1) + 2) (ArraySpacing with the walls one unit
    // away): the spacing stepFactor u at least the body, the wall distance u at least
    // half of it.
    const double unit = body * std::max(1.0 / stepFactor, 0.5);
    const double n = std::floor((extent / unit - 2) / stepFactor + 1 + 1e-9);
    return int(std::clamp(n, 1.0, double(kMaxGroupLuminaires)));
}

bool QuarterTurnSymmetric(const TRefLuminaria& ref)
{
    const TDadosLuminaria& d = ref.Data;
    if (d.DiameterD <= 0 && d.LengthC != d.WidthL)
        return false;
    constexpr int quarter = kCPlanes / 4;
    for (const auto& row : ref.Intensities)
        for (int c = 0; c < kCPlanes; ++c)
            if (row[std::size_t(c)] != row[std::size_t((c + quarter) % kCPlanes)])
                return false;
    return true;
}

double UpwardFraction(const TRefLuminaria& ref)
{
    double up = 0, total = 0;
    for (int g = 0; g < kGammaRows; ++g) {
        const double weight = std::sin(g * 5 * std::numbers::pi / 180);
        double row = 0;
        for (double v : ref.Intensities[std::size_t(g)])
            row += std::max(v, 0.0);
        total += weight * row;
        if (g > kGammaRows / 2)
            up += weight * row;
    }
    return total > 0 ? up / total : 0;
}

void SetLayoutFigures(DesignLayout& layout, const TRefLuminaria& ref, const TDadosProjecto& project,
                      const DesignSearchOptions& options)
{
    TRefLuminaria counted = ref;
    counted.Quantity = layout.Count;
    layout.Investment = counted.Investment();
    layout.AnnualRunning = counted.AnnualEnergyCost() + counted.AnnualMaintenanceCost();
    layout.CostOverYears = layout.Investment + std::max(options.Years, 0) * layout.AnnualRunning;
    const double area = double(project.Length) * project.Width;
    layout.PowerDensity = area > 0 ? layout.Count * LuminairePower(ref) / area : 0;
    const double count = layout.Count;
    // A reference without any cost figure (one just read from a photometric file) is not
    // free: its cost is unknown, and it ranks after every priced one.
    counted.Quantity = 1;
    const bool priced = counted.Investment() != 0 || counted.AnnualEnergyCost() + counted.AnnualMaintenanceCost() != 0;
    const double cost = priced ? layout.CostOverYears : std::numeric_limits<double>::infinity();
    switch (options.Objective) {
    case DesignObjective::Cost:
        layout.Key = {cost, layout.PowerDensity, count};
        break;
    case DesignObjective::Power:
        layout.Key = {layout.PowerDensity, cost, count};
        break;
    case DesignObjective::Count:
        layout.Key = {count, cost, layout.PowerDensity};
        break;
    }
}

std::vector<DesignLayout> EnumerateLayouts(const TDadosProjecto& project, const DesignSearchOptions& options)
{
    std::vector<DesignLayout> layouts;
    const std::vector<double> heights = DesignHeights(project, options.LowestHeight, options.HeightStep);
    const double extentX = Extent(project, true), extentY = Extent(project, false);
    for (std::size_t c = 0; c < options.Candidates.size(); ++c) {
        const TRefLuminaria& ref = options.Candidates[c];
        const bool suspended = UpwardFraction(ref) > kSuspendedUpward;
        std::vector<double> angles{0};
        if (options.BothOrientations && !QuarterTurnSymmetric(ref))
            angles.push_back(90);
        for (double angle : angles) {
            const std::array<double, 2> body = BodyExtent(ref.Data, angle);
            const int mostCols = MostThatFit(extentX, body[0], options.StepFactor);
            const int mostRows = MostThatFit(extentY, body[1], options.StepFactor);
            for (double height : heights) {
                if (suspended && height >= project.Height - kHeightTolerance)
                    continue;
                for (int cols = 1; cols <= mostCols; ++cols)
                    for (int rows = 1; rows <= mostRows && GroupSizeOk(cols, rows); ++rows) {
                        DesignLayout layout;
                        layout.Candidate = int(c);
                        layout.Array.Cols = cols;
                        layout.Array.Rows = rows;
                        layout.Array.StepFactor = options.StepFactor;
                        layout.Array.Height = float(height);
                        layout.Array.Angle = float(angle);
                        layout.Count = cols * rows;
                        SetLayoutFigures(layout, ref, project, options);
                        layouts.push_back(layout);
                    }
            }
        }
    }
    const auto order = [](const DesignLayout& l) {
        return std::make_tuple(l.Key, l.Candidate, -l.Array.Height, l.Array.Angle, l.Array.Cols, l.Array.Rows);
    };
    std::stable_sort(layouts.begin(), layouts.end(),
                     [&](const DesignLayout& a, const DesignLayout& b) { return order(a) < order(b); });
    return layouts;
}

} // namespace lumivar

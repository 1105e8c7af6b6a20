#include "photometry/LuminousArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivar {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

} // namespace

double LuminousArea::BottomArea() const
{
    if (Diameter > 0)
        return std::numbers::pi / 4.0 * Diameter * Diameter;
    return std::max(Length, 0.0) * std::max(Width, 0.0);
}

double LuminousArea::ProjectedArea(double cDegrees, double gammaDegrees) const
{
    const double c = cDegrees * kDegree;
    const double g = gammaDegrees * kDegree;
    const double sinG = std::sin(g);
    double area = BottomArea() * std::max(std::cos(g), 0.0);
    if (Diameter > 0) {
        // A vertical cylinder shows its diameter times its height; the faces' mean height stands for it.
        const double height = (SideHeights[0] + SideHeights[1] + SideHeights[2] + SideHeights[3]) / 4.0;
        return area + Diameter * height * sinG;
    }
    // Outward normals of the four faces point to C0, C90, C180 and C270; the faces
    // across C0/C180 run along the length, those across C90/C270 along the width.
    const double towards[4] = {std::cos(c), std::sin(c), -std::cos(c), -std::sin(c)};
    const double extent[4] = {Length, Width, Length, Width};
    for (int i = 0; i < 4; ++i)
        area += extent[i] * SideHeights[static_cast<std::size_t>(i)] * sinG * std::max(towards[i], 0.0);
    return area;
}

LuminousArea LuminousAreaOf(const TDadosLuminaria& data)
{
    LuminousArea area;
    if (data.DiameterD > 0) {
        area.Diameter = data.DiameterD / 1000.0;
    } else {
        area.Length = std::max(data.LengthC, 0) / 1000.0;
        area.Width = std::max(data.WidthL, 0) / 1000.0;
    }
    return area;
}

} // namespace lumivar

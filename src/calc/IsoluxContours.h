#pragma once
// Lines of equal illuminance on a rectangular grid of values: marching squares, the
// pieces joined into paths. A crossing is found by linear interpolation along a cell
// edge, so a field that is linear along the grid lines (planar or bilinear) is
// contoured exactly at the vertices.

#include <span>
#include <vector>

namespace lumivar {

struct ContourPoint {
    double X = 0;
    double Y = 0;
};

struct ContourPath {
    std::vector<ContourPoint> Points; // a closed path does not repeat its first point
    bool Closed = false;
};

// The grid: the value at (Xs[i], Ys[j]) is Values[i * Ys.size() + j]; Xs and Ys rise.
struct ContourGrid {
    std::span<const double> Xs;
    std::span<const double> Ys;
    std::span<const double> Values;
};

// The paths where the grid's values equal level. A point counts as above the level
// when its value is at least the level; a cell whose corners alternate is split by the
// mean of its corners. Paths that reach the grid's border are open, the others closed.
// An empty or malformed grid gives no paths.
std::vector<ContourPath> TraceContours(const ContourGrid& grid, double level);

} // namespace lumivar

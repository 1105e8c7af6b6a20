#pragma once
// The data of the 3D illuminance chart and its isolux lines: the working plane's
// illuminance (direct + indirect) on an (nX + 1) x (nY + 1) grid reaching both walls,
// the statistics shown beside it, and the isolux levels with their lines.

#include "base/Result.h"
#include "calc/CalculationProgress.h"
#include "calc/IsoluxContours.h"
#include "calc/PlaneGrid.h"
#include "project/DadosProjecto.h"
#include "project/ObjectoLuminaria.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lumivar {

struct IlluminanceGrid3D {
    int NX = 0; // intervals along the length
    int NY = 0; // intervals along the width
    double Length = 0, Width = 0; // metres
    std::vector<double> Xs; // NX + 1 positions along the length, metres
    std::vector<double> Ys; // NY + 1 positions along the width
    std::vector<double> Values; // lux at (Xs[m], Ys[t]) in Values[m * (NY + 1) + t]
    double Minimum = 0, Maximum = 0; // of Values

    bool Empty() const { return Values.empty(); }
    double At(int m, int t) const
    {
        return Values[static_cast<std::size_t>(m) * Ys.size() + static_cast<std::size_t>(t)];
    }
    ContourGrid Contours() const { return {Xs, Ys, Values}; }
};

// The working plane's stored statistics with its uniform indirect part added to the
// minimum, average and maximum (positions as stored).
PlaneStats WorkPlaneStats(const TDadosProjecto& project);

// Evaluates the grid: point (m, t) at x = m Length / nX, y = t Width / nY, its value
// the direct illuminance of the working plane there plus the plane's Indirect. Counts
// are limited to 1..999, as the preferences allow (a hand-edited preference must not
// ask for billions of points). Fails when cancelled through the progress hook.
Result<IlluminanceGrid3D> ComputeIlluminanceGrid3D(const TDadosProjecto& project,
                                                   std::span<const TObjectoLuminaria> luminaires, int nX, int nY,
                                                   CalculationProgress* progress = nullptr);

struct IsoluxLevel {
    double Value = 0; // lux
    std::uint32_t Colour = 0; // 0x00BBGGRR
    std::vector<ContourPath> Paths;
};

// Statistics of the grid's own points: minimum and maximum with their positions
// (metres on the plan), the mean of all points.
PlaneStats Grid3DStats(const IlluminanceGrid3D& grid);

// Automatic isolux levels: round values a designer would draw, the multiples of a
// 1-2-5 step (1, 2, 5, 10, 20, 50 ... lux) strictly between minimum and maximum, with
// the finest such step that gives at most count of them. None when the range is empty.
std::vector<double> AutomaticLevels(double minimum, double maximum, int count);
// Exactly count round levels: the multiples of the coarsest 1-2-5 step of which count
// lie strictly between minimum and maximum, from the lowest up (the starting values
// of levels a user then edits). None when the range is empty.
std::vector<double> RoundLevels(double minimum, double maximum, int count);
// Levels for count rows of the isolux options: the given (drawn) levels, completed
// with round levels of the range not among them, from the lowest up, then sorted.
std::vector<double> CompleteLevels(std::vector<double> levels, double minimum, double maximum, int count);
// Colour (0x00BBGGRR) of automatic level j of count: dark blue for the lowest through
// green to dark red for the highest, each dark enough to read on white paper.
std::uint32_t LevelColour(int j, int count);

// The isolux levels with their lines. With automatic lines (or no options) the
// automatic levels with their colours; otherwise the options' first count levels and
// colours. count is limited to 1..10.
std::vector<IsoluxLevel> IsoluxLevels(const IlluminanceGrid3D& grid, const TOpcoesIsolux* options, int count);

} // namespace lumivar

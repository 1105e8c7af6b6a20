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

// The levels the contouring proposes for count lines between the grid's extremes:
// minimum + j (maximum - minimum) / count, the lowest raised by 2 lux so that it
// encloses the darkest spots instead of touching them.
std::vector<double> AutomaticLevels(double minimum, double maximum, int count);

// The isolux levels with their lines. With automatic lines (or no options) the
// proposed levels coloured by the tone scale; otherwise the options' levels and colours.
// count is limited to 1..10.
std::vector<IsoluxLevel> IsoluxLevels(const IlluminanceGrid3D& grid, const TOpcoesIsolux* options, int count,
                                      const ToneScale& tones);

} // namespace lumivar

#pragma once
// Cylindrical illuminance: the mean vertical illuminance at a point over all horizontal
// directions, Ez = (1/pi) * integral of L * sin(theta) d(omega) over the sphere, theta
// measured from the vertical (CIE S 017:2020, 17-21-084; EN 12665:2018, 3.2.27). Metres,
// room coordinates (x along Length, y along Width, z up), lux, maintained like every
// other value of the program.

#include "base/Result.h"
#include "calc/CalculationProgress.h"
#include "calc/PlaneGrid.h"
#include "project/DadosProjecto.h"
#include "project/ObjectoLuminaria.h"

#include <memory>
#include <span>
#include <vector>

namespace lumivar {

// Direct part at (x, y, z), exact from the intensities: a luminaire seen at distance d
// and at theta from the vertical gives I * sin(theta) / (pi * d^2). The vertical
// illuminance from a direction of azimuth alpha on a face of azimuth phi is
// E = I/d^2 * sin(theta) * max(0, cos(phi - alpha)), and the mean of max(0, cos) over
// all phi is 1/pi.
double DirectCylindricalIlluminance(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                    double x, double y, double z);

// The integral of sin(theta) d(omega) that an axis-aligned rectangle subtends at a
// point: the rectangle lies in a plane at perpendicular distance `distance` from the
// point, spans [s1, s2] x [t1, t2] about the foot of the perpendicular, and is either
// horizontal (above or below the point) or vertical with t the height. Steradians.
double RectangleSinOmega(double distance, double s1, double s2, double t1, double t2, bool horizontal);

// Reflected part at (x, y, z) from the six calculated surfaces, each a uniform diffuse
// emitter of luminance rho * E / pi, E its average illuminance with reflected light
// (Average + Indirect), the same uniform exchange the inter-reflection step assumes.
// Walls span the working plane to the ceiling, so the point must lie between them.
// 0 without direct results.
double ReflectedCylindricalIlluminance(const TDadosProjecto& project, double x, double y, double z);

// A grid of cylindrical illuminance at one height over an area of the plan: cell
// centres, as the working plane's grids, values row by row from y's low end.
struct CylindricalGrid {
    GridArea Area; // plan coordinates
    int PointsX = 0;
    int PointsY = 0;
    double Height = 0; // m above the floor
    std::vector<double> Values; // Values[i * PointsX + k], direct + reflected
    double Average = 0;
    double Minimum = 0;
    double Maximum = 0;
};

// Where a grid of cylindrical illuminance lies: cell centres over an area of the plan,
// at one height.
struct CylindricalGridPlan {
    GridArea Area; // plan coordinates
    int PointsX = 0;
    int PointsY = 0;
    double Height = 0; // m above the floor

    friend bool operator==(const CylindricalGridPlan&, const CylindricalGridPlan&) = default;
};

// Fails when the height does not lie above the working plane and below the ceiling
// (the surfaces that reflect light end there), the grid is empty, or the progress hook
// cancels (reported after each row of the grid).
Result<CylindricalGrid> ComputeCylindricalGrid(const TDadosProjecto& project,
                                               std::span<const TObjectoLuminaria> luminaires,
                                               const CylindricalGridPlan& plan,
                                               CalculationProgress* progress = nullptr);
Result<CylindricalGrid> ComputeCylindricalGrid(const TDadosProjecto& project,
                                               std::span<const TObjectoLuminaria> luminaires, const GridArea& area,
                                               int pointsX, int pointsY, double height);

// A computed grid is published under the calculation it belongs to (the room, the
// luminaires and the stored results) and its plan, so that whoever shows those results
// (the summary's check, the result view, the report) finds the same numbers again
// without computing them on its own thread. Safe from any thread.
using CylindricalGridPtr = std::shared_ptr<const CylindricalGrid>;
void PublishCylindricalGrid(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                            CylindricalGridPtr grid);
// The grid published for exactly this calculation and plan, or null.
CylindricalGridPtr FindCylindricalGrid(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                       const CylindricalGridPlan& plan);
// The published grid, else computed and published.
Result<CylindricalGridPtr> ObtainCylindricalGrid(const TDadosProjecto& project,
                                                 std::span<const TObjectoLuminaria> luminaires,
                                                 const CylindricalGridPlan& plan,
                                                 CalculationProgress* progress = nullptr);

} // namespace lumivar

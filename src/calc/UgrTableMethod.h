#pragma once
// The standard unified glare rating table of a luminaire by the tabular method of
// CIE 117:1995 in the form CIE 190:2010 gives it: an observer seated at the middle of
// one wall, eye at the reference plane, looking horizontally across a room of X x Y
// (in multiples of H, the luminaires' height above the eye), luminaires in a regular
// array of spacing SHR x H starting half a spacing from the walls. Nineteen rooms, five
// sets of reflectances, the luminaires seen crosswise (their length across the line of
// sight) and endwise.
//
//   UGR = 8 log10(0.25 / Lb * sum(L^2 omega / p^2))

#include "base/Result.h"
#include "photometry/LuminousArea.h"
#include "photometry/RefLuminaria.h"

#include <array>
#include <optional>

namespace lumivar {

struct UgrRoomSize {
    double X; // across the line of sight, in H
    double Y; // along it, in H
};

struct UgrReflectances {
    double Ceiling;
    double Walls;
    double Floor; // the reference plane at eye height
};

// The rows and the column groups of the table, in the order of a reference's UGRTable.
inline constexpr std::array<UgrRoomSize, kUgrRows> kUgrRooms{{{2, 2},
                                                              {2, 3},
                                                              {2, 4},
                                                              {2, 6},
                                                              {2, 8},
                                                              {2, 12},
                                                              {4, 2},
                                                              {4, 3},
                                                              {4, 4},
                                                              {4, 6},
                                                              {4, 8},
                                                              {4, 12},
                                                              {8, 4},
                                                              {8, 6},
                                                              {8, 8},
                                                              {8, 12},
                                                              {12, 4},
                                                              {12, 6},
                                                              {12, 8}}};
inline constexpr std::array<UgrReflectances, 5> kUgrReflectanceSets{
    {{0.7, 0.5, 0.2}, {0.7, 0.3, 0.2}, {0.5, 0.5, 0.2}, {0.5, 0.3, 0.2}, {0.3, 0.3, 0.2}}};

struct UgrTableOptions {
    double Shr = 0.25; // spacing over H: 0.25 as makers publish, 1.0 as CIE 190 presents
    bool LampFlux = false; // false: for 1000 lm of lamp flux; true: for the luminaire's own lamps
};

using UgrColumnValues = std::array<std::optional<double>, 5>; // no value where nothing is in view

struct UgrTableResult {
    double Shr = 0;
    double FluxBasis = 0; // lamp lumens per luminaire the values are for
    std::array<UgrColumnValues, kUgrRows> Crosswise{};
    std::array<UgrColumnValues, kUgrRows> Endwise{};

    // The values in a reference's 19 x 10 layout (crosswise then endwise); 0 where undefined.
    UgrTable AsReferenceTable() const;
};

// The parts of the background luminance's flux transfer, exposed for checking.
// Transfer factors of a room (CIE 190): the indirect flux that reaches the walls per
// unit of flux first falling on the floor (FW), on the walls (WW - 1) or on the ceiling (CW).
struct UgrTransferFactors {
    double FloorToWalls;
    double WallsToWalls;
    double CeilingToWalls;
};
UgrTransferFactors TransferFactors(const UgrRoomSize& room, const UgrReflectances& reflectances);

// How the luminaire's flux first falls on a room of the table (CIE 190:2010, eqs. 9 to
// 12), as fractions of the lamp flux: directly on the floor (F_DF, from the zonal fluxes
// through the room's factors of CIE 190's Table 4), on the walls (F_DW, the rest of the
// downward flux) and on the ceiling (F_DC, the upward flux). The zonal fluxes are scaled
// to the light output ratio when efficiencyPercent is positive.
struct UgrFluxFractions {
    double Floor = 0;
    double Walls = 0;
    double Ceiling = 0;
};
UgrFluxFractions FirstFluxFractions(const IntensityTable& intensities, double efficiencyPercent,
                                    const UgrRoomSize& room);

// The background luminance (cd/m2) of a room of the table whose luminaires, of 1000 lm of
// lamp flux each, stand at spacing shr x H: Lb = E_WID / pi, E_WID = B F_UWID,
// B = N 1000 lm / A_W (CIE 190:2010, eqs. 7 and 8).
double UgrBackgroundLuminance(const UgrFluxFractions& first, const UgrRoomSize& room,
                              const UgrReflectances& reflectances, double shr);

// Guth's position index for a luminaire at height h above the line of sight, r ahead
// along it and t to the side, given as h / r and t / r: CIE 117's table, interpolated
// bilinearly; 0 outside it.
double GuthPositionIndex(double hOverR, double tOverR);
// Whether CIE 117's position index table covers that position; luminaires outside it
// are left out of the sum.
bool InPositionIndexTable(double hOverR, double tOverR);

// The table for an intensity table in cd per 1000 lm of lamp flux and a luminous area.
// data gives the lamp flux (LampFlux option) and the light output ratio. Fails, with a
// sentence saying why, for a luminaire without luminous area, without downward light,
// or without lamp flux when the lamps' own flux is asked for.
Result<UgrTableResult> ComputeUgrTable(const IntensityTable& intensities, const LuminousArea& area,
                                       const TDadosLuminaria& data, const UgrTableOptions& options = {});
// The same for a reference, with its luminous area (LuminousAreaOrSize).
Result<UgrTableResult> ComputeUgrTable(const TRefLuminaria& reference, const UgrTableOptions& options = {});

} // namespace lumivar

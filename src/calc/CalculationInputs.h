#pragma once
// The checks a project passes before the illuminance calculation runs, so that no
// result is computed from a room or a factor that makes no sense (and no NaN or
// infinity reaches the stored results).

#include "base/Result.h"
#include "project/DadosProjecto.h"
#include "project/ObjectoLuminaria.h"

#include <span>
#include <vector>

namespace lumivar {

// Room extents, working plane below the ceiling, margin leaving a working area.
Status CheckRoom(const TDadosProjecto& project);

// Reflectances 0..100 %.
Status CheckReflectances(const TDadosProjecto& project);

// Where a luminaire's mounting height Z lies against the room's height. A luminaire
// belongs above the working plane, which the calculation lights, and not above the
// ceiling; one mounted on the ceiling has Z equal to the room's height. Heights are
// compared to half a millimetre, below what the data page shows.
enum class MountingHeight { Inside, AboveCeiling, NotAbovePlane };
MountingHeight LuminaireMountingHeight(const TDadosProjecto& project, const TObjectoLuminaria& luminaire);
// The indices of the luminaires whose mounting height is not Inside.
std::vector<std::size_t> LuminairesOutsideHeight(const TDadosProjecto& project,
                                                 std::span<const TObjectoLuminaria> luminaires);
// How a luminaire is named to the user: its number on the plan and its reference,
// "3 (REF 236)"; index is its place in the list, standing in for a missing number.
std::string LuminaireLabel(const TObjectoLuminaria& luminaire, std::size_t index);

// Everything the direct calculation reads: the room, the grid divisions, the
// maintenance factor and every placed luminaire (finite position and angle, a
// mounting height inside the room's height, a reference with finite flux and
// intensities).
Status CheckCalculationInputs(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires);

} // namespace lumivar

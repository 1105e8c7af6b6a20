#pragma once
// The inputs and stored results of a calculation, bit for bit: what a result derived
// from them (the solved patch field, a cylindrical grid) is filed under, so that it is
// found again only for exactly the calculation it belongs to.

#include "project/DadosProjecto.h"
#include "project/ObjectoLuminaria.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lumivar {

std::vector<std::uint64_t> CalculationKey(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires);

} // namespace lumivar

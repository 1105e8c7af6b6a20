#include "calc/CalculationKey.h"

#include "photometry/RefLuminaria.h"

#include <bit>

namespace lumivar {

std::vector<std::uint64_t> CalculationKey(const TDadosProjecto& p, std::span<const TObjectoLuminaria> luminaires)
{
    std::vector<std::uint64_t> key;
    auto put = [&key](double v) { key.push_back(std::bit_cast<std::uint64_t>(v)); };
    for (double v : {double(p.Length), double(p.Width), double(p.Height), double(p.WorkPlaneHeight),
                     double(p.MaintenanceFactor), double(p.Margin)}) {
        put(v);
    }
    for (auto r : p.Reflectance) {
        key.push_back(r);
    }
    for (auto d : p.GridDivisions) {
        key.push_back(d);
    }
    for (const TResultadoSuperficie& s : p.Results.Surfaces) {
        for (double v : {s.Average, s.Minimum, s.Maximum, s.Indirect}) {
            put(v);
        }
    }
    key.push_back(p.Results.DirectDone);
    key.push_back(p.Results.IndirectDone);
    for (const TObjectoLuminaria& l : luminaires) {
        for (double v : {double(l.X), double(l.Y), double(l.Z), double(l.Angle)}) {
            put(v);
        }
        key.push_back(std::uint64_t(std::uint32_t(l.RefIndex)));
        key.push_back(std::uint64_t(reinterpret_cast<std::uintptr_t>(l.Ref)));
        put(l.Ref != nullptr ? TotalFlux(l.Ref->Data) : 0.0);
    }
    return key;
}

} // namespace lumivar

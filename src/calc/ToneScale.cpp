#include "calc/ToneScale.h"

#include <algorithm>
#include <cmath>

namespace lumivar {

ToneScale MakeToneScale(double minimum, double maximum)
{
    ToneScale scale{minimum, maximum, (maximum - minimum) / 512.0};
    if (scale.Step == 0) {
        scale.Step = (1.1 * maximum - 0.9 * minimum) / 512.0;
    } else if (scale.Step < 0.001) {
        scale.Step *= 10.0;
    }
    return scale;
}

std::uint32_t ToneColour(const ToneScale& scale, double value)
{
    if (scale.Step == 0 || !std::isfinite(value)) {
        return 0;
    }
    const double steps = std::nearbyint((value - scale.Min) / scale.Step); // ties to even
    if (!(steps >= 0)) {
        return 0;
    }
    if (steps <= 255) {
        return static_cast<std::uint32_t>(steps) << 8;
    }
    const auto grey = static_cast<std::uint32_t>(std::min(steps - 255.0, 255.0));
    return grey | (255u << 8) | (grey << 16);
}

double ToneMaximum(const TDadosProjecto& project, int surface)
{
    if (surface < 0 || surface > 5) {
        return 0;
    }
    const TResultadoSuperficie& s = project.Results.Surfaces[static_cast<std::size_t>(surface)];
    return 1.1 * (s.Maximum + s.Indirect);
}

} // namespace lumivar

#pragma once
// The tone scale of the result pictures: black through pure green to white in 512
// steps. A surface's scale runs from 0 to 1.1 x (maximum + indirect), so the brightest
// computed point shows light green and only values above the stored maximum reach white.

#include "project/DadosProjecto.h"

#include <cstdint>

namespace lumivar {

struct ToneScale {
    double Min = 0;
    double Max = 0;
    double Step = 1;
};

// The scale from minimum to maximum: (max - min) / 512 per step; an empty range takes
// (1.1 max - 0.9 min) / 512, a step below 0.001 is made ten times larger.
ToneScale MakeToneScale(double minimum, double maximum);

// The colour of a value as 0x00BBGGRR: t = rnd((v - Min) / Step), ties to even;
// t < 0 black, 0..255 green t, above that red = blue = min(t - 255, 255) on full green.
std::uint32_t ToneColour(const ToneScale& scale, double value);

// 1.1 x (Maximum + Indirect) of a surface's stored results (0..5; others give 0).
double ToneMaximum(const TDadosProjecto& project, int surface);

} // namespace lumivar

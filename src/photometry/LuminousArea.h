#pragma once
// The luminous area of a luminaire: the light-emitting bottom face (a rectangle or a
// disc) and the luminous side faces, in metres. The glare rating looks at it: a
// luminaire's luminance towards an eye is its intensity over the area it shows there.
// Axes as the intensity table's: the length runs along C90-C270, the width along C0-C180.

#include "photometry/DadosLuminaria.h"

#include <array>

namespace lumivar {

struct LuminousArea {
    double Length = 0; // along C90-C270
    double Width = 0; // along C0-C180; 0 for a round area
    double Diameter = 0; // round areas only
    std::array<double, 4> SideHeights{}; // luminous height of the faces turned to C0, C90, C180, C270

    double BottomArea() const;
    // The area seen from a direction below the luminaire at plane c and angle gamma from
    // straight down (degrees): the bottom face foreshortened by cos gamma plus the side
    // faces turned towards the eye, foreshortened by sin gamma.
    double ProjectedArea(double cDegrees, double gammaDegrees) const;
    friend bool operator==(const LuminousArea&, const LuminousArea&) = default;
};

// The luminous area a data record describes: the luminaire's length and width (or
// diameter) as the bottom face. The record keeps no luminous side heights, so none.
LuminousArea LuminousAreaOf(const TDadosLuminaria& data);

} // namespace lumivar

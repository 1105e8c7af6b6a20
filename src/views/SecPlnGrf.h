#pragma once
// The key plan of the sections: the room's outline with its axes, the luminaires in
// grey, and each section as a dotted line in its colour. Paints on any painter.

#include "calc/PlaneGrid.h"
#include "graphics/UnGrafic.h"

#include <array>
#include <span>

namespace lumivar {

class TSecPlnGrf : public TMundoGrafico {
public:
    TSecPlnGrf();

    // The room whose plan is shown (not owned); steps and world window from its size.
    void SetRoom(float length, float width);
    // Fits the plan into a box of the client area keeping the room's proportions and
    // leaves the given margins for the axis labels.
    void FitInto(int left, int top, int width, int height, int marginLeft, int marginTop, int marginRight,
                 int marginBottom);

    void Paint() override;

    float XStep = 1;
    float YStep = 1;
    std::array<float, kSectionCount> Positions{};
    int Orientation = 0; // 0 longitudinal (constant Y), 1 transversal (constant X)
    std::span<const TObjectoLuminaria> Luminaires; // empty: none drawn
    bool ForPrint = false; // luminaires in black instead of silver

private:
    float m_length = 0;
    float m_width = 0;
};

} // namespace lumivar

#pragma once
// The camera of the 3D illuminance chart and what the mouse does to it, apart from any
// drawing: angles in degrees as the saved views keep them (elevation 270 looks
// straight down, 360 level from the front; rotation 0 faces the front), zoom in
// percent, offsets in pixels, and the depth of the box in percent of its length.

#include "project/DadosProjecto.h"

#include <cstdint>

namespace lumivar {

// What dragging with the mouse does.
enum class TExCommand : std::uint8_t { ecNone = 0, ecRotate = 1, ecMove = 2, ecZoom = 3, ecDepth = 4 };

struct Chart3DCamera {
    int Elevation = 300;
    int Perspective = 15; // percent
    bool Orthogonal = false;
    int Rotation = 345;
    int Tilt = 0;
    int Zoom = 55; // percent
    int HorizOffset = 0; // pixels
    int VertOffset = 0;
    int DepthPercent = 100;
    friend bool operator==(const Chart3DCamera&, const Chart3DCamera&) = default;
};

// The depth of the chart's box for a room: Trunc(100 x width / length), at most 100.
// A room without length gets 100.
int DepthPercentFor(double length, double width);

class Chart3DView {
public:
    Chart3DCamera Camera;
    bool Stacked = false; // isolux levels drawn at their own heights
    bool WireFrame = false;

    bool View2D() const { return m_view2D; }

    // Takes a saved view: the camera, and for the surface its wire frame, for the
    // isolux lines the stacking and then the flat view as saved.
    void Load(const TVista3D& view, bool surfaceMode);
    // The view to save: the camera (in the flat view the 3D camera kept when it was
    // switched on) with the surface's wire frame, or the isolux stacking and flat view.
    // Fields the chart does not own are taken from base.
    TVista3D Saved(const TVista3D& base, bool surfaceMode) const;

    // The flat view from above: rotation 0, elevation 270, zoom 100 and no stacking;
    // switching it off restores exactly what was in force before. Nothing when unchanged.
    void Set2D(bool on);

    // Mouse drags from (x0, y0) to (x, y). Rotation turns both angles by 90 degrees per
    // control width or height; with fullRotation they wrap into 0..360, otherwise they
    // stay within 270..360.
    void Rotate(int x0, int y0, int x, int y, int controlWidth, int controlHeight, bool fullRotation);
    void Move(int x0, int y0, int x, int y);
    // 10 percent per plotting-rectangle height dragged upwards; never below 5.
    void ZoomBy(int y0, int y, int plotHeight);
    // The depth becomes 200 x the drag's length / the plotting rectangle's diagonal, at
    // most 100; a drag of no length changes nothing.
    void DepthBy(int x0, int y0, int x, int y, int plotWidth, int plotHeight);
    // Which coordinates of the drag's start the next drag should start from.
    struct Consumed {
        bool X = true;
        bool Y = true;
    };
    // Applies the command's drag (ecNone does nothing). A rotation or zoom step rounds
    // to whole degrees or percent, so a coordinate whose movement changed nothing is
    // not consumed: slow drags add up instead of being lost. Depth keeps the press
    // point, so it follows the drag's whole length.
    Consumed Drag(TExCommand command, int x0, int y0, int x, int y, int controlWidth, int controlHeight, int plotWidth,
                  int plotHeight, bool fullRotation);

private:
    bool m_view2D = false;
    int m_savedRotation = 345;
    int m_savedElevation = 300;
    int m_savedZoom = 55;
    bool m_savedStacked = false;
};

} // namespace lumivar

#include "calc/Chart3DView.h"

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

int Rnd(double v)
{
    return static_cast<int>(std::nearbyint(v)); // ties to even
}

int TurnAngle(int angle, int change, bool fullRotation)
{
    if (fullRotation) {
        int a = angle + change;
        if (a > 360) {
            a -= 360;
        } else if (a < 0) {
            a += 360;
        }
        return a;
    }
    return change > 0 ? std::min(360, angle + change) : std::max(270, angle + change);
}

} // namespace

int DepthPercentFor(double length, double width)
{
    if (!(length > 0) || !(width >= 0)) {
        return 100;
    }
    const double depth = std::trunc(100.0 * width / length);
    return depth >= 100 ? 100 : static_cast<int>(depth);
}

void Chart3DView::Load(const TVista3D& view, bool surfaceMode)
{
    // A view loaded while flat replaces the camera outright: leave the flat view first
    // without restoring, so Set2D below starts from the loaded camera.
    m_view2D = false;
    Camera.Elevation = view.Elevation;
    Camera.Perspective = view.Perspective;
    Camera.Orthogonal = view.Orthogonal != 0;
    Camera.Rotation = view.Rotation;
    Camera.Tilt = view.Tilt;
    Camera.Zoom = view.Zoom;
    if (surfaceMode) {
        WireFrame = view.WireFrame != 0;
    } else {
        Stacked = view.ShowLevels != 0;
        Set2D(view.View2D != 0);
    }
}

TVista3D Chart3DView::Saved(const TVista3D& base, bool surfaceMode) const
{
    TVista3D view = base;
    view.Elevation = m_view2D ? m_savedElevation : Camera.Elevation;
    view.Perspective = Camera.Perspective;
    view.Orthogonal = Camera.Orthogonal ? 1 : 0;
    view.Rotation = m_view2D ? m_savedRotation : Camera.Rotation;
    view.Tilt = Camera.Tilt;
    view.Zoom = m_view2D ? m_savedZoom : Camera.Zoom;
    if (surfaceMode) {
        view.WireFrame = WireFrame ? 1 : 0;
    } else {
        view.ShowLevels = (m_view2D ? m_savedStacked : Stacked) ? 1 : 0;
        view.View2D = m_view2D ? 1 : 0;
    }
    return view;
}

void Chart3DView::Set2D(bool on)
{
    if (on == m_view2D) {
        return;
    }
    if (on) {
        m_savedRotation = Camera.Rotation;
        m_savedElevation = Camera.Elevation;
        m_savedZoom = Camera.Zoom;
        m_savedStacked = Stacked;
        Camera.Rotation = 0;
        Camera.Elevation = 270;
        Camera.Zoom = 100;
        Stacked = false;
    } else {
        Camera.Rotation = m_savedRotation;
        Camera.Elevation = m_savedElevation;
        Camera.Zoom = m_savedZoom;
        Stacked = m_savedStacked;
    }
    m_view2D = on;
}

void Chart3DView::Rotate(int x0, int y0, int x, int y, int controlWidth, int controlHeight, bool fullRotation)
{
    Camera.Orthogonal = false;
    if (controlWidth > 0) {
        Camera.Rotation = TurnAngle(Camera.Rotation, Rnd(90.0 * (x - x0) / controlWidth), fullRotation);
    }
    if (controlHeight > 0) {
        Camera.Elevation = TurnAngle(Camera.Elevation, Rnd(90.0 * (y0 - y) / controlHeight), fullRotation);
    }
}

void Chart3DView::Move(int x0, int y0, int x, int y)
{
    Camera.HorizOffset += x - x0;
    Camera.VertOffset += y - y0;
}

void Chart3DView::ZoomBy(int y0, int y, int plotHeight)
{
    if (plotHeight <= 0) {
        return;
    }
    Camera.Zoom = std::max(5, Camera.Zoom + Rnd(10.0 * (y0 - y) / plotHeight));
}

void Chart3DView::DepthBy(int x0, int y0, int x, int y, int plotWidth, int plotHeight)
{
    const double d = std::nearbyint(std::hypot(x - x0, y - y0));
    const double diagonal = std::nearbyint(std::hypot(plotWidth, plotHeight));
    if (diagonal <= 0) {
        return;
    }
    const int depth = std::min(100, Rnd(200.0 * d / diagonal));
    if (depth > 0) {
        Camera.DepthPercent = depth;
    }
}

Chart3DView::Consumed Chart3DView::Drag(TExCommand command, int x0, int y0, int x, int y, int controlWidth,
                                        int controlHeight, int plotWidth, int plotHeight, bool fullRotation)
{
    const Chart3DCamera before = Camera;
    switch (command) {
    case TExCommand::ecRotate:
        Rotate(x0, y0, x, y, controlWidth, controlHeight, fullRotation);
        return {Camera.Rotation != before.Rotation, Camera.Elevation != before.Elevation};
    case TExCommand::ecMove:
        Move(x0, y0, x, y);
        return {};
    case TExCommand::ecZoom:
        ZoomBy(y0, y, plotHeight);
        return {true, Camera.Zoom != before.Zoom};
    case TExCommand::ecDepth:
        DepthBy(x0, y0, x, y, plotWidth, plotHeight);
        return {false, false};
    case TExCommand::ecNone:
        break;
    }
    return {};
}

} // namespace lumivar

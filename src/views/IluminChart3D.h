#pragma once
// The working plane's illuminance as a surface in three dimensions or as isolux lines,
// seen in perspective, with the lines stacked at their own heights, or flat from above.
// The surface is built of the grid's cells, each filled with the tone of its mean
// value, shaded by its slope and drawn from the farthest to the nearest. One Paint
// serves the screen, images and the printed page.

#include "calc/Chart3DView.h"
#include "calc/IlluminanceGrid3D.h"
#include "project/DadosProjecto.h"
#include "project/ObjectoLuminaria.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <span>
#include <vector>

class QPainter;

namespace lumivar {

// A point of the chart's box: X across (-1..1 along the length), Y up, Z into the
// picture (-Depth..Depth along the width).
struct BoxPoint {
    double X = 0, Y = 0, Z = 0;
};

class TIluminChart3D {
public:
    // The camera a chart has before it is given a saved view.
    static constexpr TVista3D kInitialView{300, 15, 0, {}, 345, 0, 55, 0, 0, 0, {}};

    TIluminChart3D();

    // The project (its dimensions, results, isolux options and saved views; SaveView
    // writes into it) and the placed luminaires. Neither is owned.
    void SetData(TDadosProjecto* project, std::span<const TObjectoLuminaria> luminaires);

    // The first steps of computing: the tone scale and the box's depth. Returns false
    // when the plane has no light by the stored results: the chart then stays empty.
    bool Prepare();
    // Takes a grid computed for the project (possibly on another thread) and draws
    // the isolux lines through it.
    void SetGrid(IlluminanceGrid3D grid);
    // Prepare, evaluate the grid of nX x nY intervals here, SetGrid. Fails only when
    // cancelled; a plane without light succeeds with an empty chart.
    Status Compute(int nX, int nY, CalculationProgress* progress = nullptr);
    const IlluminanceGrid3D& Grid() const { return m_grid; }
    // The statistics of the chart's own grid (all zero while it has none).
    const PlaneStats& Stats() const { return m_stats; }

    // Shows the surface with the project's surface view, or the isolux lines with the
    // project's isolux view (stacking and flat view included).
    void Build(bool surfaceMode);
    void ShowSurface();
    void ShowContours();
    bool SurfaceMode() const { return m_surfaceMode; }

    // The flat view from above, and back to the exact 3D view before it.
    void Set2D(bool on);
    bool View2D() const { return m_view.View2D(); }
    void SetStacked(bool on) { m_view.Stacked = on; }
    bool Stacked() const { return m_view.Stacked; }
    void SetWireFrame(bool on) { m_view.WireFrame = on; }
    bool WireFrame() const { return m_view.WireFrame; }
    Chart3DView& View() { return m_view; }
    const Chart3DView& View() const { return m_view; }

    // Writes the current view into the project's surface or isolux view.
    void SaveView();

    // Isolux levels: their number (1..10; automatic lines draw at most that many), and
    // a rebuild after the options changed.
    int LevelCount() const { return m_levelCount; }
    void SetLevelCount(int count);
    void RebuildLevels();
    const std::vector<IsoluxLevel>& Levels() const { return m_levels; }
    const ToneScale& Tones() const { return m_tones; }

    TExCommand Command = TExCommand::ecNone;

    // Draws the chart into area of the painter: white background, walls, the surface
    // or the isolux lines over the luminaires' outlines, the axes with their units and,
    // for the lines, their level labels.
    void Paint(QPainter& painter, const QRectF& area) const;
    // The rectangle of area the box is fitted into (area less room for the labels).
    QRectF PlotRect(const QRectF& area) const;
    // Where a point of the box appears in area.
    QPointF Project(const BoxPoint& p, const QRectF& area) const;
    // The box point of a plane position (metres) at illuminance lux.
    BoxPoint At(double x, double y, double lux) const;
    // Half the box's depth (its half-width is 1).
    double Depth() const { return m_view.Camera.DepthPercent / 100.0; }
    // The lux range of the vertical axis.
    double AxisMinimum() const { return m_axisMin; }
    double AxisMaximum() const { return m_axisMax; }

private:
    struct ViewPoint {
        double X = 0, Y = 0, Z = 0; // Z grows away from the viewer
    };
    ViewPoint ToView(const BoxPoint& p) const;
    double Scale(const QRectF& plot) const;
    void PaintWalls(QPainter& painter, const QRectF& area) const;
    void PaintSurface(QPainter& painter, const QRectF& area) const;
    void PaintContours(QPainter& painter, const QRectF& area) const;
    void PaintAxes(QPainter& painter, const QRectF& area, bool behind) const;
    void PaintLevelLabels(QPainter& painter, const QRectF& area) const;
    void PaintLuminaires(QPainter& painter, const QRectF& area) const;
    double LevelHeight(double lux) const;

    TDadosProjecto* m_project = nullptr;
    std::span<const TObjectoLuminaria> m_luminaires;
    Chart3DView m_view;
    bool m_surfaceMode = true;
    ToneScale m_tones;
    IlluminanceGrid3D m_grid;
    PlaneStats m_stats;
    double m_axisMin = 0, m_axisMax = 1, m_axisStep = 1;
    int m_levelCount = 7;
    std::vector<IsoluxLevel> m_levels;
};

// 0x00BBGGRR as a colour.
inline QColor ColourOf(std::uint32_t bgr)
{
    return QColor(int(bgr & 255), int((bgr >> 8) & 255), int((bgr >> 16) & 255));
}

} // namespace lumivar

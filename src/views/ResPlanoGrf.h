#pragma once
// The illuminance on one room surface drawn three ways: the numbers of a grid laid out
// on the surface (values), each grid cell coloured by the tone scale (tones), or the
// curves along the sections of the working plane. Paints on any painter; the grid is
// computed by the engine (PlaneGrid), possibly on a worker thread while the picture
// grows column by column (TakeColumns).

#include "calc/CylindricalIlluminance.h"
#include "calc/PlaneGrid.h"
#include "graphics/UnGrafic.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <span>

namespace lumivar {

// Colours of sections A..E: black, red, blue, green, purple (each readable on white).
QColor SectionColour(int section);

// Outline of a placed luminaire on a plan-like drawing: a circle for a round body,
// else its turned rectangle. The pen is the caller's.
void DrawLuminaireOutline(TMundoGrafico& graphic, const TObjectoLuminaria& luminaire);

class TResPlanoGrf : public TMundoGrafico {
public:
    enum ViewMode : int { ValuesMode = 0, TonesMode = 1, SectionsMode = 2 };

    explicit TResPlanoGrf(ViewMode mode);

    ViewMode Mode() const { return m_mode; }

    // Values and tones: the surface (0..5) shown; the whole surface as grid area.
    // Neither the project nor the list is owned; both must outlive the view.
    void SetData(const TDadosProjecto* project, std::span<const TObjectoLuminaria> luminaires, int surface);
    // Sections: orientation 0 longitudinal, 1 transversal, on the working plane.
    void SetSectionData(const TDadosProjecto* project, std::span<const TObjectoLuminaria> luminaires, int orientation);

    // Sets up the grid of a values or tones computation (the area by the view rules)
    // and returns it, not computed yet; null without data, surface or points. The
    // caller computes it (here or on a worker) and hands the columns over with TakeColumns.
    std::shared_ptr<PlaneGrid> PrepareGrid(int kind, int pointsX, int pointsY, bool showLuminaires, bool workAreaOnly);
    // Values or tones of a complete grid computed elsewhere over the working plane (the
    // cylindrical illuminance), after SetData on the working plane; the tone scale runs
    // to 1.1 x its maximum. Returns its statistics.
    PlaneStats ShowGrid(std::shared_ptr<PlaneGrid> grid, bool showLuminaires);
    // The cylindrical illuminance of a grid at its height, after SetData on the working
    // plane: the one picture of it on screen, on paper and in lumivar-cli. The read-out
    // then gives the cylindrical illuminance at that height.
    PlaneStats ShowCylindrical(const CylindricalGrid& grid, bool showLuminaires);
    // The height of the cylindrical illuminance shown; 0 for a surface's illuminance.
    double CylindricalHeight() const { return m_cylindricalHeight; }
    // Takes the grid's finished columns into the picture and returns the statistics of
    // the grid's values so far (MinPos and MaxPos follow them).
    PlaneStats TakeColumns();
    // Both in one go, on this thread.
    PlaneStats ComputeValues(int kind, int pointsX, int pointsY, bool showLuminaires, bool workAreaOnly);
    PlaneStats ComputeTones(int kind, int pointsX, int pointsY, bool showLuminaires, bool workAreaOnly);
    // The curves of the sections; positions beyond the room are clamped and written back.
    PlaneStats ComputeSections(std::array<float, kSectionCount>& positions);

    // Illuminance at a surface point by the view's kind; -1 without data.
    double PointValue(float x, float y) const;

    void Paint() override;
    // The box the picture may take (device pixels); the client area when empty.
    void SetBounds(const QRect& bounds) { m_bounds = bounds; }
    void SetPrintOffset(QPoint offset) { m_printOffset = offset; }

    // Read-out while the left button is held.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) override;
    bool ReadOutOn() const { return m_readOutOn; }
    QPoint ReadOutPos() const { return m_readOutPos; }
    QString ReadOutText() const;

    int Plane() const { return m_plane; }
    int Kind() const { return m_kind; }
    float ExtentX() const { return m_extentX; }
    float ExtentY() const { return m_extentY; }
    float XStep() const { return m_xStep; }
    float YStep() const { return m_yStep; }
    const GridArea& Area() const { return m_area; }
    int PointsX() const { return m_pointsX; }
    int PointsY() const { return m_pointsY; }
    TPontoMundo MinPos() const { return m_minPos; }
    TPontoMundo MaxPos() const { return m_maxPos; }
    const std::shared_ptr<PlaneGrid>& Grid() const { return m_grid; }
    const QImage& ToneImage() const { return m_tones; }
    const ToneScale& Scale() const { return m_scale; }
    const SectionCurves& Sections() const { return m_sections; }
    bool ShowLuminaires() const { return m_showLuminaires; }

private:
    // ComputeValues and ComputeTones: prepared and computed here, when the view shows `mode`.
    PlaneStats ComputeGrid(ViewMode mode, int kind, int pointsX, int pointsY, bool showLuminaires, bool workAreaOnly);
    void Layout();
    void PaintValues();
    void PaintTones();
    void PaintSections();
    void PaintPlaneMarks(bool filled);
    void PaintAxes();
    void PaintLuminaires();
    // The unit of an axis beyond its end: "m" right of the horizontal axis.
    void PaintAxisUnit();
    static QString MetreUnit();

    ViewMode m_mode;
    const TDadosProjecto* m_project = nullptr;
    std::span<const TObjectoLuminaria> m_luminaires;
    int m_plane = -1;
    int m_kind = 0;
    double m_cylindricalHeight = 0;
    bool m_showLuminaires = false;
    float m_aspect = 1;
    float m_xStep = 1, m_yStep = 1;
    float m_extentX = 0, m_extentY = 0;
    GridArea m_area;
    int m_pointsX = 0, m_pointsY = 0;
    TPontoMundo m_minPos{-1, -1};
    TPontoMundo m_maxPos{-1, -1};
    QRect m_bounds;
    QPoint m_printOffset{0, 0};
    bool m_readOutOn = false;
    QPoint m_readOutPos{0, 0};

    std::shared_ptr<PlaneGrid> m_grid;
    int m_columnsTaken = 0;
    ToneScale m_scale;
    QImage m_tones; // one pixel per grid point, top row first
    SectionCurves m_sections;
};

} // namespace lumivar

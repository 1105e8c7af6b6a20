#include "views/ResPlanoGrf.h"

#include "calc/Illuminance.h"
#include "calc/ReflectedLight.h"
#include "graphics/LocaleFormat.h"
#include "graphics/PainterState.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

const QColor kSilver(192, 192, 192);

QPen ThinPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, 0, style);
    return pen;
}

QRect CornerRect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

QColor TooltipBackground()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::palette().color(QPalette::ToolTipBase)
               : QColor(255, 255, 225);
}

} // namespace

QColor SectionColour(int section)
{
    // E was yellow, which vanishes on white paper and screens.
    static const QColor colours[kSectionCount] = {Qt::black, QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
                                                  QColor(150, 0, 170)};
    return section >= 0 && section < kSectionCount ? colours[section] : QColor(Qt::black);
}

void DrawLuminaireOutline(TMundoGrafico& graphic, const TObjectoLuminaria& l)
{
    if (l.SizeD != 0) {
        graphic.CircleW(false, l.X, l.Y, l.SizeD / 2);
        return;
    }
    const float a = l.SizeA / 2;
    const float b = l.SizeB / 2;
    std::array<TPontoMundo, 5> corners{
        {{l.X - a, l.Y - b}, {l.X + a, l.Y - b}, {l.X + a, l.Y + b}, {l.X - a, l.Y + b}, {l.X - a, l.Y - b}}};
    RotatePoints(corners, 4, l.Angle, l.X, l.Y);
    // A closed outline, not a filled polygon.
    QPainter* canvas = graphic.DrawCanvas();
    if (!canvas)
        return;
    PainterState state(canvas);
    canvas->setBrush(Qt::NoBrush);
    graphic.PolyW(corners, 4, 0);
}

TResPlanoGrf::TResPlanoGrf(ViewMode mode) : m_mode(mode)
{
    ZoomEnabled = false;
}

void TResPlanoGrf::SetData(const TDadosProjecto* project, std::span<const TObjectoLuminaria> luminaires, int surface)
{
    m_project = project;
    m_luminaires = luminaires;
    m_plane = project && surface >= 0 && surface <= 5 ? surface : -1;
    const SurfaceExtent extent = project ? SurfaceExtentOf(*project, m_plane) : SurfaceExtent{};
    m_extentX = extent.X;
    m_extentY = extent.Y;
    m_area = {0, 0, m_extentX, m_extentY};
    if (m_extentX != 0 && m_extentY != 0) {
        m_xStep = GridStep(m_extentX);
        m_yStep = GridStep(m_extentY);
        m_aspect = m_extentY / m_extentX;
        SetWorld(0, m_extentY, m_extentX, 0);
        Layout();
    }
}

void TResPlanoGrf::SetSectionData(const TDadosProjecto* project, std::span<const TObjectoLuminaria> luminaires,
                                  int orientation)
{
    m_project = project;
    m_luminaires = luminaires;
    m_kind = orientation == 1 ? 1 : 0;
    m_plane = project ? int(WorkPlane) : -1;
    m_extentX = project ? (m_kind == 0 ? project->Length : project->Width) : 0;
    m_extentY = m_extentX;
    if (m_extentX != 0) {
        m_xStep = m_yStep = GridStep(m_extentX);
        m_aspect = 1;
        SetWorld(0, m_extentY, m_extentX, 0);
        Layout();
    }
}

std::shared_ptr<PlaneGrid> TResPlanoGrf::PrepareGrid(int kind, int pointsX, int pointsY, bool showLuminaires,
                                                     bool workAreaOnly)
{
    if (m_mode == SectionsMode || !m_project || m_plane < 0 || pointsX < 1 || pointsY < 1)
        return nullptr;
    m_kind = std::clamp(kind, 0, 2);
    m_showLuminaires = showLuminaires;
    m_pointsX = pointsX;
    m_pointsY = pointsY;
    PlaneGridSetup setup;
    setup.Surface = m_plane;
    setup.Kind = m_kind;
    setup.PointsX = pointsX;
    setup.PointsY = pointsY;
    setup.Area = ViewGridArea(*m_project, m_plane, workAreaOnly);
    m_area = setup.Area;
    m_grid = std::make_shared<PlaneGrid>(*m_project, setup);
    m_cylindricalHeight = 0;
    m_columnsTaken = 0;
    m_minPos = m_maxPos = {-1, -1};
    if (m_mode == TonesMode) {
        m_scale = MakeToneScale(0, ToneMaximum(*m_project, m_luminaires, m_plane));
        m_tones = QImage(pointsX, pointsY, QImage::Format_RGB32);
        m_tones.fill(Qt::white);
    }
    return m_grid;
}

PlaneStats TResPlanoGrf::ShowGrid(std::shared_ptr<PlaneGrid> grid, bool showLuminaires)
{
    if (m_mode == SectionsMode || !m_project || m_plane != WorkPlane || !grid || !grid->Complete())
        return {};
    const PlaneGridSetup& setup = grid->Setup();
    m_kind = std::clamp(setup.Kind, 0, 2);
    m_showLuminaires = showLuminaires;
    m_pointsX = setup.PointsX;
    m_pointsY = setup.PointsY;
    m_area = setup.Area;
    m_grid = std::move(grid);
    m_cylindricalHeight = 0;
    m_columnsTaken = 0;
    m_minPos = m_maxPos = {-1, -1};
    if (m_mode == TonesMode) {
        const auto values = m_grid->Values();
        const double top = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
        m_scale = MakeToneScale(0, 1.1 * top);
        m_tones = QImage(m_pointsX, m_pointsY, QImage::Format_RGB32);
        m_tones.fill(Qt::white);
    }
    return TakeColumns();
}

PlaneStats TResPlanoGrf::ShowCylindrical(const CylindricalGrid& values, bool showLuminaires)
{
    if (!m_project)
        return {};
    PlaneGridSetup setup;
    setup.Surface = WorkPlane;
    setup.Kind = 2;
    setup.PointsX = values.PointsX;
    setup.PointsY = values.PointsY;
    setup.Area = values.Area;
    auto grid = std::make_shared<PlaneGrid>(*m_project, setup);
    if (!grid->Fill(values.Values))
        return {};
    const PlaneStats stats = ShowGrid(std::move(grid), showLuminaires);
    m_cylindricalHeight = m_grid ? values.Height : 0;
    return stats;
}

PlaneStats TResPlanoGrf::TakeColumns()
{
    if (!m_grid || !m_project)
        return {};
    const int columns = m_grid->ColumnsDone();
    if (m_mode == TonesMode && columns > m_columnsTaken) {
        for (int i = 0; i < m_pointsY; ++i) {
            auto* line = reinterpret_cast<QRgb*>(m_tones.scanLine(m_pointsY - 1 - i));
            for (int k = m_columnsTaken; k < columns; ++k) {
                const ToneRgb c = ToneColour(m_scale, m_grid->Value(k, i));
                line[k] = qRgb(c.R, c.G, c.B);
            }
        }
    }
    m_columnsTaken = columns;
    const PlaneStats stats = GridStats(*m_grid, columns);
    m_minPos = {stats.MinX, stats.MinY};
    m_maxPos = {stats.MaxX, stats.MaxY};
    return stats;
}

PlaneStats TResPlanoGrf::ComputeValues(int kind, int pointsX, int pointsY, bool showLuminaires, bool workAreaOnly)
{
    return ComputeGrid(ValuesMode, kind, pointsX, pointsY, showLuminaires, workAreaOnly);
}

PlaneStats TResPlanoGrf::ComputeTones(int kind, int pointsX, int pointsY, bool showLuminaires, bool workAreaOnly)
{
    return ComputeGrid(TonesMode, kind, pointsX, pointsY, showLuminaires, workAreaOnly);
}

PlaneStats TResPlanoGrf::ComputeGrid(ViewMode mode, int kind, int pointsX, int pointsY, bool showLuminaires,
                                     bool workAreaOnly)
{
    if (m_mode != mode)
        return {};
    const std::shared_ptr<PlaneGrid> grid = PrepareGrid(kind, pointsX, pointsY, showLuminaires, workAreaOnly);
    if (!grid)
        return {};
    (void)grid->Compute(*m_project, m_luminaires);
    return TakeColumns();
}

PlaneStats TResPlanoGrf::ComputeSections(std::array<float, kSectionCount>& positions)
{
    if (m_mode != SectionsMode || !m_project || m_plane < 0)
        return {};
    m_sections = ComputeSectionCurves(*m_project, m_luminaires, m_kind, positions);
    m_yStep = CoarseStep(float(m_sections.Stats.Maximum));
    m_extentY = float(1.25 * m_sections.Stats.Maximum);
    if (!(m_extentY > 0))
        m_extentY = 1; // a room without light still gets an axis
    SetWorld(0, m_extentY, m_extentX, 0);
    return m_sections.Stats;
}

double TResPlanoGrf::PointValue(float x, float y) const
{
    if (!m_project || m_plane < 0)
        return -1;
    if (m_cylindricalHeight > 0)
        return DirectCylindricalIlluminance(*m_project, m_luminaires, x, y, m_cylindricalHeight) +
               ReflectedCylindricalIlluminance(*m_project, x, y, m_cylindricalHeight);
    const double b = SurfaceB(m_plane, m_extentX, x);
    double indirect = m_project->Results.Surfaces[std::size_t(m_plane)].Indirect;
    if (m_kind != 0) {
        if (const ReflectedLightPtr field = FindReflectedLight(*m_project, m_luminaires))
            indirect = field->Solution().ReflectedAt(m_plane, y, b);
    }
    if (m_kind == 1)
        return indirect;
    const double direct = PointIlluminance(*m_project, m_luminaires, m_plane, y, b);
    return m_kind == 2 ? direct + indirect : direct;
}

void TResPlanoGrf::Layout()
{
    int left = m_bounds.isEmpty() ? 0 : m_bounds.left();
    int top = m_bounds.isEmpty() ? 0 : m_bounds.top();
    const int availableW = m_bounds.isEmpty() ? ClientWidth() : m_bounds.width();
    const int availableH = m_bounds.isEmpty() ? ClientHeight() : m_bounds.height();
    int width = availableW;
    int height = availableH;
    if (width <= 0 || height <= 0)
        return;
    FitAspect(left, top, width, height, m_aspect);
    // FitAspect keeps the box centred in the bounds; PrintOffset moves it on the page.
    int ox = left + m_printOffset.x();
    int oy = top + m_printOffset.y();

    int w = 0, h = 0, unit = 0;
    if (QPainter* canvas = DrawCanvas()) {
        const QFont saved = canvas->font();
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(AxisFontSize());
        canvas->setFont(font);
        const QFontMetrics fm = canvas->fontMetrics();
        w = fm.horizontalAdvance(QStringLiteral("999.9"));
        h = fm.height();
        unit = fm.horizontalAdvance(MetreUnit()) + 4;
        canvas->setFont(saved);
    } else {
        w = 30;
        h = 12;
        unit = 10;
    }
    const int e = m_mode == SectionsMode ? 30 : 0;
    // On the right: half the last label, then the unit of the horizontal axis.
    SetViewport(w + ox + e, h / 2 + oy, width + ox - w / 2 - unit, height + oy - 2 * h, true);
}

void TResPlanoGrf::Paint()
{
    QPainter* canvas = DrawCanvas();
    if (!canvas || m_plane < 0 || m_extentX == 0 || m_extentY == 0)
        return;
    // Twice: the label size depends on the viewport the first pass sets.
    Layout();
    Layout();
    PainterState state(canvas);
    switch (m_mode) {
    case ValuesMode:
        PaintValues();
        break;
    case TonesMode:
        PaintTones();
        break;
    case SectionsMode:
        PaintSections();
        break;
    }
}

void TResPlanoGrf::PaintPlaneMarks(bool filled)
{
    QPainter* canvas = DrawCanvas();
    if (m_plane != WorkPlane || !m_project)
        return;
    const TDadosProjecto& p = *m_project;
    canvas->setBrush(Qt::NoBrush);
    if (p.Margin > 0) {
        canvas->setPen(ThinPen(filled ? kSilver : QColor(Qt::black)));
        canvas->drawRect(CornerRect(XToScreen(p.Margin), YToScreen(p.Margin), XToScreen(p.Length - p.Margin),
                                    YToScreen(p.Width - p.Margin)));
    }
    if (p.WorkArea) {
        canvas->setPen(ThinPen(filled ? kSilver : QColor(Qt::black), Qt::DashDotLine));
        if (filled)
            canvas->setBrush(QBrush(TooltipBackground(), Qt::SolidPattern));
        canvas->drawRect(CornerRect(XToScreen(p.WorkAreaX1), YToScreen(p.WorkAreaY1), XToScreen(p.WorkAreaX2),
                                    YToScreen(p.WorkAreaY2)));
    }
}

void TResPlanoGrf::PaintAxes()
{
    QPainter* canvas = DrawCanvas();
    canvas->setBrush(Qt::NoBrush);
    canvas->setPen(ThinPen(Qt::black));
    QFont font = canvas->font();
    font.setBold(false);
    font.setUnderline(false);
    canvas->setFont(font);
    DrawAxes(false, -4, 4, 0, 0, 0, 0, Qt::SolidLine, Qt::SolidLine, false, m_xStep, m_yStep);
    PaintAxisUnit();
}

void TResPlanoGrf::PaintAxisUnit()
{
    QPainter* canvas = DrawCanvas();
    PainterState state(canvas);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(AxisFontSize());
    canvas->setFont(font);
    canvas->setPen(ThinPen(Qt::black));
    const QFontMetrics fm = canvas->fontMetrics();
    // Level with the axis's labels, past the half of the last one that overhangs the end.
    const int gap = fm.horizontalAdvance(QLatin1Char('0'));
    const int labelHalf = fm.horizontalAdvance(QStringLiteral("999.9")) / 2;
    const DeviceRect& vp = Viewport();
    const int right = std::max(vp.Left, vp.Right);
    const int bottom = std::max(vp.Top, vp.Bottom);
    TextAt(right + std::min(labelHalf, gap * 2) + 2, bottom + gap + gap / 3, MetreUnit(), TextHAlign::BeginsAtX,
           TextVAlign::BelowY);
}

void TResPlanoGrf::PaintLuminaires()
{
    if (!m_showLuminaires || (m_plane != Ceiling && m_plane != WorkPlane))
        return;
    QPainter* canvas = DrawCanvas();
    canvas->setBrush(Qt::NoBrush);
    canvas->setPen(ThinPen(Qt::blue));
    for (const TObjectoLuminaria& l : m_luminaires)
        DrawLuminaireOutline(*this, l);
}

QString TResPlanoGrf::MetreUnit()
{
    return QCoreApplication::translate("TResPlanoGrf", "m");
}

void TResPlanoGrf::PaintValues()
{
    QPainter* canvas = DrawCanvas();
    PaintPlaneMarks(true);
    canvas->setBrush(Qt::NoBrush);
    canvas->setPen(ThinPen(Qt::black));

    if (m_grid && m_pointsX > 0 && m_pointsY > 0) {
        const PlaneGridSetup& setup = m_grid->Setup();
        const float cellW = setup.CellW();
        const float cellH = setup.CellH();
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(AxisFontSize() + 1);
        canvas->setFont(font);
        const int size = FitFontToRect(canvas, QStringLiteral("OOOO"),
                                       QRect(0, 0, LenXToScreen(cellW), LenYToScreen(cellH)), 1, AxisFontSize() + 1);
        font.setPointSize(std::max(size, 1));
        canvas->setFont(font);

        QPen grid(kSilver, 1);
        grid.setJoinStyle(Qt::MiterJoin);
        canvas->setPen(grid);
        const GridArea& a = m_area;
        for (int i = 1; i < m_pointsY; ++i)
            LineW(a.X0, a.Y0 + float(i) * cellH, a.X0 + a.W, a.Y0 + float(i) * cellH);
        for (int k = 1; k < m_pointsX; ++k)
            LineW(a.X0 + float(k) * cellW, a.Y0, a.X0 + float(k) * cellW, a.Y0 + a.H);
        // The outlines under the numbers, and each number on a white patch of its own
        // size, so no outline strikes a value through.
        PaintLuminaires();
        canvas->setBrush(Qt::NoBrush);

        const int columns = std::min(m_columnsTaken, m_pointsX);
        for (int i = 0; i < m_pointsY; ++i) {
            for (int k = 0; k < columns; ++k) {
                const TPontoMundo centre{setup.CellX(k), setup.CellY(i)};
                QFont f = font;
                QColor colour = Qt::black;
                if (centre == m_minPos) {
                    colour = Qt::blue;
                    f.setBold(true);
                    f.setUnderline(true);
                } else if (centre == m_maxPos) {
                    colour = Qt::red;
                    f.setBold(true);
                    f.setUnderline(true);
                }
                canvas->setFont(f);
                const QString text = FormatScaled(0, 0, float(m_grid->Value(k, i)));
                const QFontMetrics fm(f, canvas->device());
                QRect patch = fm.tightBoundingRect(text);
                patch.moveCenter(QPoint(XToScreen(centre.X), YToScreen(centre.Y)));
                canvas->fillRect(patch.adjusted(-1, -1, 1, 1), Qt::white);
                canvas->setPen(ThinPen(colour));
                TextAt(XToScreen(centre.X), YToScreen(centre.Y), text, TextHAlign::Centred, TextVAlign::Centred);
            }
        }
    } else {
        PaintLuminaires();
    }
    PaintAxes();
}

void TResPlanoGrf::PaintTones()
{
    QPainter* canvas = DrawCanvas();
    if (!m_tones.isNull()) {
        const GridArea& a = m_area;
        const QRect target = CornerRect(XToScreen(a.X0), YToScreen(a.Y0 + a.H), XToScreen(a.X0 + a.W), YToScreen(a.Y0));
        // Each grid point stays a sharp block, whatever the scale.
        canvas->setRenderHint(QPainter::SmoothPixmapTransform, false);
        canvas->drawImage(QRect(target.topLeft(), QSize(target.width() + 1, target.height() + 1)), m_tones);
    }
    PaintPlaneMarks(false);
    PaintAxes();
    PaintLuminaires();
}

void TResPlanoGrf::PaintSections()
{
    QPainter* canvas = DrawCanvas();
    canvas->setPen(ThinPen(Qt::black));
    canvas->setBrush(Qt::NoBrush);
    DrawAxes(false, -4, 4, 0, 0, 0, 0, Qt::SolidLine, Qt::SolidLine, false, m_xStep, m_yStep);
    PaintAxisUnit();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    canvas->setFont(font);
    const QFontMetrics fm(font);
    canvas->drawText(
        QPoint(m_bounds.isEmpty() ? 0 : m_bounds.left(), (m_bounds.isEmpty() ? 0 : m_bounds.top()) + fm.ascent()),
        QCoreApplication::translate("TResPlanoGrf", "lx"));
    for (int j = 0; j < kSectionCount; ++j) {
        const SectionCurve& curve = m_sections.Curves[std::size_t(j)];
        if (!curve.Present)
            continue;
        QPen pen(SectionColour(j), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        canvas->setPen(pen);
        std::array<TPontoMundo, kSectionSamples> points{};
        for (int k = 0; k < kSectionSamples; ++k)
            points[std::size_t(k)] = {curve.Distance[std::size_t(k)], float(curve.Lux[std::size_t(k)])};
        PolyW(points, kSectionSamples - 1, 0);
    }
}

void TResPlanoGrf::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (button != Qt::LeftButton)
        return;
    m_readOutOn = true;
    m_readOutPos = pos;
}

void TResPlanoGrf::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos)
{
    if (!m_readOutOn || !(buttons & Qt::LeftButton))
        return;
    const DeviceRect& vp = Viewport();
    if (pos.x() >= std::min(vp.Left, vp.Right) && pos.x() <= std::max(vp.Left, vp.Right) &&
        pos.y() >= std::min(vp.Top, vp.Bottom) && pos.y() <= std::max(vp.Top, vp.Bottom))
        m_readOutPos = pos;
}

void TResPlanoGrf::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    if (button == Qt::LeftButton)
        m_readOutOn = false;
}

QString TResPlanoGrf::ReadOutText() const
{
    const float x = ScreenToX(m_readOutPos.x());
    const float y = ScreenToY(m_readOutPos.y());
    if (m_mode == SectionsMode)
        return QCoreApplication::translate("TResPlanoGrf", " Ilum = %1  lux").arg(FormatFixed(y, 1));
    if (m_plane < 0)
        return {};
    return QCoreApplication::translate("TResPlanoGrf", " X= %1   Y= %2\n Ilum = %3  lux")
        .arg(FormatFixed(x, 2), FormatFixed(y, 2), FormatFixed(PointValue(x, y), 1));
}

} // namespace lumivar

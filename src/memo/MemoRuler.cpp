/*
 * TRuler draws a centimetre ruler with the current paragraph's first-line, left and right markers,
 * and lets the user drag them. SetIndents stores the indents shown. A press picks the marker under
 * the pointer, moves store the pointer x in m_dragX and repaint a preview through IndentsWith, and
 * the release commits the new indents and emits IndentsDragged. Positions and readings come from
 * MarkersOf and the *IndentAt functions in MemoIndents.
 */
#include "memo/MemoRuler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumivar {

namespace {

constexpr int kHeight = 26;
constexpr double kPixelsPerCentimetre = 96.0 / 2.54;
constexpr int kMarkerHalf = 5;

void Triangle(QPainter& p, int x, int baseY, int tipY)
{
    QPainterPath path;
    path.moveTo(x - kMarkerHalf, baseY);
    path.lineTo(x + kMarkerHalf, baseY);
    path.lineTo(x, tipY);
    path.closeSubpath();
    p.drawPath(path);
}

} // namespace

TRuler::TRuler(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ruler"));
    setFixedHeight(kHeight);
    // With tracking off, moves arrive only while a button is held, that is, during a drag.
    setMouseTracking(false);
}

QSize TRuler::sizeHint() const
{
    return {400, kHeight};
}

void TRuler::SetIndents(const MemoIndents& indents)
{
    m_indents = indents;
    update();
}

void TRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    // The writing area in the base colour, the margins beyond it darker.
    const RulerMarkers m =
        m_dragging == Marker::None ? Markers() : MarkersOf(IndentsWith(m_dragging, m_dragX), width());
    // The band and the ticks start at x = 2, the ruler's zero.
    const QRect band(2, 5, std::max(0, width() - 8), height() - 12);
    p.fillRect(band, pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(band.adjusted(0, 0, -1, -1));

    // Centimetres with half marks; the number of each whole one.
    QFont font = p.font();
    font.setPixelSize(8);
    p.setFont(font);
    p.setPen(pal.color(QPalette::Text));
    // One step per half centimetre (about 18.9 px) while inside the band. Even steps get the
    // whole-centimetre number and odd ones a short tick. For example, half 2 lies at x = 2 + 38 =
    // 40 with label "1".
    for (int half = 1; 2 + half * kPixelsPerCentimetre / 2 < band.right(); ++half) {
        const int x = 2 + int(std::lround(half * kPixelsPerCentimetre / 2));
        if (half % 2 == 0)
            p.drawText(QRect(x - 10, band.top(), 20, band.height()), Qt::AlignCenter, QString::number(half / 2));
        else
            p.drawLine(x, band.center().y() - 1, x, band.center().y() + 1);
    }

    p.setPen(pal.color(QPalette::Dark));
    p.setBrush(pal.color(QPalette::Button));
    Triangle(p, m.First, 0, 6); // first line: hangs from the top
    Triangle(p, m.Left, height() - 1, height() - 7); // left: stands on the bottom
    // A small box under the left marker.
    p.drawRect(m.Left - kMarkerHalf, height() - 4, 2 * kMarkerHalf, 3);
    Triangle(p, m.Right, height() - 1, height() - 7);
}

void TRuler::mousePressEvent(QMouseEvent* event)
{
    const RulerMarkers m = Markers();
    const QPoint pos = event->position().toPoint();
    const auto near = [&pos](int x) { return std::abs(pos.x() - x) <= kMarkerHalf + 1; };
    m_dragging = Marker::None;
    // Grabbing is within 6 px of a marker. The first-line marker is caught only in the top half;
    // in the bottom half, left wins over right when both are near.
    if (pos.y() < height() / 2 && near(m.First))
        m_dragging = Marker::First;
    else if (pos.y() >= height() / 2 && near(m.Left))
        m_dragging = Marker::Left;
    else if (pos.y() >= height() / 2 && near(m.Right))
        m_dragging = Marker::Right;
    m_dragX = pos.x();
}

void TRuler::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging == Marker::None)
        return;
    // Clamped to the widget so the preview never leaves the ruler.
    m_dragX = std::clamp(int(event->position().x()), 0, width());
    update();
}

void TRuler::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging == Marker::None)
        return;
    const Marker marker = m_dragging;
    // Cleared first so the following repaint draws the committed indents, not a preview.
    m_dragging = Marker::None;
    m_indents = IndentsWith(marker, std::clamp(int(event->position().x()), 0, width()));
    update();
    emit IndentsDragged(m_indents);
}

MemoIndents TRuler::IndentsWith(Marker marker, int x) const
{
    MemoIndents m = m_indents;
    const RulerMarkers at = Markers();
    switch (marker) {
    case Marker::First:
        // The first-line marker moves the first line only: the other lines stay.
        m.First = std::max(0, FirstIndentAt(x));
        m.Left = LeftIndentAt(at.Left, m.First);
        break;
    case Marker::Left:
        // Left of at least -First keeps the later lines at or right of the margin.
        m.Left = std::max(-m.First, LeftIndentAt(x, m.First));
        break;
    case Marker::Right:
        // The right indent never goes past the right margin.
        m.Right = std::max(0, RightIndentAt(x, width()));
        break;
    case Marker::None:
        break;
    }
    return m;
}

} // namespace lumivar

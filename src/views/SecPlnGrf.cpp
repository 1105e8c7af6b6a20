#include "views/SecPlnGrf.h"

#include "graphics/PainterState.h"
#include "views/ResPlanoGrf.h"

#include <QPainter>

namespace lumivar {

TSecPlnGrf::TSecPlnGrf()
{
    ZoomEnabled = false;
}

void TSecPlnGrf::SetRoom(float length, float width)
{
    m_length = length;
    m_width = width;
    if (length > 0 && width > 0) {
        XStep = GridStep(length);
        YStep = GridStep(width);
        SetWorld(0, width, length, 0);
    }
}

void TSecPlnGrf::FitInto(int left, int top, int width, int height, int marginLeft, int marginTop, int marginRight,
                         int marginBottom)
{
    if (m_length <= 0 || m_width <= 0 || width <= 0 || height <= 0)
        return;
    FitAspect(left, top, width, height, m_width / m_length);
    SetViewport(left + marginLeft, top + marginTop, left + width - marginRight, top + height - marginBottom, true);
}

void TSecPlnGrf::Paint()
{
    QPainter* canvas = DrawCanvas();
    if (!canvas || m_length <= 0 || m_width <= 0)
        return;
    PainterState state(canvas);
    SetWorld(0, m_width, m_length, 0);
    canvas->setPen(QPen(Qt::black, 0));
    canvas->setBrush(Qt::NoBrush);
    DrawAxes(false, -4, 4, 0, 0, 0, 0, Qt::SolidLine, Qt::SolidLine, false, XStep, YStep);

    canvas->setPen(QPen(ForPrint ? QColor(Qt::black) : QColor(192, 192, 192), 0));
    for (const TObjectoLuminaria& l : Luminaires)
        DrawLuminaireOutline(*this, l);

    const WorldRect w = World();
    for (int j = 0; j < kSectionCount; ++j) {
        const float p = Positions[std::size_t(j)];
        if (p == 0)
            continue;
        canvas->setPen(QPen(SectionColour(j), 0, Qt::DotLine));
        if (Orientation == 0)
            LineW(w.X1, p, w.X2, p);
        else
            LineW(p, w.Y1, p, w.Y2);
    }
}

} // namespace lumivar

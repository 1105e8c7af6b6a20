#include "costs/AmortiGrf.h"

#include "graphics/LocaleFormat.h"
#include "graphics/PainterState.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace lumivar {

void TAmortiGrf::SetUp(const AmortisationChartSetup& setup)
{
    m_setup = setup;
    m_ready = true;
}

void TAmortiGrf::Paint()
{
    QPainter* p = DrawCanvas();
    if (!p || !m_ready)
        return;
    PainterState state(p);
    const AmortisationChartSetup& s = m_setup;
    // The plotting area follows the client area, so the same drawing serves the window
    // and a printed picture of another size.
    SetViewport(LeftMargin, TopMargin, std::max(ClientWidth() - RightMargin, LeftMargin + 1),
                std::max(ClientHeight() - BottomMargin, TopMargin + 1), false);
    SetWorld(0, s.MaxY, s.EndX, 0);

    p->setPen(QPen(Qt::black, 0, Qt::SolidLine));
    p->setBrush(Qt::NoBrush);
    // As many decimals as the time step needs (0.25, 0.05 years); money needs none more.
    LabelDecimals = s.StepX < 0.5f ? 2 : s.StepX < 1 ? 1 : 0;
    DrawAxes(false, 4, 4, 0, 0, 0, 0, Qt::SolidLine, Qt::SolidLine, true, s.StepX, s.StepY);

    p->setPen(QPen(Qt::black, 0, Qt::SolidLine));
    LineW(0, s.AcqA, s.EndX, s.EndA);
    LineW(0, s.AcqB, s.EndX, s.EndB);
    // Each line named at its right end, the upper one above it and the lower one below,
    // so the names stay apart however close the lines end.
    {
        PainterState labels(p);
        QFont bold(QStringLiteral("Arial"), 9);
        bold.setBold(true);
        p->setFont(bold);
        const int x = XToScreen(s.EndX) - 4;
        const bool aAbove = s.EndA >= s.EndB;
        TextAt(x, YToScreen(s.EndA) + (aAbove ? -3 : 3), QStringLiteral("A"), TextHAlign::EndsAtX,
               aAbove ? TextVAlign::AboveY : TextVAlign::BelowY);
        TextAt(x, YToScreen(s.EndB) + (aAbove ? 3 : -3), QStringLiteral("B"), TextHAlign::EndsAtX,
               aAbove ? TextVAlign::BelowY : TextVAlign::AboveY);
    }

    // One pixel wide rather than cosmetic: a cosmetic pen's dots are measured in the
    // output device's units and merge into a solid line on a scaled printed picture.
    p->setPen(QPen(Qt::red, 1, Qt::DotLine));
    LineW(s.PaybackX, 0, s.PaybackX, s.PaybackY);

    p->setPen(QPen(Qt::black, 0, Qt::SolidLine));
    p->setFont(QFont(QStringLiteral("Arial"), 8));
    const QString running = QCoreApplication::translate("TAmortiGrf", "Custos de exploração");
    TextAtAngle(p, 12, ClientHeight() / 2, running, 900, TextHAlign::Centred, TextVAlign::BelowY);
    TextAt(ClientWidth() / 2, ClientHeight() - 15, QCoreApplication::translate("TAmortiGrf", "Anos"),
           TextHAlign::Centred, TextVAlign::BelowY);

    p->setPen(QPen(Qt::red, 0, Qt::SolidLine));
    TextAt(XToScreen(s.PaybackX), YToScreen(0) + 20, FormatFixed(s.PaybackX, 2), TextHAlign::Centred,
           TextVAlign::BelowY);
}

} // namespace lumivar

#include "views/ResultWidgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace lumivar {

PlaneViewWidget::PlaneViewWidget(TResPlanoGrf::ViewMode mode, std::shared_ptr<const PlaneViewInputs> inputs,
                                 QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_view(mode)
{
    setObjectName(QStringLiteral("PlaneView"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

PlaneViewWidget::~PlaneViewWidget() = default;

void PlaneViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    m_view.SetClientSize(width(), height());
    m_view.PaintOn(&painter);
}

void PlaneViewWidget::mousePressEvent(QMouseEvent* event)
{
    m_view.SetClientSize(width(), height());
    m_view.MouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (m_view.ReadOutOn()) {
        if (!m_readOut) {
            m_readOut = new QLabel(this);
            m_readOut->setObjectName(QStringLiteral("ReadOut"));
            m_readOut->setMaximumWidth(200);
            m_readOut->setFrameShape(QFrame::Box);
            m_readOut->setAutoFillBackground(true);
            m_readOut->setBackgroundRole(QPalette::ToolTipBase);
            m_readOut->setForegroundRole(QPalette::ToolTipText);
        }
        PlaceReadOut();
        m_readOut->show();
    }
}

void PlaneViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_view.MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
    if (m_readOut && m_view.ReadOutOn())
        PlaceReadOut();
}

void PlaneViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_view.MouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (!m_view.ReadOutOn() && m_readOut) {
        m_readOut->deleteLater();
        m_readOut = nullptr;
    }
}

void PlaneViewWidget::PlaceReadOut()
{
    m_readOut->setText(m_view.ReadOutText());
    m_readOut->adjustSize();
    m_readOut->move(m_view.ReadOutPos() + QPoint(20, 0));
    m_readOut->raise();
}

LegendWidget::LegendWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Legend"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    setFont(font);
}

void LegendWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    m_legend.Paint(&painter, size());
}

KeyPlanWidget::KeyPlanWidget(int marginLeft, int marginTop, int marginRight, int marginBottom, QWidget* parent)
    : QWidget(parent), m_margins{marginLeft, marginTop, marginRight, marginBottom}
{
    setObjectName(QStringLiteral("KeyPlan"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void KeyPlanWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_plan.SetClientSize(width(), height());
    m_plan.FitInto(0, 0, width(), height(), m_margins[0], m_margins[1], m_margins[2], m_margins[3]);
    m_plan.PaintOn(&painter);
}

} // namespace lumivar

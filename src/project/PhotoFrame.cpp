#include "project/PhotoFrame.h"

#include "base/TextEncoding.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace lumivar {

PhotoFrame::PhotoFrame(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(120, 90);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void PhotoFrame::SetPhoto(const ProjectPhoto& photo)
{
    m_image = QImage();
    m_placeholder = false;
    if (!photo.Empty()) {
        if (photo.HasKnownKind()) {
            const ByteSpan bytes = photo.PictureBytes();
            m_image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
        }
        m_placeholder = m_image.isNull();
        m_kind = QString::fromStdString(Cp1252ToUtf8(photo.Kind));
    }
    update();
}

void PhotoFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull()) {
        QSize size = m_image.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    } else if (m_placeholder) {
        const QRect box = rect().adjusted(4, 4, -5, -5);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawRect(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(box, Qt::AlignCenter, m_kind);
    }
}

void PhotoFrame::mouseDoubleClickEvent(QMouseEvent*)
{
    if (OnRead)
        OnRead();
}

void PhotoFrame::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(tr("Ler..."), this, [this] {
        if (OnRead)
            OnRead();
    });
    menu.addAction(tr("&Apagar"), this, [this] {
        if (OnErase)
            OnErase();
    });
    menu.exec(event->globalPos());
}

} // namespace lumivar

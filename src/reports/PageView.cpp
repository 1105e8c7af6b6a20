#include "reports/PageView.h"

#include "reports/PagePrinter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {
constexpr int kGap = 12; // desk between pages and around them
constexpr int kMinZoom = TPageView::kMinZoom;
constexpr int kMaxZoom = TPageView::kMaxZoom;
} // namespace

std::optional<int> ZoomFromText(const QString& text)
{
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%')))
        number = number.chopped(1).trimmed();
    bool ok = false;
    const int zoom = number.toInt(&ok);
    if (!ok || zoom <= 0)
        return std::nullopt;
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

TPageView::TPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ImprimPag"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void TPageView::SetPages(const std::vector<QPicture>* pages, const std::vector<PageImages>* images, QSizeF pageSizeMm,
                         const QRect& usableArea)
{
    m_pages = pages;
    m_images = images;
    if (!pageSizeMm.isEmpty())
        m_pageMm = pageSizeMm;
    m_usable = usableArea;
    m_current = PageCount() > 0 ? std::clamp(m_current, 1, PageCount()) : 0;
    UpdateScrollBars();
    viewport()->update();
}

int TPageView::PageCount() const
{
    return m_pages ? static_cast<int>(m_pages->size()) : 0;
}

QSizeF TPageView::PageSizePixels() const
{
    const double perMm = logicalDpiX() / 25.4 * m_zoom / 100.0;
    return {m_pageMm.width() * perMm, m_pageMm.height() * logicalDpiY() / 25.4 * m_zoom / 100.0};
}

int TPageView::PageTop(int index) const
{
    return kGap + index * (static_cast<int>(std::lround(PageSizePixels().height())) + kGap);
}

void TPageView::SetZoom(int percent)
{
    const int page = m_current;
    m_zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    UpdateScrollBars();
    if (page > 0)
        GoToPage(page);
    viewport()->update();
}

int TPageView::FitZoom(double available, double pageMm) const
{
    const double full = pageMm / 25.4 * logicalDpiX();
    return static_cast<int>(std::floor((available - 2 * kGap) / full * 100.0));
}

void TPageView::FitWidth()
{
    SetZoom(FitZoom(viewport()->width() - verticalScrollBar()->sizeHint().width(), m_pageMm.width()));
}

void TPageView::FitHeight()
{
    SetZoom(FitZoom(viewport()->height(), m_pageMm.height()));
}

void TPageView::FitPage()
{
    SetZoom(std::min(FitZoom(viewport()->width() - verticalScrollBar()->sizeHint().width(), m_pageMm.width()),
                     FitZoom(viewport()->height(), m_pageMm.height())));
}

bool TPageView::GoToPage(int page)
{
    if (page < 1 || page > PageCount())
        return false;
    const bool changed = page != m_current;
    m_current = page;
    {
        const QSignalBlocker block(verticalScrollBar());
        verticalScrollBar()->setValue(PageTop(page - 1) - kGap);
    }
    viewport()->update();
    if (changed)
        emit PageNumberChanged(page);
    return true;
}

void TPageView::SetShowMargins(bool show)
{
    m_showMargins = show;
    viewport()->update();
}

void TPageView::UpdateScrollBars()
{
    const QSizeF page = PageSizePixels();
    const int count = PageCount();
    // Room below the last page, so that every page can be brought to the top.
    const int content = count > 0 ? PageTop(count - 1) + viewport()->height() : 0;
    verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(page.height() / 20)));
    const int width = static_cast<int>(std::lround(page.width())) + 2 * kGap;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void TPageView::UpdateCurrentFromScroll()
{
    const int count = PageCount();
    if (count == 0)
        return;
    const int pitch = PageTop(1) - PageTop(0);
    // The page that fills the upper part of the window is the current one.
    const int y = verticalScrollBar()->value() + viewport()->height() / 3;
    const int page = std::clamp(y / std::max(1, pitch) + 1, 1, count);
    if (page != m_current) {
        m_current = page;
        emit PageNumberChanged(page);
    }
}

void TPageView::scrollContentsBy(int, int)
{
    UpdateCurrentFromScroll();
    viewport()->update();
}

void TPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int count = PageCount();
    if (count == 0)
        return;
    const QSizeF size = PageSizePixels();
    const int width = static_cast<int>(std::lround(size.width()));
    const int height = static_cast<int>(std::lround(size.height()));
    const int x = std::max(kGap, (viewport()->width() - width) / 2) - horizontalScrollBar()->value();
    const int scroll = verticalScrollBar()->value();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count; ++i) {
        const int top = PageTop(i) - scroll;
        if (top > viewport()->height() || top + height < 0)
            continue;
        const QRect paper(x, top, width, height);
        painter.fillRect(paper.translated(3, 3), Qt::black); // page shadow
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.setClipRect(paper);
        const std::size_t page = static_cast<std::size_t>(i);
        TPagePrinter::DrawPage(painter, (*m_pages)[page],
                               m_images ? TPagePrinter::ImagesOf(*m_images, page) : TPagePrinter::ImagesOf({}, page),
                               QRectF(paper));
        painter.restore();
        if (m_showMargins && !m_usable.isEmpty()) {
            const QRect source = (*m_pages)[static_cast<std::size_t>(i)].boundingRect();
            if (source.width() > 0 && source.height() > 0) {
                const double sx = size.width() / source.width();
                const double sy = size.height() / source.height();
                painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(x + m_usable.left() * sx, top + m_usable.top() * sy, m_usable.width() * sx,
                                        m_usable.height() * sy));
            }
        }
    }
}

void TPageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit PageClicked();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TPageView::wheelEvent(QWheelEvent* event)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() - event->angleDelta().y());
    event->accept();
}

} // namespace lumivar

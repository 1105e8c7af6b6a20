#pragma once
// The pages of a composed document on screen, one below the other on a grey desk, at a
// zoom where 100 % is the paper's real size. Scrolling changes the current page; a
// click on a page and the wheel are reported to the owner.

#include "reports/PagePrinter.h"

#include <QAbstractScrollArea>
#include <QPicture>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace lumivar {

class TPageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The zooms a view shows; SetZoom brings any other value to the nearer end.
    static constexpr int kMinZoom = 5;
    static constexpr int kMaxZoom = 1000;

    explicit TPageView(QWidget* parent = nullptr);

    // `pages` must outlive the view or be replaced; `usableArea` is the area inside the
    // margins in the pages' own pixels, shown when the margins are on.
    void SetPages(const std::vector<QPicture>* pages, const std::vector<PageImages>* images, QSizeF pageSizeMm,
                  const QRect& usableArea);

    int PageCount() const;
    int Zoom() const { return m_zoom; }
    void SetZoom(int percent);
    void FitWidth();
    void FitHeight();
    void FitPage();

    // 1-based; 0 for an empty document.
    int CurrentPage() const { return m_current; }
    // False when `page` does not exist.
    bool GoToPage(int page);

    bool ShowMargins() const { return m_showMargins; }
    void SetShowMargins(bool show);

signals:
    void PageNumberChanged(int page);
    void PageClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF PageSizePixels() const; // on screen at the current zoom
    int PageTop(int index) const; // in content coordinates
    void UpdateScrollBars();
    void UpdateCurrentFromScroll();
    int FitZoom(double available, double pageMm) const;

    const std::vector<QPicture>* m_pages = nullptr;
    const std::vector<PageImages>* m_images = nullptr;
    QSizeF m_pageMm{210, 297};
    QRect m_usable;
    int m_zoom = 28;
    int m_current = 0;
    bool m_showMargins = false;
};

// The zoom typed into a zoom box: a whole percentage, with or without "%" and blanks
// ("150", "150 %"), brought into kMinZoom..kMaxZoom. Nothing for any other text, zero
// or a negative number: the box then shows the zoom it had.
std::optional<int> ZoomFromText(const QString& text);

} // namespace lumivar

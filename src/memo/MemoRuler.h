#pragma once
// The memo editor's ruler: a centimetre scale with the paragraph's first-line, left
// and right indent markers, which the user drags to set the indents.

#include "memo/MemoIndents.h"

#include <QWidget>

namespace lumivar {

class TRuler : public QWidget {
    Q_OBJECT

public:
    explicit TRuler(QWidget* parent = nullptr);

    void SetIndents(const MemoIndents& indents);
    const MemoIndents& Indents() const { return m_indents; }
    RulerMarkers Markers() const { return MarkersOf(m_indents, width()); }

    QSize sizeHint() const override;

signals:
    // A marker was dropped; the indents it gives.
    void IndentsDragged(const lumivar::MemoIndents& indents);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Marker { None, First, Left, Right };
    MemoIndents IndentsWith(Marker marker, int x) const;

    MemoIndents m_indents;
    Marker m_dragging = Marker::None;
    int m_dragX = 0;
};

} // namespace lumivar

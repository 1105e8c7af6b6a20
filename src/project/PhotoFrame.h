#pragma once
// The project's photograph on the data page: the picture centred and stretched to the
// frame keeping its proportions; a stored picture of a kind that cannot be drawn shows
// as a placeholder with its kind's name. Double-click and the pop-up menu ask to read
// another picture or to erase it.

#include "project/ProjectDocument.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace lumivar {

class PhotoFrame : public QWidget {
    Q_OBJECT

public:
    explicit PhotoFrame(QWidget* parent = nullptr);

    void SetPhoto(const ProjectPhoto& photo);
    bool ShowsPlaceholder() const { return m_placeholder; }

    // "Ler..." (and a double-click) and "&Apagar".
    std::function<void()> OnRead;
    std::function<void()> OnErase;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage m_image;
    bool m_placeholder = false;
    QString m_kind;
};

} // namespace lumivar

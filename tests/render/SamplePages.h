#pragma once
// A small three-page document for the page-file tests: each A4 page carries a bold
// title, a thick line, a blue filled triangle, a green ellipse, a small red-and-yellow
// picture, a turned label and a clipped orange ellipse. Positions are in millimetres from the top-left corner.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRectF>

#include <vector>

namespace lumivar::sample {

inline const QSizeF PageMm(210, 297);
inline const QColor Blue(20, 60, 200);
inline const QColor Green(30, 160, 60);
inline const QRectF TitleMm(20, 15, 120, 15); // the title's ink lies inside
inline const QRectF LineMm(20, 50, 170, 4); // the thick line
inline const QRectF TriangleMm(30, 80, 60, 60); // the triangle's bounding box
inline const QPointF TriangleCentreMm(60, 120); // well inside the triangle
inline const QRectF EllipseMm(110, 80, 70, 50);
inline const QRectF PictureMm(30, 170, 40, 40);
inline const QRectF TurnedLabelMm(160, 160, 15, 90); // a label turned to read upwards
inline const QColor Orange(240, 140, 20);
inline const QRectF ClipMm(90, 215, 50, 30); // an orange ellipse shows only here
inline const QPointF ClippedAwayMm(78, 230); // inside the ellipse, outside the clip
inline const QRectF BlankMm(20, 255, 170, 35); // nothing is drawn here

inline std::vector<QPicture> Pages(int count = 3)
{
    std::vector<QPicture> pages(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        QPicture& page = pages[static_cast<size_t>(n)];
        QPainter p(&page);
        // Laid out in 0.1 mm units, with the picture's bounds the page, as the composer does.
        const double u = 10;
        page.setBoundingRect(QRect(0, 0, int(PageMm.width() * u), int(PageMm.height() * u)));
        p.scale(u, u);
        p.setRenderHint(QPainter::Antialiasing);

        QFont title(QStringLiteral("Liberation Sans"));
        title.setPixelSize(10); // 10 mm em, so the ink fills the title box
        title.setBold(true);
        p.setFont(title);
        p.setPen(Qt::black);
        p.drawText(QPointF(TitleMm.left(), TitleMm.bottom() - 4), QStringLiteral("Página %1").arg(n + 1));

        p.setPen(QPen(Qt::black, LineMm.height()));
        p.drawLine(QPointF(LineMm.left(), LineMm.center().y()), QPointF(LineMm.right(), LineMm.center().y()));

        p.setPen(QPen(Qt::black, 0.3));
        p.setBrush(Blue);
        const QPolygonF triangle{{TriangleMm.left(), TriangleMm.bottom()},
                                 {TriangleMm.right(), TriangleMm.bottom()},
                                 {TriangleMm.center().x(), TriangleMm.top()}};
        p.drawPolygon(triangle);

        p.setBrush(Green);
        p.drawEllipse(EllipseMm);

        QImage picture(16, 16, QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                picture.setPixelColor(x, y, (x / 4 + y / 4) % 2 ? QColor(230, 20, 20) : QColor(250, 220, 0));
        p.drawImage(PictureMm, picture);

        p.save();
        p.setClipRect(ClipMm);
        p.setPen(Qt::NoPen);
        p.setBrush(Orange);
        p.drawEllipse(QRectF(70, 205, 90, 50));
        p.restore();

        p.save();
        QFont label(QStringLiteral("Liberation Sans"));
        label.setPixelSize(8);
        p.setFont(label);
        p.setPen(Qt::black);
        p.translate(TurnedLabelMm.right() - 4, TurnedLabelMm.bottom());
        p.rotate(-90);
        p.drawText(QPointF(0, 0), QStringLiteral("Custos de exploração"));
        p.restore();
    }
    return pages;
}

} // namespace lumivar::sample

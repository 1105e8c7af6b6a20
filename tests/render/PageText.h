#pragma once
// Reads a composed page back: a paint device that records the texts and pictures that
// replaying the page draws on it, with where they were drawn (in the page's pixels).

#include "reports/PagePrinter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

namespace lumivar {

struct PageText {
    QString Text;
    QPointF At; // baseline start
    double Width = 0; // advance of the whole text, in the page's pixels
    QFont Font; // as the page asked for it
};

class PageReader : public QPaintDevice {
public:
    // With the images kept beside the page, as every output draws them.
    explicit PageReader(const QPicture& page, const PageImages& images = {}) : m_engine(this)
    {
        QPainter painter(this);
        TPagePrinter::DrawPage(painter, page, images, page.boundingRect());
    }
    std::vector<PageText> Texts;
    std::vector<QRectF> Images;

    QStringList Strings() const
    {
        QStringList out;
        for (const PageText& t : Texts)
            out << t.Text;
        return out;
    }
    bool Has(const QString& text) const { return Strings().contains(text); }
    // Baseline y of the first occurrence of `text`, or -1.
    double YOf(const QString& text) const
    {
        for (const PageText& t : Texts)
            if (t.Text == text)
                return t.At.y();
        return -1;
    }
    double XOf(const QString& text) const
    {
        for (const PageText& t : Texts)
            if (t.Text == text)
                return t.At.x();
        return -1;
    }

    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 10000;
        case PdmHeight:
            return 10000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return static_cast<int>(TPagePrinter::Resolution);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(PageReader* reader) : QPaintEngine(AllFeatures), m_reader(reader) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Record(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Record(r); }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QTransform& t = painter()->transform();
            m_reader->Texts.push_back(
                {item.text(), t.map(p), item.width() * std::hypot(t.m11(), t.m12()), item.font()});
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return User; }

    private:
        void Record(const QRectF& r) { m_reader->Images.push_back(painter()->transform().mapRect(r)); }
        PageReader* m_reader;
    };
    Engine m_engine;
};

} // namespace lumivar

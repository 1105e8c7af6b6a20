#pragma once
// A paint device that records what is painted on it as an Enhanced Metafile (EMF) of
// one page: lines, polylines, polygons, rectangles, ellipses, paths (as polygons),
// text with its font, size, style, colour and rotation, pictures, and clip rectangles.
//
// Device units are hundredths of a millimetre (the metafile's own frame unit), so a
// painter opened on the device draws in those units; fonts given in points keep their
// size through the device's resolution of 2540 dots per inch.

#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>

#include <memory>

namespace lumivar {

class EmfPaintEngine;

class EmfDevice : public QPaintDevice {
public:
    explicit EmfDevice(QSizeF pageSizeMm);
    ~EmfDevice() override;
    EmfDevice(const EmfDevice&) = delete;
    EmfDevice& operator=(const EmfDevice&) = delete;

    QPaintEngine* paintEngine() const override;

    // The complete metafile; valid once the painter has ended.
    QByteArray Data() const;

    static constexpr int UnitsPerMm = 100;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_sizeMm;
    std::unique_ptr<EmfPaintEngine> m_engine;
};

} // namespace lumivar

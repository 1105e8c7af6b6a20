#include "reports/EmfDevice.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace lumivar {

namespace {

// Record types and constants of the metafile format.
enum : quint32 {
    EmrHeader = 1,
    EmrPolygon = 3,
    EmrPolyline = 4,
    EmrPolyPolyline = 7,
    EmrPolyPolygon = 8,
    EmrEof = 14,
    EmrSetBkMode = 18,
    EmrSetPolyFillMode = 19,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrIntersectClipRect = 30,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrEllipse = 42,
    EmrRectangle = 43,
    EmrExtSelectClipRgn = 75,
    EmrStretchDibits = 81,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
    EmrExtCreatePen = 95,
};

constexpr quint32 StockWhiteBrush = 0x80000000;
constexpr quint32 StockNullBrush = 0x80000005;
constexpr quint32 StockBlackPen = 0x80000007;
constexpr quint32 StockNullPen = 0x80000008;
constexpr quint32 StockSystemFont = 0x8000000D;

constexpr quint32 Transparent = 1;
constexpr quint32 Alternate = 1, Winding = 2;
constexpr quint32 TaBaseline = 24;
constexpr quint32 RgnCopy = 5;
constexpr quint32 SrcCopy = 0x00CC0020;
constexpr quint32 GmCompatible = 1;

constexpr int DeviceDpi = 2540; // hundredths of a millimetre

// One record, little-endian, padded to a multiple of four bytes.
class Record {
public:
    explicit Record(quint32 type)
    {
        U32(type);
        U32(0);
    }
    Record& U32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            m_data.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Record& I32(qint32 v) { return U32(quint32(v)); }
    Record& U16(quint16 v)
    {
        m_data.append(char(v & 0xFF));
        m_data.append(char(v >> 8));
        return *this;
    }
    Record& U8(quint8 v)
    {
        m_data.append(char(v));
        return *this;
    }
    Record& F32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return U32(bits);
    }
    Record& Rect(const QRect& r) // inclusive RectL
    {
        return I32(r.left()).I32(r.top()).I32(r.right()).I32(r.bottom());
    }
    Record& Point(const QPoint& p) { return I32(p.x()).I32(p.y()); }
    Record& Bytes(const QByteArray& b)
    {
        m_data.append(b);
        return *this;
    }
    // A UTF-16 text in a fixed field of `chars` characters, zero-filled.
    Record& FixedText(const QString& text, int chars)
    {
        const QString t = text.left(chars - 1);
        for (int i = 0; i < chars; ++i)
            U16(i < t.size() ? t.at(i).unicode() : 0);
        return *this;
    }
    int Size() const { return int(m_data.size()); }
    void Pad4()
    {
        while (m_data.size() % 4)
            m_data.append('\0');
    }
    QByteArray Finish()
    {
        Pad4();
        const quint32 size = quint32(m_data.size());
        for (int i = 0; i < 4; ++i)
            m_data[4 + i] = char((size >> (8 * i)) & 0xFF);
        return m_data;
    }

private:
    QByteArray m_data;
};

quint32 ColorRef(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

QPoint Rounded(const QPointF& p)
{
    // Clamp so an absurd coordinate cannot overflow the 32-bit fields.
    constexpr double limit = 1e9;
    return {int(std::lround(std::clamp(p.x(), -limit, limit))), int(std::lround(std::clamp(p.y(), -limit, limit)))};
}

QRect Bounds(const std::vector<QPoint>& points)
{
    if (points.empty())
        return {0, 0, 0, 0};
    int l = points[0].x(), r = l, t = points[0].y(), b = t;
    for (const QPoint& p : points) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

bool AxisAligned(const QTransform& t)
{
    return t.type() <= QTransform::TxScale;
}

// The colour a brush stands for in a metafile that has no gradients or textures.
QColor PlainColor(const QBrush& brush)
{
    if (const QGradient* g = brush.gradient(); g && !g->stops().isEmpty())
        return g->stops().first().second;
    return brush.color();
}

} // namespace

// Records every painter call as metafile records in device units (hundredths of a mm);
// it applies the painter's transform itself, so nothing reaches it rasterised.
class EmfPaintEngine : public QPaintEngine {
public:
    EmfPaintEngine(QSizeF sizeMm, QSize sizeUnits)
        : QPaintEngine(QPaintEngine::AllFeatures & ~(QPaintEngine::PerspectiveTransform | QPaintEngine::PorterDuff |
                                                     QPaintEngine::BlendModes | QPaintEngine::RasterOpModes)),
          m_sizeMm(sizeMm), m_sizeUnits(sizeUnits)
    {
    }

    QByteArray Data() const { return m_file; }

    bool begin(QPaintDevice*) override
    {
        m_records.clear();
        m_recordCount = 0;
        m_handles.assign(1, true); // index 0 is reserved
        m_pen = m_brush = m_font = Slot{};
        m_textColor = 0;
        m_fillMode = Alternate;
        m_clip = m_emittedClip = QRegion();
        m_clipOn = m_emittedClipOn = false;
        Emit(Record(EmrSetBkMode).U32(Transparent));
        Emit(Record(EmrSetTextAlign).U32(TaBaseline));
        Emit(Record(EmrSetTextColor).U32(m_textColor));
        Emit(Record(EmrSetPolyFillMode).U32(m_fillMode));
        setActive(true);
        return true;
    }

    bool end() override
    {
        // Leave nothing of ours selected, then free every object.
        SelectStock(m_pen, StockBlackPen);
        SelectStock(m_brush, StockWhiteBrush);
        SelectStock(m_font, StockSystemFont);
        for (Slot* s : {&m_pen, &m_brush, &m_font})
            if (s->handle) {
                Emit(Record(EmrDeleteObject).U32(s->handle));
                s->handle = 0;
            }
        Emit(Record(EmrEof).U32(0).U32(16).U32(20));
        m_file = Header() + m_records;
        setActive(false);
        return true;
    }

    void updateState(const QPaintEngineState& state) override
    {
        const auto flags = state.state();
        if (flags & DirtyPen)
            m_statePen = state.pen();
        if (flags & DirtyBrush)
            m_stateBrush = state.brush();
        if (flags & DirtyFont)
            m_stateFont = state.font();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyClipEnabled)
            m_clipOn = state.isClipEnabled();
        if (flags & DirtyClipRegion)
            ApplyClip(state.clipOperation(), m_transform.map(state.clipRegion()));
        if (flags & DirtyClipPath)
            ApplyClip(state.clipOperation(), PathRegion(m_transform.map(state.clipPath())));
    }

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            if (!AxisAligned(m_transform)) {
                drawPolygon(QPolygonF(rects[i]).constData(), 4, WindingMode);
                continue;
            }
            PrepareFill(true);
            const QRectF r = m_transform.mapRect(rects[i]).normalized();
            Emit(Record(EmrRectangle).Rect(QRect(Rounded(r.topLeft()), Rounded(r.bottomRight()))));
        }
    }

    void drawEllipse(const QRectF& rect) override
    {
        if (!AxisAligned(m_transform)) {
            QPainterPath path;
            path.addEllipse(rect);
            drawPath(path);
            return;
        }
        PrepareFill(true);
        const QRectF r = m_transform.mapRect(rect).normalized();
        Emit(Record(EmrEllipse).Rect(QRect(Rounded(r.topLeft()), Rounded(r.bottomRight()))));
    }

    void drawLines(const QLineF* lines, int count) override
    {
        if (count <= 0 || !PreparePen())
            return;
        std::vector<QPoint> points;
        points.reserve(size_t(count) * 2);
        for (int i = 0; i < count; ++i) {
            points.push_back(Rounded(m_transform.map(lines[i].p1())));
            points.push_back(Rounded(m_transform.map(lines[i].p2())));
        }
        Record r(EmrPolyPolyline);
        r.Rect(Bounds(points)).U32(quint32(count)).U32(quint32(points.size()));
        for (int i = 0; i < count; ++i)
            r.U32(2);
        for (const QPoint& p : points)
            r.Point(p);
        Emit(std::move(r));
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 2)
            return;
        std::vector<QPoint> device(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            device[size_t(i)] = Rounded(m_transform.map(points[i]));
        if (mode == PolylineMode) {
            if (PreparePen())
                EmitPoly(EmrPolyline, device);
            return;
        }
        SetFillMode(mode == OddEvenMode ? Alternate : Winding);
        PrepareFill(true);
        EmitPoly(EmrPolygon, device);
    }

    void drawPath(const QPainterPath& path) override
    {
        const QPainterPath device = m_transform.map(path);
        const QList<QPolygonF> outlines = device.toSubpathPolygons();
        if (outlines.isEmpty())
            return;
        const bool closedSingle = outlines.size() == 1 && outlines.first().isClosed();
        if (closedSingle) {
            SetFillMode(path.fillRule() == Qt::OddEvenFill ? Alternate : Winding);
            PrepareFill(true);
            EmitPoly(EmrPolygon, ToPoints(outlines.first()));
            return;
        }
        if (BrushVisible()) {
            SetFillMode(path.fillRule() == Qt::OddEvenFill ? Alternate : Winding);
            PrepareFill(false);
            std::vector<std::vector<QPoint>> polygons;
            for (const QPolygonF& p : outlines)
                if (p.size() >= 3)
                    polygons.push_back(ToPoints(p));
            if (!polygons.empty())
                EmitPolyPolygon(polygons);
        }
        if (PreparePen())
            for (const QPolygonF& p : outlines)
                if (p.size() >= 2)
                    EmitPoly(EmrPolyline, ToPoints(p));
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        QImage part = image.copy(sr.toAlignedRect());
        if (part.isNull() || r.isEmpty())
            return;
        QRectF target;
        if (AxisAligned(m_transform)) {
            const QRectF mapped = m_transform.mapRect(r);
            // A mirroring transform maps the rectangle with a negative size: mirror the picture.
            const bool flipX = m_transform.m11() < 0, flipY = m_transform.m22() < 0;
            if (flipX || flipY)
                part = part.mirrored(flipX, flipY);
            target = mapped.normalized();
        } else {
            // Turned pictures: the bitmap is turned here and placed on its bounding box.
            const QTransform toDevice =
                QTransform::fromScale(r.width() / part.width(), r.height() / part.height()) * m_transform;
            const QTransform noMove(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0);
            target = m_transform.mapRect(r);
            const double scaleDown = std::min(1.0, std::sqrt(4e6 / std::max(1.0, target.width() * target.height())));
            part = part.transformed(noMove * QTransform::fromScale(scaleDown, scaleDown), Qt::SmoothTransformation);
        }
        EmitBitmap(target, part);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.isEmpty() || m_statePen.style() == Qt::NoPen)
            return;
        const QFont font = item.font();

        // The em size in painter units, measured from the item itself so it holds whatever
        // resolution the font was resolved for; then the painter's scale takes it to the device.
        QFont probe(font);
        probe.setPixelSize(1000);
        const QFontMetricsF probeMetrics(probe);
        double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * DeviceDpi / 72.0;
        if (probeMetrics.ascent() > 0 && item.ascent() > 0)
            em = item.ascent() / probeMetrics.ascent() * 1000.0;

        const QTransform& t = m_transform;
        const double scaleX = std::hypot(t.m11(), t.m12());
        const double scaleY = std::hypot(t.m21(), t.m22());
        const double angle = std::atan2(t.m12(), t.m11()); // clockwise on the page
        int escapement = int(std::lround(-angle * 1800.0 / M_PI)) % 3600;
        if (escapement < 0)
            escapement += 3600;
        const int height = std::max(1, int(std::lround(em * scaleY)));

        SelectFont(font, height, escapement);
        SetTextColor(ColorRef(m_statePen.color()));
        PrepareClip();

        // Character advances from the same font at the device size, scaled so the run
        // keeps the width the painter laid it out with.
        QFont deviceFont(font);
        deviceFont.setPixelSize(height);
        const QFontMetricsF fm(deviceFont);
        std::vector<qint32> dx(size_t(text.size()), 0);
        const double natural = fm.horizontalAdvance(text);
        const double wanted = item.width() * scaleX;
        const double k = natural > 0 && wanted > 0 ? wanted / natural : 1.0;
        double position = 0;
        int placed = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isLowSurrogate())
                continue;
            const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            position += fm.horizontalAdvance(text.mid(i, len)) * k;
            const int next = int(std::lround(position));
            dx[size_t(i)] = next - placed;
            placed = next;
        }

        const QPoint origin = Rounded(t.map(p));
        const QRectF box =
            t.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        const quint32 chars = quint32(text.size());
        const quint32 offString = 76;
        const quint32 stringBytes = (chars * 2 + 3) & ~3u;
        Record r(EmrExtTextOutW);
        r.Rect(QRect(Rounded(box.topLeft()), Rounded(box.bottomRight())));
        r.U32(GmCompatible).F32(1.0f).F32(1.0f);
        r.Point(origin).U32(chars).U32(offString).U32(0).Rect(QRect(QPoint(0, 0), QPoint(-1, -1)));
        r.U32(offString + stringBytes);
        for (QChar c : text)
            r.U16(c.unicode());
        r.Pad4();
        for (qint32 d : dx)
            r.I32(d);
        Emit(std::move(r));
    }

    Type type() const override { return QPaintEngine::User; }

private:
    // A pen, brush or font: the object we created and what is selected now.
    struct Slot {
        quint32 handle = 0;
        QByteArray body;
        quint32 selected = 0;
    };

    void Emit(Record&& record)
    {
        m_records += record.Finish();
        ++m_recordCount;
    }
    void Emit(Record& record) { Emit(std::move(record)); }

    quint32 NewHandle()
    {
        for (size_t i = 1; i < m_handles.size(); ++i)
            if (!m_handles[i]) {
                m_handles[i] = true;
                return quint32(i);
            }
        m_handles.push_back(true);
        m_maxHandles = std::max(m_maxHandles, m_handles.size());
        return quint32(m_handles.size() - 1);
    }

    void Select(Slot& slot, quint32 object)
    {
        if (slot.selected == object)
            return;
        Emit(Record(EmrSelectObject).U32(object));
        slot.selected = object;
    }
    void SelectStock(Slot& slot, quint32 stock) { Select(slot, stock); }

    // Selects an object with the given contents, creating it (and deleting the one it
    // replaces) only when the contents changed.
    void Realise(Slot& slot, quint32 type, const QByteArray& body)
    {
        if (slot.handle && slot.body == body) {
            Select(slot, slot.handle);
            return;
        }
        const quint32 handle = NewHandle();
        Emit(Record(type).U32(handle).Bytes(body));
        Select(slot, handle);
        if (slot.handle) {
            Emit(Record(EmrDeleteObject).U32(slot.handle));
            m_handles[slot.handle] = false;
        }
        slot.handle = handle;
        slot.body = body;
    }

    bool PenVisible() const { return m_statePen.style() != Qt::NoPen && m_statePen.color().alpha() > 0; }
    bool BrushVisible() const { return m_stateBrush.style() != Qt::NoBrush && PlainColor(m_stateBrush).alpha() > 0; }

    bool PreparePen()
    {
        PrepareClip();
        if (!PenVisible()) {
            SelectStock(m_pen, StockNullPen);
            return false;
        }
        quint32 style = 0; // solid
        switch (m_statePen.style()) {
        case Qt::DashLine:
        case Qt::CustomDashLine:
            style = 1;
            break;
        case Qt::DotLine:
            style = 2;
            break;
        case Qt::DashDotLine:
            style = 3;
            break;
        case Qt::DashDotDotLine:
            style = 4;
            break;
        default:
            break;
        }
        double width;
        if (m_statePen.isCosmetic())
            width = m_statePen.widthF() <= 1 ? 0 : m_statePen.widthF() * DeviceDpi / 600.0; // printer dots
        else
            width = m_statePen.widthF() * std::sqrt(std::abs(m_transform.determinant()));
        const int deviceWidth = int(std::lround(std::min(width, 1e6)));
        Record body(0);
        if (deviceWidth == 0) { // a hairline
            body.U32(style).I32(0).I32(0).U32(ColorRef(m_statePen.color()));
            Realise(m_pen, EmrCreatePen, body.Finish().mid(8));
            return true;
        }
        // A wide pen keeps Qt's ends and corners (square ends and bevelled corners by default).
        style |= 0x00010000; // geometric
        switch (m_statePen.capStyle()) {
        case Qt::FlatCap:
            style |= 0x200;
            break;
        case Qt::SquareCap:
            style |= 0x100;
            break;
        default:
            break; // round
        }
        switch (m_statePen.joinStyle()) {
        case Qt::MiterJoin:
        case Qt::SvgMiterJoin:
            style |= 0x2000;
            break;
        case Qt::BevelJoin:
            style |= 0x1000;
            break;
        default:
            break; // round
        }
        body.U32(0).U32(0).U32(0).U32(0); // no bitmap
        body.U32(style).U32(quint32(deviceWidth)).U32(0).U32(ColorRef(m_statePen.color())).U32(0).U32(0);
        Realise(m_pen, EmrExtCreatePen, body.Finish().mid(8));
        return true;
    }

    void PrepareFill(bool withPen)
    {
        if (withPen)
            PreparePen();
        else {
            PrepareClip();
            SelectStock(m_pen, StockNullPen);
        }
        if (!BrushVisible()) {
            SelectStock(m_brush, StockNullBrush);
            return;
        }
        quint32 style = 0, hatch = 0; // solid
        switch (m_stateBrush.style()) {
        case Qt::HorPattern:
            style = 2, hatch = 0;
            break;
        case Qt::VerPattern:
            style = 2, hatch = 1;
            break;
        case Qt::FDiagPattern:
            style = 2, hatch = 2;
            break;
        case Qt::BDiagPattern:
            style = 2, hatch = 3;
            break;
        case Qt::CrossPattern:
            style = 2, hatch = 4;
            break;
        case Qt::DiagCrossPattern:
            style = 2, hatch = 5;
            break;
        default:
            break;
        }
        Record body(0);
        body.U32(style).U32(ColorRef(PlainColor(m_stateBrush))).U32(hatch);
        Realise(m_brush, EmrCreateBrushIndirect, body.Finish().mid(8));
    }

    void SelectFont(const QFont& font, int height, int escapement)
    {
        Record f(0);
        f.I32(-height).I32(0).I32(escapement).I32(escapement);
        f.I32(std::clamp(int(font.weight()), 1, 1000));
        f.U8(font.italic() ? 1 : 0).U8(font.underline() ? 1 : 0).U8(font.strikeOut() ? 1 : 0);
        f.U8(1); // default character set: the text is Unicode
        f.U8(0).U8(0).U8(4).U8(0); // default precisions, antialiased quality, any pitch
        f.FixedText(font.family(), 32);
        // The rest of the extended form: full name, style, and zeroed version fields.
        f.FixedText(QString(), 64).FixedText(QString(), 32);
        for (int i = 0; i < 6; ++i)
            f.U32(0);
        for (int i = 0; i < 12; ++i)
            f.U8(0);
        Realise(m_font, EmrExtCreateFontIndirectW, f.Finish().mid(8));
    }

    void SetTextColor(quint32 color)
    {
        if (color == m_textColor)
            return;
        Emit(Record(EmrSetTextColor).U32(color));
        m_textColor = color;
    }

    void SetFillMode(quint32 mode)
    {
        if (mode == m_fillMode)
            return;
        Emit(Record(EmrSetPolyFillMode).U32(mode));
        m_fillMode = mode;
    }

    static QRegion PathRegion(const QPainterPath& devicePath)
    {
        QRegion region;
        for (const QPolygonF& p : devicePath.toFillPolygons())
            region += QRegion(p.toPolygon(), devicePath.fillRule());
        return region;
    }

    void ApplyClip(Qt::ClipOperation op, const QRegion& region)
    {
        if (op == Qt::NoClip) {
            m_clip = QRegion();
            m_clipOn = false;
        } else if (op == Qt::IntersectClip && m_clipOn) {
            m_clip &= region;
        } else {
            m_clip = region;
            m_clipOn = true;
        }
    }

    void PrepareClip()
    {
        if (m_clipOn == m_emittedClipOn && (!m_clipOn || m_clip == m_emittedClip))
            return;
        m_emittedClip = m_clip;
        m_emittedClipOn = m_clipOn;
        // Back to the whole page, then the clip's rectangle intersected: the form every
        // reader understands. A clip of another shape is kept as its bounding box.
        Emit(Record(EmrExtSelectClipRgn).U32(0).U32(RgnCopy));
        if (!m_clipOn)
            return;
        const QRect b = m_clip.isEmpty() ? QRect(0, 0, 0, 0) : m_clip.boundingRect();
        Emit(Record(EmrIntersectClipRect)
                 .I32(b.left())
                 .I32(b.top())
                 .I32(b.left() + b.width())
                 .I32(b.top() + b.height()));
    }

    static std::vector<QPoint> ToPoints(const QPolygonF& polygon)
    {
        std::vector<QPoint> points;
        points.reserve(size_t(polygon.size()));
        for (const QPointF& p : polygon)
            points.push_back(Rounded(p));
        return points;
    }

    void EmitPoly(quint32 type, const std::vector<QPoint>& points)
    {
        Record r(type);
        r.Rect(Bounds(points)).U32(quint32(points.size()));
        for (const QPoint& p : points)
            r.Point(p);
        Emit(std::move(r));
    }

    void EmitPolyPolygon(const std::vector<std::vector<QPoint>>& polygons)
    {
        std::vector<QPoint> all;
        for (const auto& p : polygons)
            all.insert(all.end(), p.begin(), p.end());
        Record r(EmrPolyPolygon);
        r.Rect(Bounds(all)).U32(quint32(polygons.size())).U32(quint32(all.size()));
        for (const auto& p : polygons)
            r.U32(quint32(p.size()));
        for (const QPoint& p : all)
            r.Point(p);
        Emit(std::move(r));
    }

    // A device-independent bitmap, 24 bits, bottom-up; transparency is laid on white.
    void EmitBitmap(const QRectF& target, const QImage& image)
    {
        QImage rgb(image.size(), QImage::Format_RGB888);
        rgb.fill(Qt::white);
        {
            QPainter p(&rgb);
            p.drawImage(0, 0, image);
        }
        const int w = rgb.width(), h = rgb.height();
        const int stride = (w * 3 + 3) & ~3;
        QByteArray bits(qsizetype(stride) * h, '\0');
        for (int y = 0; y < h; ++y) {
            const uchar* src = rgb.constScanLine(h - 1 - y);
            char* dst = bits.data() + qsizetype(y) * stride;
            for (int x = 0; x < w; ++x) {
                dst[3 * x] = char(src[3 * x + 2]);
                dst[3 * x + 1] = char(src[3 * x + 1]);
                dst[3 * x + 2] = char(src[3 * x]);
            }
        }
        PrepareClip();
        const QPoint tl = Rounded(target.topLeft());
        const QPoint br = Rounded(target.bottomRight());
        const int cx = std::max(1, br.x() - tl.x()), cy = std::max(1, br.y() - tl.y());
        Record r(EmrStretchDibits);
        r.Rect(QRect(tl, br)).I32(tl.x()).I32(tl.y()).I32(0).I32(0).I32(w).I32(h);
        r.U32(80).U32(40).U32(120).U32(quint32(bits.size())).U32(0).U32(SrcCopy).I32(cx).I32(cy);
        r.U32(40).I32(w).I32(h).U16(1).U16(24).U32(0).U32(quint32(bits.size())).I32(0).I32(0).U32(0).U32(0);
        r.Bytes(bits);
        Emit(std::move(r));
    }

    QByteArray Header() const
    {
        const QString description =
            QStringLiteral("Lumivar") + QChar(0) + QStringLiteral("Página") + QChar(0) + QChar(0);
        const int headerSize = 108;
        Record h(EmrHeader);
        const QRect page(0, 0, m_sizeUnits.width(), m_sizeUnits.height());
        h.Rect(page); // bounds, device units, inclusive
        h.Rect(page); // frame, hundredths of a mm: the same unit
        h.U32(0x464D4520).U32(0x00010000);
        const int descriptionBytes = (int(description.size()) * 2 + 3) & ~3;
        const quint32 total = quint32(headerSize + descriptionBytes + m_records.size());
        h.U32(total).U32(quint32(m_recordCount + 1)).U16(quint16(std::min<size_t>(m_maxHandles, 0xFFFF))).U16(0);
        h.U32(quint32(description.size())).U32(headerSize).U32(0);
        h.I32(m_sizeUnits.width()).I32(m_sizeUnits.height()); // device, pixels
        h.I32(int(std::lround(m_sizeMm.width()))).I32(int(std::lround(m_sizeMm.height()))); // device, mm
        h.U32(0).U32(0).U32(0); // no pixel format, no OpenGL
        h.I32(int(std::lround(m_sizeMm.width() * 1000))).I32(int(std::lround(m_sizeMm.height() * 1000)));
        for (QChar c : description)
            h.U16(c.unicode());
        return h.Finish();
    }

    QSizeF m_sizeMm;
    QSize m_sizeUnits;
    QByteArray m_records;
    QByteArray m_file;
    int m_recordCount = 0;
    std::vector<bool> m_handles;
    size_t m_maxHandles = 1;

    QPen m_statePen;
    QBrush m_stateBrush;
    QFont m_stateFont;
    QTransform m_transform;
    QRegion m_clip, m_emittedClip;
    bool m_clipOn = false, m_emittedClipOn = false;

    Slot m_pen, m_brush, m_font;
    quint32 m_textColor = 0;
    quint32 m_fillMode = Alternate;
};

EmfDevice::EmfDevice(QSizeF pageSizeMm)
    : m_sizeMm(pageSizeMm), m_engine(std::make_unique<EmfPaintEngine>(
                                pageSizeMm, QSize(std::max(1, int(std::lround(pageSizeMm.width() * UnitsPerMm))),
                                                  std::max(1, int(std::lround(pageSizeMm.height() * UnitsPerMm))))))
{
}

EmfDevice::~EmfDevice() = default;

QPaintEngine* EmfDevice::paintEngine() const
{
    return m_engine.get();
}

QByteArray EmfDevice::Data() const
{
    return m_engine->Data();
}

int EmfDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return std::max(1, int(std::lround(m_sizeMm.width() * UnitsPerMm)));
    case PdmHeight:
        return std::max(1, int(std::lround(m_sizeMm.height() * UnitsPerMm)));
    case PdmWidthMM:
        return int(std::lround(m_sizeMm.width()));
    case PdmHeightMM:
        return int(std::lround(m_sizeMm.height()));
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return DeviceDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

} // namespace lumivar

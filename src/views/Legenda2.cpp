#include "views/Legenda2.h"

#include "graphics/LocaleFormat.h"
#include "graphics/PainterState.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

int Rnd(double v)
{
    return int(std::nearbyint(v));
}

QColor ToQColor(const ToneRgb& c)
{
    return QColor(c.R, c.G, c.B);
}

} // namespace

void TLegenda2::SetStyle(int layout, int decimals, bool useList, bool packed)
{
    Layout = layout;
    Decimals = decimals;
    UseList = useList;
    Packed = packed;
    m_label = m_listLabel = {-1, -1};
}

void TLegenda2::SetRange(int count, double min, double max)
{
    MinValue = min;
    MaxValue = max;
    Count = count >= 2 ? count : 2;
    Scale = MakeToneScale(min, max);
    m_label = {-1, -1};
}

void TLegenda2::SetEntries(const std::vector<Entry>& entries)
{
    Entries = entries;
    UseList = !Entries.empty();
    m_listLabel = {-1, -1};
}

bool TLegenda2::SetUseList(bool flag)
{
    if (UseList == flag)
        return false;
    UseList = flag;
    return true;
}

QString TLegenda2::Label(double value) const
{
    const QString number = FormatFixed(value, Decimals);
    return Unit.isEmpty() ? number : number + QLatin1Char(' ') + Unit;
}

QSize TLegenda2::LabelExtent(QPainter* painter)
{
    const QFontMetrics fm = painter->fontMetrics();
    const auto extent = [&fm](const QString& text) { return QSize(fm.horizontalAdvance(text), fm.height()); };
    if (UseList) {
        if (m_listLabel.width() < 0) {
            m_listLabel = {0, fm.height()};
            for (const Entry& e : Entries)
                m_listLabel = m_listLabel.expandedTo(extent(Label(e.Value)));
        }
        return m_listLabel;
    }
    if (m_label.width() < 0)
        m_label = extent(Label(MinValue)).expandedTo(extent(Label(MaxValue)));
    return m_label;
}

QSize TLegenda2::MinimumSize(QPainter* painter)
{
    const QSize l = LabelExtent(painter);
    return {l.width() + 20, l.height() + 20};
}

void TLegenda2::Swatch(QPainter* painter, int x1, int y1, int x2, int y2, const QColor& colour)
{
    painter->setBrush(colour);
    painter->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void TLegenda2::Paint(QPainter* painter, QSize size)
{
    if (!painter)
        return;
    PainterState state(painter);
    const QSize l = LabelExtent(painter);
    const int lw = l.width();
    const int lh = l.height();
    const int width = std::max(size.width(), lw + 20);
    const int height = std::max(size.height(), lh + 20);
    painter->setPen(QPen(Qt::black, 0));
    const QFontMetrics fm = painter->fontMetrics();
    const int n = int(Entries.size());
    int frameRight = width - Shadow;
    int frameBottom = height - Shadow;

    // A swatch with its label, at a centre along the legend's length.
    std::vector<std::pair<int, std::pair<QColor, double>>> swatches;
    const auto colourOf = [this](double v) { return ToQColor(ToneColour(Scale, v)); };

    if (Layout == 1) {
        const int top = lh;
        const int bottom = height - lh - Shadow;
        if (UseList) {
            for (int j = 0; j < n; ++j) {
                const Entry& e = Entries[std::size_t(j)];
                const int at = Packed ? lh + (n - 1 - j) * (lh + Gap)
                                      : bottom - (n > 1 ? Rnd(double(j) * (bottom - top) / (n - 1)) : 0);
                swatches.push_back({at, {e.Colour, e.Value}});
            }
            if (Packed)
                frameBottom = lh + n * (lh + Gap) - lh / 2;
        } else {
            swatches.push_back({top, {colourOf(MaxValue), MaxValue}});
            swatches.push_back({bottom, {colourOf(MinValue), MinValue}});
            int m = Count - 2;
            if (m == 0)
                m = (bottom - top) / (lh + Gap);
            for (int j = 1; j <= m; ++j) {
                const double v = MinValue + double(m + 1 - j) * (MaxValue - MinValue) / (m + 1);
                swatches.push_back({top + Rnd(double(j) * (bottom - top) / (m + 1)), {colourOf(v), v}});
            }
        }
        const int x1 = 4;
        const int x2 = width - lw - Shadow - 8;
        for (const auto& [at, swatch] : swatches) {
            painter->setPen(QPen(Qt::black, 0));
            Swatch(painter, x1, at - lh / 2, x2, at + lh / 2, swatch.first);
            painter->drawText(QPoint(x2 + 3, at - fm.height() / 2 + fm.ascent()), Label(swatch.second));
        }
    } else {
        const int left = lw / 2 + 3;
        const int right = width - (lw / 2 + 3) - Shadow;
        if (UseList) {
            for (int j = 0; j < n; ++j) {
                const Entry& e = Entries[std::size_t(j)];
                const int at =
                    Packed ? left + j * (lw + Gap) : left + (n > 1 ? Rnd(double(j) * (right - left) / (n - 1)) : 0);
                swatches.push_back({at, {e.Colour, e.Value}});
            }
            if (Packed)
                frameRight = left + n * (lw + Gap) - lh / 2;
        } else {
            swatches.push_back({left, {colourOf(MinValue), MinValue}});
            swatches.push_back({right, {colourOf(MaxValue), MaxValue}});
            int m = Count - 2;
            if (m == 0)
                m = (right - left) / (lw + Gap);
            for (int j = 1; j <= m; ++j) {
                const double v = MinValue + double(j) * (MaxValue - MinValue) / (m + 1);
                swatches.push_back({left + Rnd(double(j) * (right - left) / (m + 1)), {colourOf(v), v}});
            }
        }
        const int y1 = 4;
        const int y2 = height - lh - Shadow - 4;
        for (const auto& [at, swatch] : swatches) {
            painter->setPen(QPen(Qt::black, 0));
            Swatch(painter, at - lh / 2, y1, at + lh / 2, y2, swatch.first);
            const QString text = Label(swatch.second);
            painter->drawText(QPoint(at - fm.horizontalAdvance(text) / 2, y2 + 4 + fm.ascent()), text);
        }
    }

    // The frame and its shadow.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::black, 0));
    painter->drawRect(QRect(QPoint(0, 0), QPoint(frameRight - 1, frameBottom - 1)));
    painter->fillRect(QRect(frameRight, Shadow, Shadow, frameBottom), Qt::black);
    painter->fillRect(QRect(Shadow, frameBottom, frameRight, Shadow), Qt::black);
}

} // namespace lumivar

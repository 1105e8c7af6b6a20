#pragma once
// The colour legend beside a result picture: a continuous tone scale from its minimum
// to its maximum with as many swatches as fit, or a list of explicit entries (the
// isolux levels), laid out vertically or horizontally, framed with a drop shadow.
// Paints on any painter.

#include "calc/PlaneGrid.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace lumivar {

class TLegenda2 {
public:
    struct Entry {
        QColor Colour;
        double Value = 0;
    };

    void SetStyle(int layout, int decimals, bool useList, bool packed);
    // count below 2 means as many swatches as fit.
    void SetRange(int count, double min, double max);
    void SetEntries(const std::vector<Entry>& entries);
    // Returns whether the setting changed (the host repaints then).
    bool SetUseList(bool flag);

    // Draws into a box of the given size at the painter's origin, grown to at least
    // the extent the labels need (MinimumSize).
    void Paint(QPainter* painter, QSize size);
    QSize MinimumSize(QPainter* painter);

    // The label of a value: fixed notation with Decimals decimals, then the Unit.
    QString Label(double value) const;

    ToneScale Scale;
    int Shadow = 4;
    int Gap = 8;
    int Layout = 1; // 0 horizontal, 1 vertical
    int Decimals = 0;
    bool UseList = false;
    bool Packed = true;
    std::vector<Entry> Entries;
    double MinValue = 0;
    double MaxValue = 100;
    int Count = 2;
    // After every label ("lx"); none where the unit stands beside the legend.
    QString Unit;

private:
    QSize LabelExtent(QPainter* painter);
    void Swatch(QPainter* painter, int x1, int y1, int x2, int y2, const QColor& colour);

    QSize m_label{-1, -1}; // cached extent of the continuous legend's longest label
    QSize m_listLabel{-1, -1}; // the same for the entry list
};

} // namespace lumivar

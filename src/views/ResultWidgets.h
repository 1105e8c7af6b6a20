#pragma once
// Widget shells of the result pictures: the plane view with its read-out while the
// left button is held, the legend, and the key plan of the sections. Each only
// forwards painting and the mouse to its render-layer picture.

#include "views/Legenda2.h"
#include "views/ResPlanoGrf.h"
#include "views/SecPlnGrf.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;

namespace lumivar {

// The inputs a plane view draws and computes from: copies, so the view and its
// worker never see the document change under them.
struct PlaneViewInputs {
    TDadosProjecto Project;
    std::vector<TObjectoLuminaria> Luminaires;
};

class PlaneViewWidget : public QWidget {
    Q_OBJECT

public:
    PlaneViewWidget(TResPlanoGrf::ViewMode mode, std::shared_ptr<const PlaneViewInputs> inputs,
                    QWidget* parent = nullptr);
    ~PlaneViewWidget() override;

    TResPlanoGrf& View() { return m_view; }
    const std::shared_ptr<const PlaneViewInputs>& Inputs() const { return m_inputs; }
    // The read-out window while the left button is held; null otherwise.
    QLabel* ReadOut() const { return m_readOut; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceReadOut();

    std::shared_ptr<const PlaneViewInputs> m_inputs;
    TResPlanoGrf m_view;
    QLabel* m_readOut = nullptr;
};

class LegendWidget : public QWidget {
    Q_OBJECT

public:
    explicit LegendWidget(QWidget* parent = nullptr);
    TLegenda2& Legend() { return m_legend; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TLegenda2 m_legend;
};

class KeyPlanWidget : public QWidget {
    Q_OBJECT

public:
    // Margins left round the plan for its axis labels.
    KeyPlanWidget(int marginLeft, int marginTop, int marginRight, int marginBottom, QWidget* parent = nullptr);
    TSecPlnGrf& Plan() { return m_plan; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSecPlnGrf m_plan;
    int m_margins[4];
};

} // namespace lumivar

#pragma once
// The amortisation chart of a cost comparison: the accumulated costs of projects A and
// B over the years, two straight lines from their purchase costs, named A and B, that
// meet at the payback time, marked by a red dotted line and its value under the time axis.

#include "costs/CostComparison.h"
#include "graphics/UnGrafic.h"

namespace lumivar {

class TAmortiGrf : public TMundoGrafico {
public:
    // Margins of the plotting area inside the client area, pixels.
    static constexpr int LeftMargin = 80;
    static constexpr int TopMargin = 10;
    static constexpr int RightMargin = 20;
    static constexpr int BottomMargin = 40;

    TAmortiGrf() { ZoomEnabled = false; }

    // Takes the numbers of a comparison that has a payback; the chart is drawn from then on.
    void SetUp(const AmortisationChartSetup& setup);
    // Nothing is drawn until the next SetUp (a comparison without a payback).
    void Clear() { m_ready = false; }
    bool Ready() const { return m_ready; }
    const AmortisationChartSetup& Setup() const { return m_setup; }

    void Paint() override;

private:
    AmortisationChartSetup m_setup;
    bool m_ready = false; // nothing is drawn before the first comparison with a payback
};

} // namespace lumivar

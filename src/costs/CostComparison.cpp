#include "costs/CostComparison.h"

#include <algorithm>
#include <cmath>

namespace lumivar {

CostComparison CompareCosts(const ProjectCostFigures& a, const ProjectCostFigures& b)
{
    CostComparison c;
    c.A = a;
    c.B = b;
    if (c.TotalA() == 0) {
        c.Outcome = ComparisonOutcome::ZeroTotalA;
        return c;
    }
    if (c.TotalB() == 0) {
        c.Outcome = ComparisonOutcome::ZeroTotalB;
        return c;
    }
    c.Saving = RunningDifference(b.Energy, b.Maintenance, a.Energy, a.Maintenance);
    if (c.Saving == 0) {
        c.Outcome = ComparisonOutcome::EqualRunning;
        return c;
    }
    // The saving pays back a dearer purchase only when the dearer project is the one
    // that runs cheaper; a project cheaper on both counts never meets the other.
    if (a.Acquisition < b.Acquisition && a.Running() < b.Running()) {
        c.Outcome = ComparisonOutcome::CheaperOnBoth;
        c.Cheaper = 'A';
        return c;
    }
    if (b.Acquisition < a.Acquisition && b.Running() < a.Running()) {
        c.Outcome = ComparisonOutcome::CheaperOnBoth;
        c.Cheaper = 'B';
        return c;
    }
    c.Payback = PaybackYears(c.Saving, b.Acquisition, a.Acquisition);
    return c;
}

std::array<ComparisonRow, 10> ComparisonRows(const CostComparison& c)
{
    using R = ComparisonRow;
    return {{
        {LV_TR_NOOP("CostComparison", "Custos de aquisição"), R::BothProjects, c.A.Acquisition, c.B.Acquisition},
        {LV_TR_NOOP("CostComparison", "Custos de energia anual"), R::BothProjects, c.A.Energy, c.B.Energy},
        {LV_TR_NOOP("CostComparison", "Custos de manutenção anual"), R::BothProjects, c.A.Maintenance, c.B.Maintenance},
        {LV_TR_NOOP("CostComparison", "Somatório dos custos 1º Ano"), R::BothProjects, c.TotalA(), c.TotalB()},
        {},
        // The purchase difference the saving pays back: this row divided by the saving is
        // the payback below it.
        {LV_TR_NOOP("CostComparison", "Custos de aquisição  =  Solução A - Solução B"), R::OneFigure,
         c.A.Acquisition - c.B.Acquisition, 0},
        {},
        {LV_TR_NOOP("CostComparison", "Poupança Anual"), R::OneFigure, c.Saving, 0},
        {},
        {LV_TR_NOOP("CostComparison", "Amortização"), R::Years, c.Payback, 0},
    }};
}

namespace {

// Grows step tenfold until extent / step ≤ 50.
float Bounded(float step, double extent)
{
    while (std::isfinite(extent) && extent / step > 50)
        step *= 10;
    return step;
}

} // namespace

float ValueAxisStep(double maxValue)
{
    float step = 100000;
    if (maxValue < 250)
        step = 25;
    else if (maxValue < 500)
        step = 50;
    else if (maxValue < 1000)
        step = 100;
    else if (maxValue < 5000)
        step = 500;
    else if (maxValue < 10000)
        step = 1000;
    else if (maxValue < 50000)
        step = 5000;
    else if (maxValue < 100000)
        step = 10000;
    return Bounded(step, maxValue);
}

float TimeAxisStep(double endYears)
{
    float step = 10;
    if (endYears < 0.5)
        step = 0.05f;
    else if (endYears < 1)
        step = 0.1f;
    else if (endYears < 2)
        step = 0.25f;
    else if (endYears < 5)
        step = 0.5f;
    else if (endYears < 10)
        step = 1;
    return Bounded(step, endYears);
}

AmortisationChartSetup AmortisationSetup(const CostComparison& c)
{
    // Each project's cost accumulated over t years: its purchase plus t years of energy
    // and maintenance. The lines meet at the payback, where the dearer purchase has been
    // paid back by the saving.
    const double t = c.Payback > 0 ? c.Payback : 0;
    const double crossing = c.A.Acquisition + c.A.Running() * t;
    // Paid back at once (equal purchases): a year shows the lines part.
    const double endX = t > 0 ? 1.2 * t : 1.0;
    const double endA = c.A.Acquisition + c.A.Running() * endX;
    const double endB = c.B.Acquisition + c.B.Running() * endX;
    double maxY = 1.2 * std::max(endA, endB);
    if (!(maxY > 0))
        maxY = 1; // costs entered as negative figures: keep the chart's world non-empty

    AmortisationChartSetup s;
    s.StepX = TimeAxisStep(endX);
    s.StepY = ValueAxisStep(maxY);
    s.AcqA = float(c.A.Acquisition);
    s.AcqB = float(c.B.Acquisition);
    s.EndX = float(endX);
    s.EndA = float(endA);
    s.EndB = float(endB);
    s.PaybackX = float(t);
    s.PaybackY = float(crossing);
    s.MaxY = float(maxY);
    return s;
}

} // namespace lumivar

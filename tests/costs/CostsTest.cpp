#include "costs/CostComparison.h"
#include "costs/ProjectCosts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumivar {
namespace {

// One lamp kind of `lamps` lamps; every cost field as given, quantity placed.
std::unique_ptr<TRefLuminaria> Ref(int quantity, int lamps, float lampPrice, float lampLife)
{
    auto r = std::make_unique<TRefLuminaria>();
    r->Quantity = quantity;
    r->Data.LampKindCount = 1;
    r->Data.LampCount[0] = lamps;
    r->Costs.LampPrice[0] = lampPrice;
    r->Costs.LampLife[0] = lampLife;
    return r;
}

TEST(ProjectCosts, ReferenceFiguresAndProjectSums)
{
    // 3 × (100 + 2 × 5 + 20) to buy.
    auto a = Ref(3, 2, 5, 10000);
    a->Costs.LuminairePrice = 100;
    a->Costs.InstallCost = 20;
    EXPECT_DOUBLE_EQ(a->Investment(), 390);

    // 58 W for 2000 h at 0.1 per kWh.
    auto b = Ref(1, 1, 0, 10000);
    b->Costs.Consumption[0] = 58;
    b->Costs.AnnualUse = 2000;
    b->Costs.EnergyPrice = 0.1f;
    EXPECT_NEAR(b->AnnualEnergyCost(), 11.6, 1e-6);

    // 2000 × (2 × 5 / 10000 + 2 / 10000 × 2) + 3 per luminaire and year.
    auto c = Ref(1, 2, 5, 10000);
    c->Costs.ReplacementCost = 2;
    c->Costs.AnnualUse = 2000;
    c->Costs.CleaningCost = 3;
    EXPECT_NEAR(c->AnnualMaintenanceCost(), 5.8, 1e-6);

    // A lamp life of 0 h counts as 1 h rather than dividing by zero.
    auto d = Ref(2, 1, 4, 0);
    d->Costs.AnnualUse = 10;
    d->Costs.ReplacementCost = 1;
    EXPECT_DOUBLE_EQ(d->AnnualMaintenanceCost(), 2 * 10 * (4.0 + 1.0));

    // Unused and negatively counted references add nothing.
    auto unused = Ref(0, 2, 5, 10000);
    unused->Costs.LuminairePrice = 1000;
    auto negative = Ref(-2, 2, 5, 10000);
    negative->Costs.LuminairePrice = 1000;

    RefList refs;
    for (auto* r : {&a, &b, &c, &d, &unused, &negative})
        refs.push_back(std::move(*r));
    const ProjectCostFigures f = ProjectCosts(refs);
    EXPECT_DOUBLE_EQ(f.Acquisition, 390 + 1 * 0 + 1 * 10 + 2 * 4);
    EXPECT_DOUBLE_EQ(f.Acquisition, ProjectInvestment(refs));
    EXPECT_NEAR(f.Energy, 11.6, 1e-6);
    EXPECT_NEAR(f.Maintenance, 5.8 + 100, 1e-6);
    EXPECT_NEAR(f.FirstYearTotal(), 408 + 11.6 + 105.8, 1e-6);
}

TEST(CostComparison, SavingPaybackAndOutcomes)
{
    struct Case {
        const char* Name;
        ProjectCostFigures A, B;
        ComparisonOutcome Outcome;
        double Saving, Payback;
        char Cheaper;
    };
    const Case cases[] = {
        // B is dearer to buy by 500 and runs 50 cheaper a year: 10 years.
        {"dearer B pays back", {1000, 80, 20}, {1500, 40, 10}, ComparisonOutcome::Compared, 50, 10, 0},
        {"dearer A pays back", {1600, 10, 10}, {1000, 100, 70}, ComparisonOutcome::Compared, 150, 4, 0},
        // Equal purchase, different running: paid back at once.
        {"equal purchase", {1000, 80, 20}, {1000, 60, 20}, ComparisonOutcome::Compared, 20, 0, 0},
        {"equal running", {1000, 80, 20}, {1500, 90, 10}, ComparisonOutcome::EqualRunning, 0, -1, 0},
        // Cheaper to buy and to run: no break-even, although |ΔAcq / saving| is finite.
        {"A cheaper on both", {1000, 40, 10}, {1500, 80, 20}, ComparisonOutcome::CheaperOnBoth, 50, -1, 'A'},
        {"B cheaper on both", {1500, 80, 20}, {1000, 40, 10}, ComparisonOutcome::CheaperOnBoth, 50, -1, 'B'},
        {"A without costs", {0, 0, 0}, {1000, 40, 10}, ComparisonOutcome::ZeroTotalA, 0, -1, 0},
        {"B without costs", {1000, 40, 10}, {0, 0, 0}, ComparisonOutcome::ZeroTotalB, 0, -1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const CostComparison c = CompareCosts(k.A, k.B);
        EXPECT_EQ(c.Outcome, k.Outcome);
        EXPECT_DOUBLE_EQ(c.Saving, k.Saving);
        EXPECT_DOUBLE_EQ(c.Payback, k.Payback);
        EXPECT_EQ(c.Cheaper, k.Cheaper);
    }
}

TEST(CostComparison, TenRows)
{
    const CostComparison c = CompareCosts({1000, 80, 20}, {1500, 40, 10});
    const auto rows = ComparisonRows(c);
    EXPECT_EQ(rows[3].Caption, "Somatório dos custos 1º Ano");
    EXPECT_DOUBLE_EQ(rows[3].A, 1100);
    EXPECT_DOUBLE_EQ(rows[3].B, 1550);
    EXPECT_EQ(rows[4].Type, ComparisonRow::Blank);
    // The purchase difference the saving pays back: row 5 / row 7 is the payback.
    EXPECT_EQ(rows[5].Caption, "Custos de aquisição  =  Solução A - Solução B");
    EXPECT_DOUBLE_EQ(rows[5].A, -500); // signed
    EXPECT_DOUBLE_EQ(rows[7].A, 50);
    EXPECT_EQ(rows[9].Type, ComparisonRow::Years);
    EXPECT_DOUBLE_EQ(rows[9].A, 10);
    EXPECT_DOUBLE_EQ(std::fabs(rows[5].A) / rows[7].A, rows[9].A);
}

TEST(AmortisationChart, LinesAreTheAccumulatedCosts)
{
    struct Case {
        const char* Name;
        ProjectCostFigures A, B;
        float PaybackX, PaybackY, EndX;
    };
    const Case cases[] = {
        // A: 1000 + 100 a year, B: 1500 + 50 a year; both 2000 after 10 years.
        {"dearer B", {1000, 80, 20}, {1500, 40, 10}, 10, 2000, 12},
        {"dearer A", {1600, 10, 10}, {1000, 100, 70}, 4, 1680, 4.8f},
        // The sample office and its electronic-ballast variant: 3711 after 4.26 years.
        {"samples", {1608.30, 405.19, 88.25}, {1864.30, 351.28, 82.08}, 4.2610f, 3710.84f, 5.1132f},
        // Equal purchases pay back at once; a year shows the lines part.
        {"equal purchase", {1000, 80, 20}, {1000, 60, 20}, 0, 1000, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const AmortisationChartSetup s = AmortisationSetup(CompareCosts(k.A, k.B));
        EXPECT_NEAR(s.PaybackX, k.PaybackX, 1e-3);
        EXPECT_NEAR(s.PaybackY, k.PaybackY, 0.01);
        EXPECT_NEAR(s.EndX, k.EndX, 1e-3);
        // Each line is its project's purchase plus its running costs for the years.
        EXPECT_FLOAT_EQ(s.AcqA, float(k.A.Acquisition));
        EXPECT_FLOAT_EQ(s.AcqB, float(k.B.Acquisition));
        EXPECT_NEAR(s.EndA, k.A.Acquisition + k.A.Running() * s.EndX, 0.01);
        EXPECT_NEAR(s.EndB, k.B.Acquisition + k.B.Running() * s.EndX, 0.01);
        EXPECT_NEAR(s.MaxY, 1.2 * std::max(s.EndA, s.EndB), 0.01);
    }
    const AmortisationChartSetup s = AmortisationSetup(CompareCosts({1000, 80, 20}, {1500, 40, 10}));
    EXPECT_FLOAT_EQ(s.StepX, 10);
    EXPECT_FLOAT_EQ(s.StepY, 500);
}

TEST(AmortisationChart, AxisSteps)
{
    const std::pair<double, float> value[] = {{249, 25},       {250, 50},     {999, 100},     {4999, 500},
                                              {9999, 1000},    {49999, 5000}, {99999, 10000}, {100000, 100000},
                                              {4.9e6, 100000}, {5.1e6, 1e6}};
    for (auto [extent, step] : value)
        EXPECT_FLOAT_EQ(ValueAxisStep(extent), step) << extent;
    const std::pair<double, float> time[] = {{0.49, 0.05f}, {0.5, 0.1f}, {1.5, 0.25f}, {4.9, 0.5f},
                                             {9.9, 1},      {10, 10},    {499, 10},    {1200, 100}};
    for (auto [extent, step] : time)
        EXPECT_FLOAT_EQ(TimeAxisStep(extent), step) << extent;
}

} // namespace
} // namespace lumivar

#include "calc/DesignSearch.h"
#include "calc/CalcFixtures.h"
#include "calc/DesignLayouts.h"
#include "calc/ProjectRequirements.h"
#include "calc/ReflectedLight.h"
#include "costs/ProjectCosts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivar {
namespace {

// A 4 m x 3 m x 2.8 m office: small grids, so that every layout can be checked.
TDadosProjecto SmallOffice()
{
    TDadosProjecto p;
    p.Length = 4;
    p.Width = 3;
    p.Height = 2.8f;
    p.WorkPlaneHeight = 0.8f;
    p.MaintenanceFactor = 1.25f;
    p.Illuminance = 300;
    p.Reflectance = {50, 50, 50, 50, 70, 20};
    p.GridDivisions = {8, 6, 6, 4, 8, 6};
    return p;
}

// A downlight of the given body (mm) and flux, all light below, cosine-shaped; with
// `stretch` the C0 plane is brighter than C90 (a batten's spread). Costs per luminaire.
TRefLuminaria Downlight(const char* name, int length, int width, double flux, double stretch, float price, float watts)
{
    TRefLuminaria ref;
    ref.Data.Reference = name;
    ref.Data.LampKindCount = 1;
    ref.Data.LampCount[0] = 1;
    ref.Data.LampFlux[0] = flux;
    ref.Data.LampPower[0] = watts;
    ref.Data.Efficiency = 100;
    ref.Data.LengthC = length;
    ref.Data.WidthL = width;
    for (int g = 0; g < kGammaRows; ++g)
        for (int c = 0; c < kCPlanes; ++c) {
            const double gamma = g * 5 * std::numbers::pi / 180, plane = c * 15 * std::numbers::pi / 180;
            ref.Intensities[std::size_t(g)][std::size_t(c)] =
                g < 18 ? 1000 / std::numbers::pi * std::cos(gamma) * (1 + stretch * std::cos(2 * plane)) : 0;
        }
    ref.GammaCount = kGammaRows;
    ref.CPlaneCount = kCPlanes;
    ref.Costs.LuminairePrice = price;
    ref.Costs.Consumption[0] = watts;
    ref.Costs.AnnualUse = 2500;
    ref.Costs.EnergyPrice = 0.2f;
    return ref;
}

// A suspended luminaire sending `up` of its light to the ceiling, the rest down.
TRefLuminaria Uplight(double up)
{
    TRefLuminaria ref = Downlight("UPLIGHT", 1500, 200, 5000, 0.2, 120, 50);
    for (int g = kGammaRows / 2 + 1; g < kGammaRows; ++g)
        for (double& v : ref.Intensities[std::size_t(g)])
            v = up / (1 - up) * ref.Intensities[std::size_t(kGammaRows - 1 - g)][0];
    return ref;
}

ProjectDocument Office()
{
    ProjectDocument doc;
    doc.ProjectData = SmallOffice();
    doc.LuminaireRefs.push_back(std::make_unique<TRefLuminaria>(Downlight("PANEL", 600, 600, 3000, 0, 100, 30)));
    return doc;
}

// Two references, two heights, both orientations of the batten: 172 layouts.
DesignSearchOptions TwoReferences(const ProjectDocument& doc)
{
    DesignSearchOptions o = DefaultDesignOptions(doc);
    o.Candidates.push_back(Downlight("BATTEN", 1200, 300, 4500, 0.3, 150, 38));
    o.Requirements = {};
    o.Requirements.Em = 300;
    o.Requirements.U0 = 0.5;
    o.LowestHeight = 2.3;
    o.HeightStep = 0.5;
    return o;
}

// The project with a candidate applied and calculated as the window calculates it.
ProjectDocument AppliedAndCalculated(const DesignSearchOptions& options, const DesignCandidate& c)
{
    ProjectDocument doc = Office();
    EXPECT_TRUE(ApplyDesign(doc, options, c));
    EXPECT_TRUE(CalculateIlluminances(doc.ProjectData, doc.Luminaires, ProjectInterReflection(doc)));
    return doc;
}

ComplianceResult CheckAsOptions(const ProjectDocument& doc, const DesignSearchOptions& options)
{
    ComplianceInputs in;
    in.Requirements = options.Requirements;
    in.Profile = options.Profile;
    in.Limits = options.Limits;
    in.WorstUgr = ProjectWorstUgr(doc);
    return CheckCompliance(doc, in);
}

std::string Describe(const DesignCandidate& c)
{
    return c.Reference + " " + std::to_string(c.Array.Cols) + "x" + std::to_string(c.Array.Rows) + " h" +
           std::to_string(c.Array.Height) + " a" + std::to_string(c.Array.Angle);
}

TEST(DesignLayouts, HeightsAndFitsFollowTheRoom)
{
    const TDadosProjecto room = SmallOffice();
    const auto heights = [&](double lowest, double step) { return DesignHeights(room, lowest, step); };
    EXPECT_EQ(heights(2.8, 0.5), std::vector<double>{2.8f});
    EXPECT_EQ(heights(0, 0), std::vector<double>{2.8f});
    ASSERT_EQ(heights(1.8, 0.5).size(), 3u); // 2.8, 2.3, 1.8: the lowest included
    EXPECT_NEAR(heights(1.8, 0.5).back(), 1.8, 1e-6);
    EXPECT_GT(heights(0, 0.5).back(), room.WorkPlaneHeight); // never down to the working plane

    struct Fit {
        double Extent, Body;
        int Step, Most;
    } const fits[] = {
        {4, 0.6, kWallAtHalfSpacing, 6}, // 4 / 6 = 0.67 spacing; 7 would leave 0.57
        {3, 0.6, kWallAtHalfSpacing, 5}, // exactly 0.6 apart
        {3, 0.6, kWallAtSpacing, 4}, // the walls a whole spacing away: 3 / 5
        {1.2, 1.2, kWallAtHalfSpacing, 1}, {1.0, 1.2, kWallAtHalfSpacing, 0}, // not even one
        {0, 0.6, kWallAtHalfSpacing, 0},
    };
    for (const Fit& f : fits)
        EXPECT_EQ(MostThatFit(f.Extent, f.Body, f.Step), f.Most) << f.Extent << " / " << f.Body;

    const ProjectDocument doc = Office();
    const DesignSearchOptions o = TwoReferences(doc);
    EXPECT_TRUE(QuarterTurnSymmetric(o.Candidates[0]));
    EXPECT_FALSE(QuarterTurnSymmetric(o.Candidates[1]));
    const std::vector<DesignLayout> layouts = EnumerateLayouts(doc.ProjectData, o);
    // Panel: 6 x 5 at two heights; batten 3 x 10 along, 13 x 2 across, at two heights.
    EXPECT_EQ(layouts.size(), 2u * (30 + 30 + 26));
    EXPECT_TRUE(std::is_sorted(layouts.begin(), layouts.end(),
                               [](const DesignLayout& a, const DesignLayout& b) { return a.Key < b.Key; }));
    // A reference that lights the ceiling hangs below it; one without prices comes last.
    DesignSearchOptions more = o;
    more.Candidates.push_back(Uplight(0.6));
    more.Candidates.push_back(Downlight("UNPRICED", 600, 600, 3000, 0, 0, 30));
    more.Candidates.back().Costs = {};
    EXPECT_NEAR(UpwardFraction(more.Candidates[2]), 0.6, 0.05);
    EXPECT_EQ(UpwardFraction(more.Candidates[0]), 0);
    const std::vector<DesignLayout> all = EnumerateLayouts(doc.ProjectData, more);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const DesignLayout& l) { return l.Candidate == 2; }),
              2 * 15 + 20 * 2); // along and across, at 2.3 m only
    EXPECT_TRUE(std::none_of(all.begin(), all.end(),
                             [](const DesignLayout& l) { return l.Candidate == 2 && l.Array.Height > 2.5f; }));
    EXPECT_EQ(all.back().Candidate, 3);
    EXPECT_TRUE(std::isinf(all.back().Key[0]));
    for (const DesignLayout& l : layouts)
        EXPECT_NEAR(l.CostOverYears,
                    l.Count * (l.Candidate == 0 ? 100 + 10 * 30 * 2.5 * 0.2 : 150 + 10 * 38 * 2.5 * 0.2), 1e-3);
}

// Every layout of the space applied to the project, calculated and checked on its own:
// what the search must agree with.
struct BruteForce {
    std::vector<DesignLayout> Passing; // by the objective
    std::size_t Layouts = 0;
};

BruteForce Enumerate(const DesignSearchOptions& o)
{
    BruteForce out;
    const std::vector<DesignLayout> layouts = EnumerateLayouts(SmallOffice(), o);
    out.Layouts = layouts.size();
    for (const DesignLayout& l : layouts) {
        DesignCandidate c;
        c.Candidate = l.Candidate;
        c.Array = l.Array;
        const ProjectDocument doc = AppliedAndCalculated(o, c);
        if (CheckAsOptions(doc, o).Verdict == CheckVerdict::Complies)
            out.Passing.push_back(l);
    }
    return out;
}

TEST(DesignSearch, FindsTheOptimumOfEveryObjectiveThatEnumerationFinds)
{
    const ProjectDocument doc = Office();
    for (DesignObjective objective : {DesignObjective::Cost, DesignObjective::Power, DesignObjective::Count}) {
        DesignSearchOptions o = TwoReferences(doc);
        o.Objective = objective;
        o.Keep = 5;
        const BruteForce all = Enumerate(o);
        ASSERT_GE(all.Passing.size(), 5u);

        const DesignSearchResult found = SearchDesigns(doc, o);
        EXPECT_TRUE(found.Problem.Empty());
        EXPECT_TRUE(found.AnyPass);
        EXPECT_FALSE(found.Cancelled);
        EXPECT_EQ(found.Considered, int(all.Layouts));
        EXPECT_LT(found.Evaluated, found.Considered / 2) << "pruning and stopping early check fewer";
        ASSERT_EQ(found.Ranked.size(), 5u);
        // The same objective values in the same order as the five best of enumeration
        // (ties broken on the light may pick other layouts of equal value).
        for (std::size_t i = 0; i < 5; ++i) {
            const DesignCandidate& c = found.Ranked[i];
            const DesignLayout& best = all.Passing[i];
            EXPECT_TRUE(c.Pass);
            const double value = objective == DesignObjective::Cost    ? c.CostOverYears
                                 : objective == DesignObjective::Power ? c.PowerDensity
                                                                       : double(c.Count);
            EXPECT_NEAR(value, best.Key[0], 1e-6) << "rank " << i << ": " << Describe(c);
        }
        EXPECT_EQ(found.Ranked[0].Count, all.Passing[0].Count);
    }
}

TEST(DesignSearch, PruningAgreesWithCheckingEveryLayout)
{
    const ProjectDocument doc = Office();
    DesignSearchOptions o = TwoReferences(doc);
    o.Candidates.push_back(Uplight(0.7)); // its peaked ceiling is what coarse grids get wrong
    o.Requirements.Rugl = 19;
    o.LowestHeight = 1.8;
    const DesignSearchResult pruned = SearchDesigns(doc, o);
    o.Exhaustive = true;
    const DesignSearchResult every = SearchDesigns(doc, o);
    EXPECT_EQ(every.Evaluated, every.Considered);
    ASSERT_EQ(pruned.Ranked.size(), every.Ranked.size());
    ASSERT_FALSE(every.Ranked.empty());
    for (std::size_t i = 0; i < every.Ranked.size(); ++i) {
        EXPECT_EQ(Describe(pruned.Ranked[i]), Describe(every.Ranked[i])) << "rank " << i;
        EXPECT_EQ(pruned.Ranked[i].Em, every.Ranked[i].Em);
    }
}

TEST(DesignSearch, AppliedCandidateCalculatesToTheFiguresShownWithEitherMethod)
{
    for (InterReflectionMethod method : {InterReflectionMethod::Uniform, InterReflectionMethod::Patches}) {
        ProjectDocument doc = Office();
        SetProjectInterReflection(doc, method);
        DesignSearchOptions o = TwoReferences(doc);
        o.Requirements.Rugl = 22;
        o.Keep = 3;
        const DesignSearchResult found = SearchDesigns(doc, o);
        ASSERT_EQ(found.Ranked.size(), 3u);
        for (const DesignCandidate& c : found.Ranked) {
            ProjectDocument applied = Office();
            SetProjectInterReflection(applied, method);
            ASSERT_TRUE(ApplyDesign(applied, o, c));
            EXPECT_EQ(int(applied.Luminaires.size()), c.Count);
            ASSERT_TRUE(CalculateIlluminances(applied.ProjectData, applied.Luminaires, method));
            const ComplianceResult check = CheckAsOptions(applied, o);
            EXPECT_EQ(check.Verdict == CheckVerdict::Complies, c.Pass) << Describe(c);
            EXPECT_NEAR(*check.Row(CheckQuantity::Em).Achieved, c.Em, 1e-9);
            EXPECT_NEAR(*check.Row(CheckQuantity::U0).Achieved, c.U0, 1e-9);
            ASSERT_TRUE(c.Ugr && check.Row(CheckQuantity::Ugr).Achieved);
            EXPECT_NEAR(*check.Row(CheckQuantity::Ugr).Achieved, *c.Ugr, 1e-9);
            EXPECT_NEAR(check.Energy.PowerDensity, c.PowerDensity, 1e-9);
            const ProjectCostFigures costs = ProjectCosts(applied.LuminaireRefs);
            EXPECT_NEAR(costs.Acquisition, c.Investment, 1e-9);
            EXPECT_NEAR(costs.Acquisition + 10 * costs.Running(), c.CostOverYears, 1e-9);
            for (std::size_t r = 0; r < check.Rows.size(); ++r)
                EXPECT_EQ(check.Rows[r].Pass, c.Check.Rows[r].Pass) << QuantityKey(check.Rows[r].Quantity);
        }
    }
}

TEST(DesignSearch, TheProjectsOwnRequirementsAreTheSummarys)
{
    ProjectDocument doc = Office();
    DesignSearchOptions o = DefaultDesignOptions(doc);
    ASSERT_EQ(o.Candidates.size(), 1u);
    EXPECT_EQ(o.Requirements.Em, 300);
    const DesignSearchResult found = SearchDesigns(doc, o);
    ASSERT_TRUE(found.AnyPass);
    ASSERT_TRUE(ApplyDesign(doc, o, found.Ranked[0]));
    // The panel is the project's own: no second copy of it.
    EXPECT_EQ(doc.LuminaireRefs.size(), 1u);
    ASSERT_TRUE(CalculateIlluminances(doc.ProjectData, doc.Luminaires, ProjectInterReflection(doc)));
    const ComplianceResult summary = CheckCompliance(doc, ProjectComplianceInputs(doc));
    EXPECT_EQ(summary.Verdict, CheckVerdict::Complies);
    EXPECT_NEAR(*summary.Row(CheckQuantity::Em).Achieved, found.Ranked[0].Em, 1e-9);
}

TEST(DesignSearch, NothingPassingShowsTheClosestWithTheirFailingRows)
{
    const ProjectDocument doc = Office();
    for (double em : {900.0, 20000.0}) { // within reach of some arrays for Em alone; out of reach of all
        DesignSearchOptions o = TwoReferences(doc);
        o.Requirements.Em = em;
        o.Requirements.U0 = 0.95;
        o.Keep = 4;
        const DesignSearchResult found = SearchDesigns(doc, o);
        EXPECT_FALSE(found.AnyPass);
        ASSERT_EQ(found.Ranked.size(), 4u) << em;
        int previousFailures = 0;
        for (const DesignCandidate& c : found.Ranked) {
            EXPECT_FALSE(c.Pass);
            EXPECT_EQ(c.Check.Verdict, CheckVerdict::Fails);
            const int failures = int(std::count_if(c.Check.Rows.begin(), c.Check.Rows.end(),
                                                   [](const CheckRow& r) { return r.Pass && !*r.Pass; }));
            EXPECT_GE(failures, 1);
            EXPECT_GE(failures, previousFailures) << "fewest failed rows first";
            previousFailures = failures;
        }
        if (em == 900) { // the closest meet Em and miss only the uniformity
            EXPECT_TRUE(*found.Ranked[0].Check.Row(CheckQuantity::Em).Pass);
        }
    }
}

TEST(DesignSearch, ApplyAddsANewReferenceAndReplacesThePlan)
{
    ProjectDocument doc = Office();
    TObjectoLuminaria old;
    old.RefIndex = 0;
    old.X = 1, old.Y = 1, old.Z = 2.8f;
    doc.AddLuminaire(old);
    const DesignSearchOptions o = TwoReferences(doc);
    DesignCandidate c;
    c.Candidate = 1;
    c.Array.Cols = 2, c.Array.Rows = 3, c.Array.Height = 2.3f, c.Array.Angle = 90;
    ASSERT_TRUE(ApplyDesign(doc, o, c));
    ASSERT_EQ(doc.LuminaireRefs.size(), 2u);
    EXPECT_EQ(doc.LuminaireRefs[0]->Quantity, 0);
    EXPECT_EQ(doc.LuminaireRefs[1]->Quantity, 6);
    ASSERT_EQ(doc.Luminaires.size(), 6u);
    for (const TObjectoLuminaria& l : doc.Luminaires) {
        EXPECT_EQ(l.RefIndex, 1);
        EXPECT_FLOAT_EQ(l.Z, 2.3f);
        EXPECT_FLOAT_EQ(l.Angle, 90);
    }
    EXPECT_TRUE(doc.Modified);
    EXPECT_FALSE(doc.ProjectData.Results.DirectDone);
    // Applying again finds the reference added before.
    c.Array.Cols = 1;
    ASSERT_TRUE(ApplyDesign(doc, o, c));
    EXPECT_EQ(doc.LuminaireRefs.size(), 2u);

    c.Candidate = 7;
    EXPECT_FALSE(ApplyDesign(doc, o, c));
    c.Candidate = 0;
    c.Array.Cols = 0;
    EXPECT_FALSE(ApplyDesign(doc, o, c));
    EXPECT_EQ(doc.Luminaires.size(), 3u) << "a refused candidate leaves the plan";
}

TEST(DesignSearch, RefusesWhatCannotBeSearched)
{
    const ProjectDocument doc = Office();
    DesignSearchOptions none = TwoReferences(doc);
    none.Candidates.clear();
    DesignSearchOptions nothingAsked = TwoReferences(doc);
    nothingAsked.Requirements = {};
    DesignSearchOptions tooLarge = TwoReferences(doc);
    tooLarge.Candidates = {Downlight("HUGE", 5000, 5000, 3000, 0, 1, 1)};
    for (const DesignSearchOptions* o : {&none, &nothingAsked, &tooLarge}) {
        const DesignSearchResult r = SearchDesigns(doc, *o);
        EXPECT_FALSE(r.Problem.Empty());
        EXPECT_TRUE(r.Ranked.empty());
        EXPECT_EQ(r.Evaluated, 0);
    }
    ProjectDocument flat = Office();
    flat.ProjectData.Width = 0;
    EXPECT_FALSE(SearchDesigns(flat, TwoReferences(flat)).Problem.Empty());
}

// Cancels at the second report.
class CancelSecond : public CalculationProgress {
public:
    bool Report(std::int64_t, std::int64_t) override { return ++Reports < 2; }
    int Reports = 0;
};

TEST(DesignSearch, CancellingKeepsTheBestSoFar)
{
    const ProjectDocument doc = Office();
    DesignSearchOptions o = TwoReferences(doc);
    o.Requirements.Em = 50; // the first layouts already pass
    o.Requirements.U0.reset();
    o.Threads = 1;
    CancelSecond cancel;
    const DesignSearchResult r = SearchDesigns(doc, o, &cancel);
    EXPECT_TRUE(r.Cancelled);
    EXPECT_EQ(cancel.Reports, 2);
    EXPECT_LE(r.Evaluated, 8);
    ASSERT_FALSE(r.Ranked.empty());
    EXPECT_TRUE(r.Ranked[0].Pass);
}

TEST(DesignSearch, SearchingLeavesThePublishedFieldsOfOpenProjects)
{
    ProjectDocument doc = Office();
    SetProjectInterReflection(doc, InterReflectionMethod::Patches);
    DesignCandidate c;
    c.Candidate = 0;
    c.Array.Cols = 2, c.Array.Rows = 2, c.Array.Height = 2.8f;
    DesignSearchOptions o = DefaultDesignOptions(doc);
    ASSERT_TRUE(ApplyDesign(doc, o, c));
    ASSERT_TRUE(CalculateIlluminances(doc.ProjectData, doc.Luminaires, InterReflectionMethod::Patches));
    ASSERT_NE(FindReflectedLight(doc.ProjectData, doc.Luminaires), nullptr);
    o.Exhaustive = true; // more layouts than fields kept
    EXPECT_EQ(SearchDesigns(doc, o).Evaluated, 30);
    EXPECT_NE(FindReflectedLight(doc.ProjectData, doc.Luminaires), nullptr);
}

} // namespace
} // namespace lumivar

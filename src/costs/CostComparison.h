#pragma once
// The comparison of two projects' costs: the annual saving of the cheaper-running
// project, the years until the dearer purchase pays back, the ten rows the comparison
// shows, and the numbers the amortisation chart is drawn from.

#include "base/UiText.h"
#include "costs/ProjectCosts.h"

#include <array>
#include <string>

namespace lumivar {

enum class ComparisonOutcome {
    Compared, // saving and payback known
    ZeroTotalA, // project A has no first-year cost: nothing to compare
    ZeroTotalB,
    EqualRunning, // equal energy plus maintenance: no saving, no payback
    CheaperOnBoth, // one project is cheaper both to buy and to run: it never breaks even
};

struct CostComparison {
    ProjectCostFigures A, B;
    double Saving = 0; // annual, ≥ 0
    double Payback = -1; // years; −1 when there is none
    ComparisonOutcome Outcome = ComparisonOutcome::Compared;
    char Cheaper = 0; // 'A' or 'B' with CheaperOnBoth

    double TotalA() const { return A.FirstYearTotal(); }
    double TotalB() const { return B.FirstYearTotal(); }
    // Whether the rows can be shown (both projects have costs).
    bool HasFigures() const
    {
        return Outcome != ComparisonOutcome::ZeroTotalA && Outcome != ComparisonOutcome::ZeroTotalB;
    }
};

CostComparison CompareCosts(const ProjectCostFigures& a, const ProjectCostFigures& b);

// One of the ten rows of the comparison, captions in UTF-8 (Portuguese; CaptionText for
// the user interface's translation).
struct ComparisonRow {
    enum Kind {
        Blank, // spacing row, caption empty
        BothProjects, // money of A and of B
        OneFigure, // one money figure (in A's column)
        Years, // the payback in years, negative when unknown
    };
    std::string Caption;
    Kind Type = Blank;
    double A = 0;
    double B = 0;

    UiText CaptionText() const { return UiText("CostComparison", Caption); }
};
std::array<ComparisonRow, 10> ComparisonRows(const CostComparison& c);

// Tick steps of the amortisation chart's axes for the axis end. Beyond the ranges the
// fixed steps were chosen for, the step grows tenfold until at most 50 steps fit, so a
// payback of centuries does not draw millions of ticks.
float ValueAxisStep(double maxValue);
float TimeAxisStep(double endYears);

// What the amortisation chart is drawn from: each project's accumulated cost, its
// purchase plus its energy and maintenance per year, a straight line from (0, Acq) to
// (EndX, End); the lines meet at (PaybackX, PaybackY). The value axis ends at MaxY.
struct AmortisationChartSetup {
    float StepX = 0;
    float StepY = 0;
    float AcqA = 0;
    float AcqB = 0;
    float EndX = 0;
    float EndA = 0; // line A's value at EndX
    float EndB = 0;
    float PaybackX = 0;
    float PaybackY = 0;
    float MaxY = 0;
};
// Only meaningful for a comparison with Payback ≥ 0.
AmortisationChartSetup AmortisationSetup(const CostComparison& c);

} // namespace lumivar

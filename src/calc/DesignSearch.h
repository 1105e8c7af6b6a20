#pragma once
// The design assistant: regular arrays of candidate references, at several mounting
// heights and both orientations, each judged by the calculation the project window
// runs and the full requirements check, ranked by cost over a number of years, by
// power density or by count.

#include "base/Result.h"
#include "calc/AutoCountPlacement.h"
#include "calc/CalculationProgress.h"
#include "calc/ComplianceCheck.h"
#include "calc/TaskRequirements.h"
#include "photometry/RefLuminaria.h"
#include "project/ProjectDocument.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivar {

enum class DesignObjective {
    Cost, // investment + Years x (energy + maintenance); references without cost figures last
    Power, // installed W/m²
    Count, // fewest luminaires
};

struct DesignSearchOptions {
    // The references to try: the project's own first, then those read from files.
    std::vector<TRefLuminaria> Candidates;
    TaskRequirements Requirements; // what must be met
    std::string Profile; // the task profile's reference the requirements come from, or empty
    EnergyLimits Limits; // W/m² and LENI limits, judged with the rest
    double LowestHeight = 0; // lowest mounting height to try, metres; heights go down from the ceiling
    double HeightStep = 0.5; // metres; 0: the ceiling only
    bool BothOrientations = true; // 0° and 90°; else 0° only
    int Years = 10; // N of the cost objective
    DesignObjective Objective = DesignObjective::Cost;
    int Keep = 10; // how many ranked candidates to return
    int StepFactor = kWallAtHalfSpacing; // the walls half a spacing away, or one (kWallAtSpacing)
    int Threads = 0; // 0: one per core
    // Every layout checked exactly, without pruning or stopping early: slow, for
    // verifying the search.
    bool Exhaustive = false;
};

// Defaults from the project: its references, its requirements (ProjectRequirements and
// its profile), the lowest height at the ceiling (the ceiling only).
DesignSearchOptions DefaultDesignOptions(const ProjectDocument& doc);

struct DesignCandidate {
    int Candidate = -1; // index into DesignSearchOptions::Candidates
    std::string Reference; // the reference's name (Windows-1252, as in the records)
    AutoCountArray Array; // Cols, Rows, StepFactor, Height, Angle; RefIndex is not used here
    int Count = 0;
    double Em = 0; // lx, maintained, on the checked grid
    double U0 = 0;
    std::optional<double> Ugr; // the project's worst UGR with this layout
    double PowerDensity = 0; // W/m²
    double Investment = 0;
    double CostOverYears = 0; // Investment + Years x (energy + maintenance)
    ComplianceResult Check; // the full check, as the summary shows it after applying
    bool Pass = false; // Check's verdict is Complies
};

struct DesignSearchResult {
    // Passing candidates first, best objective first, at most Keep; when none passes,
    // the closest ones (fewest failed rows, then smallest shortfall).
    std::vector<DesignCandidate> Ranked;
    int Considered = 0; // layouts generated
    int Evaluated = 0; // layouts checked with the exact calculation
    bool AnyPass = false;
    bool Cancelled = false; // Ranked then holds the best found so far
    UiText Problem; // why nothing could be searched (no candidates, no room), else empty
};

// Searches the layouts. progress is the calculation's hook; returning false cancels.
DesignSearchResult SearchDesigns(const ProjectDocument& doc, const DesignSearchOptions& options,
                                 CalculationProgress* progress = nullptr);

// The candidate references a file offers: the one of a photometric file, or one per
// variant of a GLDF container (".gldf"; texts in language, else the container's own),
// each with the cost defaults a reference added to a project gets. Fails with the
// reader's message, which names the file.
Result<std::vector<TRefLuminaria>> ReadCandidateReferences(const std::filesystem::path& file,
                                                           std::string_view language = {});

// Puts the candidate's layout into the project: adds its reference when the project
// lacks an equal one, then replaces every luminaire by the array (as ApplyAutoCount
// does) and invalidates the results. The caller makes one history entry of it.
Status ApplyDesign(ProjectDocument& doc, const DesignSearchOptions& options, const DesignCandidate& candidate);

} // namespace lumivar

#include "calc/DesignSearch.h"

#include "calc/LuminairePlacement.h"
#include "calc/ProjectRequirements.h"
#include "calc/TaskChoice.h"
#include "calc/TaskProfiles.h"

#include <memory>

namespace lumivar {

namespace {

// Whether two references hold the same light and the same costs; the use count differs
// between a project's reference and a candidate's copy and is not part of it.
bool SameReference(const TRefLuminaria& a, const TRefLuminaria& b)
{
    TRefLuminaria copy = b;
    copy.Quantity = a.Quantity;
    return a == copy;
}

} // namespace

DesignSearchOptions DefaultDesignOptions(const ProjectDocument& doc)
{
    DesignSearchOptions options;
    for (const auto& ref : doc.LuminaireRefs) {
        if (!ref)
            continue;
        TRefLuminaria copy = *ref;
        copy.Quantity = 0;
        options.Candidates.push_back(std::move(copy));
    }
    options.Requirements = ProjectRequirements(doc);
    if (const std::optional<TaskChoice> task = ReadTaskChoice(doc.Extensions))
        if (const TaskProfile* profile = ChosenProfile(*task))
            options.Profile = profile->Ref;
    options.LowestHeight = doc.ProjectData.Height;
    return options;
}

DesignSearchResult SearchDesigns(const ProjectDocument& doc, const DesignSearchOptions& options,
                                 CalculationProgress* progress)
{
    (void)doc;
    (void)options;
    (void)progress;
    return {};
}

Status ApplyDesign(ProjectDocument& doc, const DesignSearchOptions& options, const DesignCandidate& candidate)
{
    if (candidate.Candidate < 0 || std::size_t(candidate.Candidate) >= options.Candidates.size())
        return Error{LV_TR("DesignSearch", "Referência de luminária inexistente.")};
    const TRefLuminaria& chosen = options.Candidates[std::size_t(candidate.Candidate)];
    if (!GroupSizeOk(candidate.Array.Cols, candidate.Array.Rows))
        return Error{LV_TR("LuminairePlacement", "Demasiadas luminárias para colocar de uma só vez.")};

    int refIndex = -1;
    for (std::size_t i = 0; i < doc.LuminaireRefs.size(); ++i)
        if (doc.LuminaireRefs[i] && SameReference(*doc.LuminaireRefs[i], chosen)) {
            refIndex = int(i);
            break;
        }
    if (refIndex < 0) {
        auto ref = std::make_unique<TRefLuminaria>(chosen);
        ref->Quantity = 0;
        doc.LuminaireRefs.push_back(std::move(ref));
        refIndex = int(doc.LuminaireRefs.size() - 1);
    }
    AutoCountArray array = candidate.Array;
    array.RefIndex = refIndex;
    Result<int> placed = ApplyAutoCount(doc, array);
    if (!placed)
        return Error{placed.Text()};
    return Done{};
}

} // namespace lumivar

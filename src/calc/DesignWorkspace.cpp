#include "calc/DesignWorkspace.h"

#include "calc/DesignLayouts.h"
#include "calc/ProjectRequirements.h"
#include "calc/ReflectedLight.h"
#include "costs/ProjectCosts.h"

#include <algorithm>
#include <memory>

namespace lumivar {

namespace {

AutoCountArray Placed(AutoCountArray array, int refIndex)
{
    array.RefIndex = refIndex;
    return array;
}

} // namespace

int FindEqualReference(const RefList& refs, const TRefLuminaria& ref)
{
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (!refs[i])
            continue;
        TRefLuminaria other = *refs[i];
        other.Quantity = ref.Quantity;
        if (other == ref)
            return int(i);
    }
    return -1;
}

int EnsureReference(ProjectDocument& doc, const TRefLuminaria& ref)
{
    if (const int found = FindEqualReference(doc.LuminaireRefs, ref); found >= 0)
        return found;
    auto added = std::make_unique<TRefLuminaria>(ref);
    added->Quantity = 0;
    doc.LuminaireRefs.push_back(std::move(added));
    return int(doc.LuminaireRefs.size() - 1);
}

DesignWorkspace::DesignWorkspace(const ProjectDocument& doc, const TRefLuminaria& candidate)
    : m_exact(CalculationCopy(doc)), m_coarse(CalculationCopy(doc)), m_method(ProjectInterReflection(doc))
{
    m_refIndex = EnsureReference(m_exact, candidate);
    EnsureReference(m_coarse, candidate);
    SetProjectInterReflection(m_coarse, InterReflectionMethod::Uniform);
    // The ceiling keeps its grid for a reference that lights it from close by: its light
    // there peaks, and coarse points would miss the peaks and underrate what the room
    // reflects. The other grids are smooth enough to be sampled coarsely.
    const bool upward = UpwardFraction(candidate) > kSuspendedUpward;
    std::array<std::uint8_t, 6>& divisions = m_coarse.ProjectData.GridDivisions;
    for (std::size_t i = 0; i < divisions.size(); ++i)
        if (!(upward && i >= 4))
            divisions[i] = std::uint8_t(std::clamp<int>(divisions[i], 1, kCoarseDivisions));
}

std::optional<DesignWorkspace::Estimate> DesignWorkspace::Coarse(const AutoCountArray& array)
{
    if (!ApplyAutoCount(m_coarse, Placed(array, m_refIndex)))
        return std::nullopt;
    if (!CalculateIlluminances(m_coarse.ProjectData, m_coarse.Luminaires, CalculationOptions{.Threads = 1}))
        return std::nullopt;
    ComplianceInputs emOnly;
    emOnly.Requirements.Em = 1;
    const ComplianceResult check = CheckCompliance(m_coarse, emOnly);
    const std::optional<double> em = check.Row(CheckQuantity::Em).Achieved;
    const std::optional<double> u0 = check.Row(CheckQuantity::U0).Achieved;
    if (!em || !u0)
        return std::nullopt;
    return Estimate{*em, *u0, std::nullopt};
}

std::optional<double> DesignWorkspace::CoarseUgr()
{
    return ProjectWorstUgr(m_coarse);
}

bool DesignWorkspace::ReferenceRowsPass(const DesignSearchOptions& options)
{
    if (!options.Requirements.Ra)
        return true;
    AutoCountArray one;
    one.Cols = one.Rows = 1;
    one.Height = m_coarse.ProjectData.Height;
    if (!ApplyAutoCount(m_coarse, Placed(one, m_refIndex)))
        return false;
    ComplianceInputs raOnly;
    raOnly.Requirements.Ra = options.Requirements.Ra;
    const std::optional<bool> pass = CheckCompliance(m_coarse, raOnly).Row(CheckQuantity::Ra).Pass;
    return pass && *pass;
}

DesignCandidate DesignWorkspace::Evaluate(const AutoCountArray& array, const DesignSearchOptions& options,
                                          CheckDepth depth, bool* complete)
{
    DesignCandidate out;
    out.Array = Placed(array, -1);
    const Result<int> placed = ApplyAutoCount(m_exact, Placed(array, m_refIndex));
    out.Count = placed ? *placed : 0;
    out.Reference = std::string(m_exact.LuminaireRefs[std::size_t(m_refIndex)]->Data.Reference.View());

    TDadosProjecto& data = m_exact.ProjectData;
    const bool calculated =
        placed && CalculateIlluminances(data, m_exact.Luminaires, m_method, CalculationOptions{.Threads = 1});
    ComplianceInputs inputs;
    inputs.Requirements = options.Requirements;
    inputs.Profile = options.Profile;
    inputs.Limits = options.Limits;
    inputs.WorstUgr = ProjectWorstUgr(m_exact);
    bool full = depth == CheckDepth::Full || !inputs.Requirements.Emz;
    if (!full) {
        ComplianceInputs quick = inputs;
        quick.Requirements.Emz.reset();
        out.Check = CheckCompliance(m_exact, quick);
        full = out.Check.Verdict != CheckVerdict::Fails;
    }
    if (full)
        out.Check = CheckCompliance(m_exact, inputs);
    if (complete)
        *complete = full;
    // A field solved for a layout tried here is of no use to anyone after this.
    if (calculated && m_method == InterReflectionMethod::Patches)
        ForgetReflectedLight(data, m_exact.Luminaires);

    out.Ugr = inputs.WorstUgr;
    out.Em = out.Check.Row(CheckQuantity::Em).Achieved.value_or(0);
    out.U0 = out.Check.Row(CheckQuantity::U0).Achieved.value_or(0);
    out.PowerDensity = out.Check.Energy.PowerDensity;
    const ProjectCostFigures costs = ProjectCosts(m_exact.LuminaireRefs);
    out.Investment = costs.Acquisition;
    out.CostOverYears = costs.Acquisition + std::max(options.Years, 0) * costs.Running();
    out.Pass = calculated && out.Check.Verdict == CheckVerdict::Complies;
    return out;
}

} // namespace lumivar

#pragma once
// A private copy of a project in which the design assistant tries the layouts of
// one candidate reference: the project's room, references, observers and
// calculation method, with the candidate's reference where ApplyDesign would put it.
// Each layout is calculated and checked there exactly as the project will be after
// applying it.

#include "calc/DesignSearch.h"
#include "project/InterReflectionSetting.h"

#include <optional>

namespace lumivar {

// The index of a reference equal to ref in refs (use counts aside), or -1.
int FindEqualReference(const RefList& refs, const TRefLuminaria& ref);
// That index, after appending a copy of ref (unused) when there is none.
int EnsureReference(ProjectDocument& doc, const TRefLuminaria& ref);

class DesignWorkspace {
public:
    DesignWorkspace(const ProjectDocument& doc, const TRefLuminaria& candidate);

    // Em and U0 on the check grid with the calculation grids at most kCoarseDivisions a
    // side and the six-surface exchange, and (when withUgr) the worst UGR on that
    // calculation: estimates of the exact figures. None when the calculation refuses
    // the layout.
    struct Estimate {
        double Em = 0;
        double U0 = 0;
        std::optional<double> Ugr;
    };
    std::optional<Estimate> Coarse(const AutoCountArray& array);
    // The worst UGR of the layout last estimated.
    std::optional<double> CoarseUgr();

    // The layout placed, calculated with the project's method and checked against the
    // options' requirements with the worst UGR of the project's observers. With
    // CheckDepth::UntilFailure the costly Em,z row is left out of a check that already
    // fails without it (the verdict is Fails either way); *complete tells whether the
    // check is the full one.
    enum class CheckDepth { Full, UntilFailure };
    DesignCandidate Evaluate(const AutoCountArray& array, const DesignSearchOptions& options,
                             CheckDepth depth = CheckDepth::Full, bool* complete = nullptr);

    // Whether the rows that depend on the reference alone (Ra) pass for the options;
    // when not, no layout of it can pass.
    bool ReferenceRowsPass(const DesignSearchOptions& options);

    static constexpr int kCoarseDivisions = 6;

private:
    ProjectDocument m_exact;
    ProjectDocument m_coarse;
    int m_refIndex = -1;
    InterReflectionMethod m_method = InterReflectionMethod::Uniform;
};

} // namespace lumivar

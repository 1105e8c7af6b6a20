#include "calc/ReflectedLight.h"

#include "calc/CalculationKey.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace lumivar {

namespace {

// The phases of the patch calculation on one progress bar: the direct grids, the
// patch solution, then the reflected light on the grids.
class PhaseProgress : public CalculationProgress {
public:
    PhaseProgress(CalculationProgress* outer, double from, double to) : m_outer(outer), m_from(from), m_to(to) {}
    bool Report(std::int64_t done, std::int64_t total) override
    {
        if (m_outer == nullptr) {
            return true;
        }
        const double part = total > 0 ? double(done) / double(total) : 1.0;
        return m_outer->Report(std::int64_t(1000 * (m_from + (m_to - m_from) * part)), 1000);
    }

private:
    CalculationProgress* m_outer;
    double m_from, m_to;
};

PlaneStats ToPlaneStats(const TResultadoSuperficie& s)
{
    return {s.Minimum, s.MinX, s.MinY, s.Average, s.Maximum, s.MaxX, s.MaxY};
}

struct Published {
    std::vector<std::uint64_t> Key;
    ReflectedLightPtr Field;
};

// A few recent fields: one per open project and view, in practice.
constexpr std::size_t kPublishedLimit = 16;
std::mutex g_publishedMutex;
std::deque<Published> g_published;

// The direct calculation with its grid values, then the patch solution and the
// statistics of direct + reflected light on the calculation grids. Writes the
// direct results into `project`.
Result<ReflectedLightPtr> SolveField(TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                     const CalculationOptions& options, const PatchMeshOptions& mesh)
{
    PhaseProgress directPhase(options.Progress, 0.0, 0.4);
    PhaseProgress solvePhase(options.Progress, 0.4, 0.55);
    PhaseProgress gridPhase(options.Progress, 0.55, 1.0);

    std::array<std::vector<double>, 6> values;
    CalculationOptions direct = options;
    direct.Progress = options.Progress != nullptr ? &directPhase : nullptr;
    direct.GridValues = &values;
    if (Status status = DirectCalculation(project, luminaires, direct); !status) {
        return Error{status.Text()};
    }
    PatchMeshOptions meshOptions = mesh;
    meshOptions.Threads = options.Threads;
    meshOptions.Progress = options.Progress != nullptr ? &solvePhase : nullptr;
    Result<PatchRadiosity> solved = PatchRadiosity::Solve(project, luminaires, meshOptions);
    if (!solved) {
        return Error{solved.Text()};
    }

    std::array<PlaneStats, 6> totals{};
    std::int64_t totalRows = 0;
    std::array<SurfaceGrid, 6> grids;
    for (int s = 0; s < 6; ++s) {
        grids[std::size_t(s)] = CalculationGrid(project, s);
        totalRows += std::int64_t(grids[std::size_t(s)].B.size());
    }
    std::int64_t rowsDone = 0;
    for (int s : kCalculationOrder) {
        const SurfaceGrid& grid = grids[std::size_t(s)];
        PhaseProgress surfacePhase(options.Progress, 0.55 + 0.45 * double(rowsDone) / double(totalRows),
                                   0.55 + 0.45 * double(rowsDone + std::int64_t(grid.B.size())) / double(totalRows));
        if (Status status = solved->AddReflected(s, grid.A, grid.B, values[std::size_t(s)], options.Threads,
                                                 options.Progress != nullptr ? &surfacePhase : nullptr);
            !status) {
            return Error{status.Text()};
        }
        rowsDone += std::int64_t(grid.B.size());
        TResultadoSuperficie stats;
        SurfaceStatistics(grid, values[std::size_t(s)], stats);
        totals[std::size_t(s)] = ToPlaneStats(stats);
    }
    (void)gridPhase;
    return ReflectedLightPtr(std::make_shared<const ReflectedLight>(std::move(*solved), totals));
}

} // namespace

Result<ReflectedLightPtr> CalculateWithPatches(TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                               const CalculationOptions& options, const PatchMeshOptions& mesh)
{
    TDadosProjecto work = project;
    Result<ReflectedLightPtr> field = SolveField(work, luminaires, options, mesh);
    if (!field) {
        // As the six-surface calculation: direct results stay when only the
        // reflections failed.
        if (work.Results.DirectDone && !project.Results.DirectDone) {
            project = work;
        } else if (work.Results.DirectDone) {
            project.Results = work.Results;
        }
        return field;
    }
    const PatchRadiosity& solution = (*field)->Solution();
    for (int s = 0; s < 6; ++s) {
        work.Results.Surfaces[std::size_t(s)].Indirect = solution.MeanReflected(s);
    }
    work.Results.MaxIndirect = work.Results.Surfaces[WallA].Indirect;
    for (int s : {WallB, WallC, WallD, WorkPlane}) {
        work.Results.MaxIndirect = std::max(work.Results.MaxIndirect, work.Results.Surfaces[std::size_t(s)].Indirect);
    }
    work.Results.IndirectDone = 1;
    project.Results = work.Results;
    PublishReflectedLight(project, luminaires, *field);
    return field;
}

Status CalculateIlluminances(TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                             InterReflectionMethod method, const CalculationOptions& options)
{
    if (method == InterReflectionMethod::Uniform) {
        return CalculateIlluminances(project, luminaires, options);
    }
    Result<ReflectedLightPtr> field = CalculateWithPatches(project, luminaires, options);
    if (!field) {
        return Error{field.Text()};
    }
    return Done{};
}

Status RestoreReflectedLight(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                             const CalculationOptions& options)
{
    if (!project.Results.DirectDone || !project.Results.IndirectDone) {
        return Done{};
    }
    if (FindReflectedLight(project, luminaires) != nullptr) {
        return Done{};
    }
    TDadosProjecto work = project;
    Result<ReflectedLightPtr> field = SolveField(work, luminaires, options, {});
    if (!field) {
        return Error{field.Text()};
    }
    PublishReflectedLight(project, luminaires, *field);
    return Done{};
}

Status RestoreReflectedLight(const ProjectDocument& document)
{
    if (ProjectInterReflection(document) != InterReflectionMethod::Patches) {
        return Done{};
    }
    return RestoreReflectedLight(document.ProjectData, document.Luminaires);
}

void PublishReflectedLight(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                           ReflectedLightPtr field)
{
    std::vector<std::uint64_t> key = CalculationKey(project, luminaires);
    const std::lock_guard lock(g_publishedMutex);
    std::erase_if(g_published, [&key](const Published& p) { return p.Key == key; });
    g_published.push_front({std::move(key), std::move(field)});
    while (g_published.size() > kPublishedLimit) {
        g_published.pop_back();
    }
}

ReflectedLightPtr FindReflectedLight(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires)
{
    if (!project.Results.DirectDone || !project.Results.IndirectDone) {
        return nullptr;
    }
    const std::vector<std::uint64_t> key = CalculationKey(project, luminaires);
    const std::lock_guard lock(g_publishedMutex);
    for (const Published& p : g_published) {
        if (p.Key == key) {
            return p.Field;
        }
    }
    return nullptr;
}

std::array<PlaneStats, 6> TotalStatistics(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires)
{
    if (ReflectedLightPtr field = FindReflectedLight(project, luminaires)) {
        return field->TotalStats();
    }
    std::array<PlaneStats, 6> totals{};
    for (int s = 0; s < 6; ++s) {
        const TResultadoSuperficie& r = project.Results.Surfaces[std::size_t(s)];
        totals[std::size_t(s)] = {r.Minimum + r.Indirect, r.MinX, r.MinY, r.Average + r.Indirect,
                                  r.Maximum + r.Indirect, r.MaxX, r.MaxY};
    }
    return totals;
}

double ToneMaximum(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires, int surface)
{
    if (surface >= 0 && surface <= 5) {
        if (ReflectedLightPtr field = FindReflectedLight(project, luminaires)) {
            return 1.1 * field->TotalStats()[std::size_t(surface)].Maximum;
        }
    }
    return ToneMaximum(project.Results, surface);
}

Status AddReflectedLight(const TDadosProjecto& project, const ReflectedLight* field, int surface,
                         std::span<const double> a, std::span<const double> b, std::span<double> values, int threads,
                         CalculationProgress* progress)
{
    if (field != nullptr) {
        return field->Solution().AddReflected(surface, a, b, values, threads, progress);
    }
    if (surface < 0 || surface > 5) {
        return Done{};
    }
    const double indirect = project.Results.Surfaces[std::size_t(surface)].Indirect;
    const std::size_t count = std::min(values.size(), a.size() * b.size());
    for (std::size_t i = 0; i < count; ++i) {
        values[i] += indirect;
    }
    return Done{};
}

} // namespace lumivar

#pragma once
// Reflected light as the result views, the summary, the report and lumivar-cli read
// it. The six-surface exchange gives every surface one uniform value (its stored
// Indirect); the patch solution gives a value that varies over each surface. A
// solved field is published under the calculation it belongs to (the room, the
// luminaires and the stored results) and found again by whoever shows those
// results; without one, readers take the uniform Indirect, as always.

#include "base/Result.h"
#include "calc/DirectCalculation.h"
#include "calc/PatchRadiosity.h"
#include "calc/PlaneGrid.h"
#include "project/InterReflectionSetting.h"
#include "project/ProjectDocument.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace lumivar {

// A solved patch field with the statistics of direct + reflected light on the
// calculation grids (what the summary and lumivar-cli show).
class ReflectedLight {
public:
    ReflectedLight(PatchRadiosity solution, std::array<PlaneStats, 6> totals)
        : m_solution(std::move(solution)), m_totals(totals)
    {
    }
    const PatchRadiosity& Solution() const { return m_solution; }
    const std::array<PlaneStats, 6>& TotalStats() const { return m_totals; }

private:
    PatchRadiosity m_solution;
    std::array<PlaneStats, 6> m_totals;
};

using ReflectedLightPtr = std::shared_ptr<const ReflectedLight>;

// The calculation with the patch method: DirectCalculation (its statistics as
// always), then the patch solution; each surface's Indirect receives its area-mean
// reflected illuminance, MaxIndirect the greatest of the walls and the working
// plane, and IndirectDone is set. Publishes and returns the field. On failure the
// project keeps what DirectCalculation stored, or is untouched when that failed.
Result<ReflectedLightPtr> CalculateWithPatches(TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                                               const CalculationOptions& options = {},
                                               const PatchMeshOptions& mesh = {});

// The calculation the project window runs, by method.
Status CalculateIlluminances(TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                             InterReflectionMethod method, const CalculationOptions& options = {});

// For results stored with the patch method (a file just opened): solves again and
// publishes the field, leaving the project untouched. Nothing to do, and success,
// when the results are not valid or a field is already published.
Status RestoreReflectedLight(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                             const CalculationOptions& options = {});

// The same for a document whose method is the patch method; nothing otherwise.
Status RestoreReflectedLight(const ProjectDocument& document);

void PublishReflectedLight(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                           ReflectedLightPtr field);
// Drops the field published for this calculation, if any: for calculations tried and
// thrown away, which would otherwise push out the fields of open projects.
void ForgetReflectedLight(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires);
// The field published for exactly this project's calculation, or null.
ReflectedLightPtr FindReflectedLight(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires);

// Minimum, average and maximum of direct + reflected light of each surface on its
// calculation grid: from the published field, else the stored statistics plus the
// uniform Indirect.
std::array<PlaneStats, 6> TotalStatistics(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires);

// Top of a surface's tone scale: 1.1 x the greatest direct + reflected value on the
// calculation grid when a field is published, else ToneMaximum of the stored results.
double ToneMaximum(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires, int surface);

// Adds the reflected light of a surface at the points (A[q], B[p]) to
// Values[p * A.size() + q]: the field's when one is given, else the surface's
// stored Indirect. Fails only when cancelled.
Status AddReflectedLight(const TDadosProjecto& project, const ReflectedLight* field, int surface,
                         std::span<const double> a, std::span<const double> b, std::span<double> values,
                         int threads = 0, CalculationProgress* progress = nullptr);

} // namespace lumivar

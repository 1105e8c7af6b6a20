#include "calc/IlluminanceGrid3D.h"

#include "calc/GridEvaluator.h"

#include <algorithm>

namespace lumivar {

namespace {

constexpr int kMaxIntervals = 999;

} // namespace

PlaneStats WorkPlaneStats(const TDadosProjecto& project)
{
    const TResultadoSuperficie& s = project.Results.Surfaces[WorkPlane];
    return {s.Minimum + s.Indirect, s.MinX, s.MinY, s.Average + s.Indirect, s.Maximum + s.Indirect, s.MaxX, s.MaxY};
}

Result<IlluminanceGrid3D> ComputeIlluminanceGrid3D(const TDadosProjecto& project,
                                                   std::span<const TObjectoLuminaria> luminaires, int nX, int nY,
                                                   CalculationProgress* progress)
{
    IlluminanceGrid3D grid;
    grid.NX = std::clamp(nX, 1, kMaxIntervals);
    grid.NY = std::clamp(nY, 1, kMaxIntervals);
    grid.Length = project.Length;
    grid.Width = project.Width;
    for (int m = 0; m <= grid.NX; ++m) {
        grid.Xs.push_back(m * grid.Length / grid.NX);
    }
    for (int t = 0; t <= grid.NY; ++t) {
        grid.Ys.push_back(t * grid.Width / grid.NY);
    }
    grid.Values.assign(grid.Xs.size() * grid.Ys.size(), 0.0);

    // Surface coordinates of the working plane: A along the width, B along the length,
    // so the evaluator's rows (one per B) are the chart's rows of m.
    const GridRequest request{WorkPlane, grid.Ys, grid.Xs, grid.Values};
    const GridEvaluator evaluator(project, luminaires);
    EvaluationOptions options;
    options.Progress = progress;
    if (Status done = evaluator.Evaluate({&request, 1}, options); !done) {
        return Error{done.Text()};
    }
    const double indirect = project.Results.Surfaces[WorkPlane].Indirect;
    for (double& v : grid.Values) {
        v += indirect;
    }
    const auto [lo, hi] = std::minmax_element(grid.Values.begin(), grid.Values.end());
    grid.Minimum = *lo;
    grid.Maximum = *hi;
    return grid;
}

std::vector<double> AutomaticLevels(double minimum, double maximum, int count)
{
    std::vector<double> levels;
    for (int j = 0; j < count; ++j) {
        levels.push_back(minimum + j * (maximum - minimum) / count + (j == 0 ? 2.0 : 0.0));
    }
    return levels;
}

std::vector<IsoluxLevel> IsoluxLevels(const IlluminanceGrid3D& grid, const TOpcoesIsolux* options, int count,
                                      const ToneScale& tones)
{
    count = std::clamp(count, 1, 10);
    const bool automatic = options == nullptr || options->AutoLines != 0;
    const std::vector<double> proposed = AutomaticLevels(grid.Minimum, grid.Maximum, count);
    std::vector<IsoluxLevel> levels(static_cast<std::size_t>(count));
    for (std::size_t j = 0; j < levels.size(); ++j) {
        IsoluxLevel& level = levels[j];
        if (automatic) {
            level.Value = proposed[j];
            const ToneRgb rgb = ToneColour(tones, level.Value);
            level.Colour = std::uint32_t(rgb.R) | std::uint32_t(rgb.G) << 8 | std::uint32_t(rgb.B) << 16;
        } else {
            level.Value = options->Levels[j];
            level.Colour = options->Colours[j] & 0xFFFFFFu;
        }
        level.Paths = TraceContours(grid.Contours(), level.Value);
    }
    return levels;
}

} // namespace lumivar

#include "calc/GridEvaluator.h"
#include "calc/CalcFixtures.h"
#include "calc/CalculationInputs.h"
#include "calc/DirectCalculation.h"
#include "calc/Illuminance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace lumivar {
namespace {

using testing::Place;
using testing::TestRoom;
using testing::UniformReference;

// A randomised room with luminaires of assorted asymmetric references: angles
// (multiples of 15 degrees and arbitrary), light-centre offsets, luminaires on grid
// lines and at the height of wall grid points, margins.
struct RandomScene {
    TDadosProjecto Project;
    RefList Refs;
    std::vector<TObjectoLuminaria> Luminaires;
};

RandomScene MakeScene(unsigned seed)
{
    std::mt19937 rng(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    RandomScene s;
    TDadosProjecto& p = s.Project;
    p = TestRoom();
    p.Length = static_cast<float>(uniform(2, 30));
    p.Width = static_cast<float>(uniform(2, 20));
    p.Height = static_cast<float>(uniform(2.4, 6));
    p.WorkPlaneHeight = static_cast<float>(uniform(0, 1.2));
    p.Margin = pick(0, 1) ? static_cast<float>(uniform(0.1, 0.9)) : 0.0f;
    p.MaintenanceFactor = pick(0, 1) ? 1.25f : 0.8f;
    for (auto& d : p.GridDivisions) {
        d = static_cast<std::uint8_t>(pick(1, 40));
    }
    // Asymmetric; the same in every C plane and dark above the horizontal (a
    // downlight); dark below it (an uplight); asymmetric again.
    for (int r = 0; r < 4; ++r) {
        auto ref = UniformReference(uniform(500, 6000), 0);
        ref->Data.CentreOffset = pick(0, 1) ? pick(0, 300) : 0;
        for (int g = 0; g < kGammaRows; ++g) {
            for (double& v : ref->Intensities[g]) {
                v = uniform(0, 600);
            }
            if (r == 1) {
                ref->Intensities[g].fill(g < 18 ? ref->Intensities[g][0] : 0.0);
            }
            if (r == 2 && g <= 18) {
                ref->Intensities[g].fill(0);
            }
        }
        s.Refs.push_back(std::move(ref));
    }
    const SurfaceGrid plane = CalculationGrid(p, WorkPlane);
    const SurfaceGrid wall = CalculationGrid(p, WallA);
    const int count = pick(1, 12);
    for (int i = 0; i < count; ++i) {
        const TRefLuminaria& ref = *s.Refs[static_cast<std::size_t>(pick(0, 3))];
        float x = static_cast<float>(uniform(0, p.Length));
        float y = static_cast<float>(uniform(0, p.Width));
        float z = static_cast<float>(uniform(p.WorkPlaneHeight + 0.3, p.Height));
        if (pick(0, 2) == 0) { // on a grid line of the working plane
            x = static_cast<float>(plane.B[static_cast<std::size_t>(pick(0, static_cast<int>(plane.B.size()) - 1))]);
        }
        if (pick(0, 2) == 0) {
            y = static_cast<float>(plane.A[static_cast<std::size_t>(pick(0, static_cast<int>(plane.A.size()) - 1))]);
        }
        if (ref.Data.CentreOffset == 0 && pick(0, 2) == 0) { // light centre level with wall points
            z = static_cast<float>(wall.A[static_cast<std::size_t>(pick(0, static_cast<int>(wall.A.size()) - 1))]);
        }
        if (ref.Data.CentreOffset == 0 && pick(0, 4) == 0) { // level with the ceiling or the working plane
            z = pick(0, 1) ? p.Height : p.WorkPlaneHeight;
        }
        const float angle = pick(0, 1) ? 15.0f * pick(0, 24) : static_cast<float>(uniform(0, 360));
        TObjectoLuminaria l = Place(ref, x, y, z, angle);
        if (pick(0, 9) == 0) {
            l.Ref = nullptr; // a luminaire without reference contributes nothing
        }
        s.Luminaires.push_back(l);
    }
    return s;
}

// The same scene as the calculation takes it: every luminaire referenced and above the
// working plane (the evaluator alone is also checked with luminaires level with it).
RandomScene MakeCompleteScene(unsigned seed)
{
    RandomScene s = MakeScene(seed);
    std::erase_if(s.Luminaires, [&s](const TObjectoLuminaria& l) {
        return l.Ref == nullptr || LuminaireMountingHeight(s.Project, l) != MountingHeight::Inside;
    });
    return s;
}

TEST(CalcGridEvaluator, AgreesWithThePointRuleOnRandomRooms)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const RandomScene s = MakeScene(seed);
        const GridEvaluator evaluator(s.Project, s.Luminaires);
        for (int surface = 0; surface < 6; ++surface) {
            const SurfaceGrid grid = CalculationGrid(s.Project, surface);
            std::vector<double> fast(grid.A.size() * grid.B.size());
            const GridRequest request{surface, grid.A, grid.B, fast};
            ASSERT_TRUE(evaluator.Evaluate({&request, 1}, {2, nullptr}));
            for (std::size_t p = 0; p < grid.B.size(); ++p) {
                for (std::size_t q = 0; q < grid.A.size(); ++q) {
                    const double plain = PointIlluminance(s.Project, s.Luminaires, surface, grid.A[q], grid.B[p]);
                    const double got = fast[p * grid.A.size() + q];
                    ASSERT_NEAR(got, plain, 1e-9 * std::fabs(plain) + 1e-12)
                        << "seed " << seed << " surface " << surface << " at (" << grid.A[q] << ", " << grid.B[p]
                        << ")";
                }
            }
        }
    }
}

TEST(CalcGridEvaluator, SameNumbersWhateverTheThreadCountAndPath)
{
    const RandomScene s = MakeCompleteScene(77);
    TDadosProjecto one = s.Project;
    TDadosProjecto many = s.Project;
    TDadosProjecto plain = s.Project;
    ASSERT_TRUE(DirectCalculation(one, s.Luminaires, {false, 1, nullptr}));
    ASSERT_TRUE(DirectCalculation(many, s.Luminaires, {false, 5, nullptr}));
    ASSERT_TRUE(DirectCalculation(plain, s.Luminaires, {true, 1, nullptr}));
    EXPECT_EQ(one.Results, many.Results);
    for (int surface = 0; surface < 6; ++surface) {
        const TResultadoSuperficie& a = one.Results.Surfaces[surface];
        const TResultadoSuperficie& b = plain.Results.Surfaces[surface];
        EXPECT_NEAR(a.Average, b.Average, 1e-7 * b.Average + 1e-6);
        EXPECT_NEAR(a.Minimum, b.Minimum, 1e-7 * b.Minimum + 1e-6);
        EXPECT_NEAR(a.Maximum, b.Maximum, 1e-7 * b.Maximum + 1e-6);
    }
}

// The AVX-512 kernel forms its quotients from hardware estimates refined by
// Newton steps; the narrower ones divide. They agree to rounding, and each is
// reproducible run after run.
TEST(CalcGridEvaluator, EveryInstructionSetAgreesToRounding)
{
    for (unsigned seed : {3u, 11u}) {
        const RandomScene s = MakeScene(seed);
        const GridEvaluator evaluator(s.Project, s.Luminaires);
        const SurfaceGrid grid = CalculationGrid(s.Project, WallB);
        std::vector<double> best(grid.A.size() * grid.B.size());
        const GridRequest request{WallB, grid.A, grid.B, best};
        ASSERT_TRUE(evaluator.Evaluate({&request, 1}));
        for (InstructionSet set : {InstructionSet::Avx512, InstructionSet::Avx2, InstructionSet::Baseline}) {
            std::vector<double> other(best.size());
            const GridRequest again{WallB, grid.A, grid.B, other};
            ASSERT_TRUE(evaluator.Evaluate({&again, 1}, {1, nullptr, set}));
            for (std::size_t i = 0; i < best.size(); ++i) {
                EXPECT_NEAR(other[i], best[i], 1e-12 * std::fabs(best[i])) << static_cast<int>(set) << " at " << i;
            }
            std::vector<double> repeat(best.size());
            const GridRequest third{WallB, grid.A, grid.B, repeat};
            ASSERT_TRUE(evaluator.Evaluate({&third, 1}, {3, nullptr, set}));
            EXPECT_EQ(repeat, other);
        }
    }
}

class CancelAfter : public CalculationProgress {
public:
    explicit CancelAfter(int reports) : m_left(reports) {}
    bool Report(std::int64_t done, std::int64_t total) override
    {
        EXPECT_LE(done, total);
        EXPECT_GE(done, m_lastDone);
        m_lastDone = done;
        ++Calls;
        const bool go = --m_left > 0;
        StoppedEarly = StoppedEarly || (!go && done < total);
        return go;
    }
    int Calls = 0;
    bool StoppedEarly = false; // asked to stop before the last report

private:
    int m_left;
    std::int64_t m_lastDone = 0;
};

TEST(CalcGridEvaluator, ProgressAndCancellation)
{
    const RandomScene s = MakeCompleteScene(5);
    for (bool plainPath : {false, true}) {
        // One thread: the hook sees every row, and the third report stops the work.
        TDadosProjecto p = s.Project;
        CancelAfter cancel(3);
        const Status status = DirectCalculation(p, s.Luminaires, {plainPath, 1, &cancel});
        ASSERT_FALSE(status);
        EXPECT_EQ(status.Message(), kCalculationCancelled);
        EXPECT_EQ(p, s.Project); // nothing stored
        EXPECT_EQ(cancel.Calls, 3);

        CancelAfter never(1 << 30);
        ASSERT_TRUE(DirectCalculation(p, s.Luminaires, {plainPath, 2, &never}));
        EXPECT_GT(never.Calls, 0);
    }
    // Several threads: the hook runs on the calling thread between its own rows, so
    // a cancel at its first report stops the others too.
    TDadosProjecto p = s.Project;
    CancelAfter cancel(1);
    const Status status = DirectCalculation(p, s.Luminaires, {false, 3, &cancel});
    EXPECT_LE(cancel.Calls, 1);
    EXPECT_EQ(!status, cancel.StoppedEarly);
    if (!status) {
        EXPECT_EQ(p, s.Project);
    }
}

// Walls are taken a vertical line at a time; lines longer than the evaluator's line
// buffer, of lengths that fill no whole vector, and lines straight in front of a
// luminaire or level with its light centre agree with the point rule as well.
TEST(CalcGridEvaluator, LongWallLinesAgreeWithThePointRule)
{
    for (unsigned seed : {4u, 21u, 33u}) {
        const RandomScene s = MakeScene(seed);
        const GridEvaluator evaluator(s.Project, s.Luminaires);
        for (int surface = WallA; surface <= WallD; ++surface) {
            const bool alongLength = surface == WallB || surface == WallD;
            std::vector<double> heights;
            for (int i = 0; i < 301; ++i) {
                heights.push_back(s.Project.Height * i / 300.0);
            }
            std::vector<double> across = {0.5, alongLength ? s.Project.Length - 0.5 : s.Project.Width - 0.5};
            for (const TObjectoLuminaria& l : s.Luminaires) {
                across.push_back(alongLength ? l.X : l.Y);
                if (l.Ref != nullptr) {
                    heights.push_back(l.Z - l.Ref->Data.CentreOffset / 1000.0);
                }
            }
            for (std::size_t count : {heights.size(), std::size_t(3)}) {
                const std::span<const double> a(heights.data(), count);
                std::vector<double> fast(a.size() * across.size());
                const GridRequest request{surface, a, across, fast};
                ASSERT_TRUE(evaluator.Evaluate({&request, 1}, {2, nullptr}));
                for (std::size_t p = 0; p < across.size(); ++p) {
                    for (std::size_t q = 0; q < a.size(); ++q) {
                        const double plain = PointIlluminance(s.Project, s.Luminaires, surface, a[q], across[p]);
                        ASSERT_NEAR(fast[p * a.size() + q], plain, 1e-9 * std::fabs(plain) + 1e-12)
                            << "seed " << seed << " surface " << surface << " at (" << a[q] << ", " << across[p] << ")";
                    }
                }
            }
        }
    }
}

TEST(CalcGridEvaluator, RejectsTooShortOutput)
{
    const RandomScene s = MakeScene(9);
    const GridEvaluator evaluator(s.Project, s.Luminaires);
    const std::vector<double> a = {1, 2, 3};
    const std::vector<double> b = {1, 2};
    std::vector<double> out(5);
    const GridRequest request{WorkPlane, a, b, out};
    EXPECT_FALSE(evaluator.Evaluate({&request, 1}));
}

} // namespace
} // namespace lumivar

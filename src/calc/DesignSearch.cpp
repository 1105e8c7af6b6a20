#include "calc/DesignSearch.h"

#include "calc/CalculationInputs.h"
#include "calc/DesignLayouts.h"
#include "calc/DesignWorkspace.h"
#include "calc/GridEvaluator.h"
#include "calc/LumenMethod.h"
#include "calc/LuminairePlacement.h"
#include "calc/ProjectRequirements.h"
#include "calc/TaskChoice.h"
#include "calc/TaskProfiles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <tuple>

namespace lumivar {

namespace {

// Pruning. Only a layout that cannot reach the required Em is skipped, judged twice
// with a wide margin:
// - by the lumen method's average for the count (no calculation at all), when it is
//   below kLumenFar of the requirement: the method's utilisation factor is an estimate
//   for a standard room, and a factor of 2.5 covers its error for any array here;
// - by the Em of the same calculation on coarse grids (DesignWorkspace::CoarseEm),
//   when it is below kCoarseFar of the requirement: coarse cell centres shift the
//   average by a few percent, never by a fifth.
// Every other layout is checked exactly. A layout that would pass is therefore never
// skipped, and no ranking depends on an estimate.
constexpr double kLumenFar = 0.4;
constexpr double kCoarseFar = 0.8;
// Layouts handed to the threads at a time, per thread: small enough that little is
// checked past the point where the search may stop.
constexpr std::size_t kBatchPerThread = 4;

// What the search knows of one layout it checked.
struct Checked {
    DesignCandidate Candidate;
    const DesignLayout* Layout = nullptr;
};

// Rows that do not pass (failed, or asked and not judged) and how far the failed ones
// fall short, as fractions of what they ask.
std::pair<int, double> Shortfall(const ComplianceResult& check)
{
    int failed = 0;
    double shortfall = 0;
    for (const CheckRow& row : check.Rows) {
        if (!row.Required)
            continue;
        if (!row.Pass) {
            ++failed;
            shortfall += 1;
        } else if (!*row.Pass) {
            ++failed;
            const double asked = std::max(std::fabs(*row.Required), 1e-9);
            shortfall += std::min(std::fabs(row.Margin.value_or(0)) / asked, 1.0);
        }
    }
    const EnergyFigures& e = check.Energy;
    if (e.PowerDensityPass && !*e.PowerDensityPass) {
        ++failed;
        shortfall += std::min((e.PowerDensity - *e.Limits.PowerDensity) / std::max(*e.Limits.PowerDensity, 1e-9), 1.0);
    }
    if (e.Limits.Leni && !(e.LeniPass && *e.LeniPass)) {
        ++failed;
        shortfall += e.LeniPass ? std::min((e.Leni - *e.Limits.Leni) / std::max(*e.Limits.Leni, 1e-9), 1.0) : 1;
    }
    return {failed, shortfall};
}

// The order among layouts that are equal by the objective: the better light first,
// then a fixed order so that every run ranks alike.
auto Tiebreak(const Checked& c)
{
    const AutoCountArray& a = c.Candidate.Array;
    return std::make_tuple(-c.Candidate.U0, c.Candidate.Ugr.value_or(std::numeric_limits<double>::infinity()),
                           -c.Candidate.Em, c.Candidate.Candidate, -a.Height, a.Angle, a.Cols, a.Rows);
}

std::vector<DesignCandidate> Rank(std::vector<Checked> checked, bool anyPass, int keep)
{
    std::vector<Checked> pool;
    for (Checked& c : checked)
        if (c.Candidate.Pass == anyPass)
            pool.push_back(std::move(c));
    if (anyPass) {
        std::sort(pool.begin(), pool.end(), [](const Checked& a, const Checked& b) {
            return std::make_tuple(a.Layout->Key, Tiebreak(a)) < std::make_tuple(b.Layout->Key, Tiebreak(b));
        });
    } else {
        std::sort(pool.begin(), pool.end(), [](const Checked& a, const Checked& b) {
            return std::make_tuple(Shortfall(a.Candidate.Check), a.Layout->Key, Tiebreak(a)) <
                   std::make_tuple(Shortfall(b.Candidate.Check), b.Layout->Key, Tiebreak(b));
        });
    }
    std::vector<DesignCandidate> ranked;
    for (std::size_t i = 0; i < pool.size() && i < std::size_t(keep); ++i)
        ranked.push_back(std::move(pool[i].Candidate));
    return ranked;
}

bool AnythingAsked(const DesignSearchOptions& o)
{
    const TaskRequirements& r = o.Requirements;
    return r.Em > 0 || r.U0 || r.Rugl || r.Ra || r.Emz || r.EmWall || r.U0Wall || r.EmCeiling || r.U0Ceiling ||
           o.Limits.PowerDensity || o.Limits.Leni;
}

// The search's state shared by its threads: the layouts in objective order, a
// workspace per thread and candidate, the lumen method's figures per candidate.
class Search {
public:
    Search(const ProjectDocument& doc, const DesignSearchOptions& options, int threads)
        : m_doc(doc), m_options(options), m_layouts(EnumerateLayouts(doc.ProjectData, options)),
          m_workspaces(std::size_t(threads))
    {
        for (auto& perThread : m_workspaces)
            perThread.resize(options.Candidates.size());
        for (const TRefLuminaria& ref : options.Candidates) {
            Result<LumenResult> lumen = LumenMethod(doc.ProjectData, ref.Data, ref.Intensities);
            m_lumen.push_back(lumen ? std::optional<LumenResult>(*lumen) : std::nullopt);
        }
    }

    const std::vector<DesignLayout>& Layouts() const { return m_layouts; }

    // Checks layout i exactly unless an estimate shows it far below the required Em;
    // estimate receives the best estimate made (as a fraction of the requirement).
    std::optional<DesignCandidate> Try(int thread, std::size_t i, double& estimate)
    {
        const DesignLayout& layout = m_layouts[i];
        const double asked = m_options.Requirements.Em;
        estimate = std::numeric_limits<double>::infinity();
        if (asked > 0 && !m_options.Exhaustive) {
            if (const std::optional<LumenResult>& lumen = m_lumen[std::size_t(layout.Candidate)]) {
                estimate = LumenIlluminance(*lumen, layout.Count) / asked;
                if (estimate < kLumenFar)
                    return std::nullopt;
            }
            if (const std::optional<double> coarse = Workspace(thread, layout.Candidate).CoarseEm(layout.Array)) {
                estimate = *coarse / asked;
                if (estimate < kCoarseFar)
                    return std::nullopt;
            }
        }
        DesignCandidate c = Workspace(thread, layout.Candidate).Evaluate(layout.Array, m_options);
        c.Candidate = layout.Candidate;
        return c;
    }

private:
    DesignWorkspace& Workspace(int thread, int candidate)
    {
        std::unique_ptr<DesignWorkspace>& w = m_workspaces[std::size_t(thread)][std::size_t(candidate)];
        if (!w)
            w = std::make_unique<DesignWorkspace>(m_doc, m_options.Candidates[std::size_t(candidate)]);
        return *w;
    }

    const ProjectDocument& m_doc;
    const DesignSearchOptions& m_options;
    std::vector<DesignLayout> m_layouts;
    std::vector<std::optional<LumenResult>> m_lumen;
    std::vector<std::vector<std::unique_ptr<DesignWorkspace>>> m_workspaces; // [thread][candidate]
};

// Runs work(thread, k) for k = 0..count-1 on `threads` threads, the calling one among them.
template <typename Work> void RunParallel(int threads, std::size_t count, Work work)
{
    std::atomic<std::size_t> next{0};
    const auto loop = [&](int thread) {
        for (std::size_t k = next++; k < count; k = next++)
            work(thread, k);
    };
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads && std::size_t(t) < count; ++t)
        helpers.emplace_back(loop, t);
    loop(0);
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
    DesignSearchResult result;
    if (options.Candidates.empty()) {
        result.Problem = LV_TR("DesignSearch", "Não há referências de luminária para experimentar.");
        return result;
    }
    if (Status room = CheckRoom(doc.ProjectData); !room) {
        result.Problem = room.Text();
        return result;
    }
    if (!AnythingAsked(options)) {
        result.Problem = LV_TR("DesignSearch", "Não há requisitos a cumprir: indique pelo menos a iluminância.");
        return result;
    }
    const int threads = GridEvaluator::ThreadCount(options.Threads);
    Search search(doc, options, threads);
    const std::vector<DesignLayout>& layouts = search.Layouts();
    result.Considered = int(layouts.size());
    if (layouts.empty()) {
        result.Problem = LV_TR("DesignSearch", "Nenhuma das luminárias cabe na sala.");
        return result;
    }
    const int keep = std::max(options.Keep, 1);

    std::vector<Checked> checked;
    std::vector<std::array<double, 3>> passKeys; // sorted
    std::vector<std::pair<double, std::size_t>> skipped; // estimate, layout
    const std::size_t batch = kBatchPerThread * std::size_t(threads);
    for (std::size_t first = 0; first < layouts.size(); first += batch) {
        // Once `keep` layouts pass, one with a worse objective cannot enter the ranking;
        // those equal to the last one still can, on their light.
        const std::optional<std::array<double, 3>> bound =
            passKeys.size() >= std::size_t(keep) && !options.Exhaustive
                ? std::optional<std::array<double, 3>>(passKeys[std::size_t(keep) - 1])
                : std::nullopt;
        if (bound && layouts[first].Key > *bound)
            break;
        const std::size_t count = std::min(batch, layouts.size() - first);
        std::vector<std::optional<DesignCandidate>> done(count);
        std::vector<double> estimates(count, 0);
        std::vector<char> beyond(count, 0);
        RunParallel(threads, count, [&](int thread, std::size_t k) {
            if (bound && layouts[first + k].Key > *bound)
                beyond[k] = 1;
            else
                done[k] = search.Try(thread, first + k, estimates[k]);
        });
        for (std::size_t k = 0; k < count; ++k) {
            if (beyond[k])
                continue;
            if (!done[k]) {
                skipped.emplace_back(estimates[k], first + k);
                continue;
            }
            ++result.Evaluated;
            if (done[k]->Pass) {
                const auto& key = layouts[first + k].Key;
                passKeys.insert(std::upper_bound(passKeys.begin(), passKeys.end(), key), key);
            }
            checked.push_back({std::move(*done[k]), &layouts[first + k]});
        }
        if (progress && !progress->Report(std::int64_t(first + count), std::int64_t(layouts.size()))) {
            result.Cancelled = true;
            break;
        }
    }

    // Every layout fell far below the illuminance: the closest are those with the most
    // light, checked now so that the failing rows can be shown.
    if (checked.empty() && !result.Cancelled) {
        std::stable_sort(skipped.begin(), skipped.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        skipped.resize(std::min(skipped.size(), std::size_t(keep)));
        std::vector<std::optional<DesignCandidate>> done(skipped.size());
        DesignSearchOptions exhaustive = options;
        exhaustive.Exhaustive = true;
        Search closest(doc, exhaustive, threads);
        RunParallel(threads, skipped.size(), [&](int thread, std::size_t k) {
            double unused = 0;
            done[k] = closest.Try(thread, skipped[k].second, unused);
        });
        for (std::size_t k = 0; k < done.size(); ++k) {
            ++result.Evaluated;
            checked.push_back({std::move(*done[k]), &layouts[skipped[k].second]});
        }
    }

    result.AnyPass = !passKeys.empty();
    result.Ranked = Rank(std::move(checked), result.AnyPass, keep);
    return result;
}

Status ApplyDesign(ProjectDocument& doc, const DesignSearchOptions& options, const DesignCandidate& candidate)
{
    if (candidate.Candidate < 0 || std::size_t(candidate.Candidate) >= options.Candidates.size())
        return Error{LV_TR("LuminairePlacement", "Referência de luminária inexistente.")};
    if (!GroupSizeOk(candidate.Array.Cols, candidate.Array.Rows))
        return Error{LV_TR("LuminairePlacement", "Demasiadas luminárias para colocar de uma só vez.")};
    AutoCountArray array = candidate.Array;
    array.RefIndex = EnsureReference(doc, options.Candidates[std::size_t(candidate.Candidate)]);
    if (Result<int> placed = ApplyAutoCount(doc, array); !placed)
        return Error{placed.Text()};
    return Done{};
}

} // namespace lumivar

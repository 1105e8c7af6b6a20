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
#include "photometry/GldfReader.h"
#include "photometry/ReferenceListEdit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <tuple>

namespace lumivar {

namespace {

// Pruning. A layout is skipped only when an estimate puts it far from a requirement,
// with margins several times the estimates' errors (measured against the exact figures
// over every layout of the benchmark office and of the tests' rooms):
// - the lumen method's average for the count, no calculation at all, below kLumenFar
//   of the required Em (seen at 0.73 to 1.06 of the exact Em);
// - the same calculation on coarse grids (DesignWorkspace::Coarse): its Em below
//   kCoarseFar of the requirement (seen at 0.90 to 1.11 of the exact Em), its U0 below
//   kU0Far of the required U0 (0.79 to 2.05 of the exact U0: coarse points miss the
//   darkest corners more often than not), its worst UGR more than kUgrFar above the
//   limit (within -0.84 and +0.29 of the exact UGR).
// Every other layout is checked exactly, and nothing is ranked on an estimate.
constexpr double kLumenFar = 0.4;
constexpr double kCoarseFar = 0.8;
constexpr double kU0Far = 0.6;
constexpr double kUgrFar = 3;
// Layouts handed to the threads at a time, per thread: small enough that little is
// checked past the point where the search may stop.
constexpr std::size_t kBatchPerThread = 4;

// Rows that do not pass (failed, or asked and not judged) and how far the failed ones
// fall short, as fractions of what they ask; the reference's own rows (Ra) left out
// when !withReferenceRows.
std::pair<int, double> Shortfall(const ComplianceResult& check, bool withReferenceRows = true)
{
    int failed = 0;
    double shortfall = 0;
    for (const CheckRow& row : check.Rows) {
        if (!row.Required || (!withReferenceRows && row.Quantity == CheckQuantity::Ra))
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
auto Tiebreak(const DesignCandidate& c)
{
    const AutoCountArray& a = c.Array;
    return std::make_tuple(-c.U0, c.Ugr.value_or(std::numeric_limits<double>::infinity()), -c.Em, c.Candidate,
                           -a.Height, a.Angle, a.Cols, a.Rows);
}

bool AnythingAsked(const DesignSearchOptions& o)
{
    const TaskRequirements& r = o.Requirements;
    return r.Em > 0 || r.U0 || r.Rugl || r.Ra || r.Emz || r.EmWall || r.U0Wall || r.EmCeiling || r.U0Ceiling ||
           o.Limits.PowerDensity || o.Limits.Leni;
}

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

// What a sweep over the layouts looks for: layouts that pass; or, when none does,
// those that pass but for the reference's own rows (the closest there are).
enum class Goal { Pass, AllButReference };

// What the search knows of one layout.
struct Slot {
    enum class State : std::uint8_t { Untried, Pruned, Checked };
    State Status = State::Untried;
    double Estimate = 0; // Em estimate over the requirement, when pruned
    DesignCandidate Candidate; // when checked
    bool Complete = false; // Candidate.Check is the full check
};

// The search's state shared by its threads: the layouts in objective order with what
// is known of each, a workspace per thread and candidate, the lumen method's figures
// and whether the reference's own rows can pass, per candidate.
class Search {
public:
    Search(const ProjectDocument& doc, const DesignSearchOptions& options, int threads)
        : m_doc(doc), m_options(options), m_threads(threads), m_keep(std::max(options.Keep, 1)),
          m_layouts(EnumerateLayouts(doc.ProjectData, options)), m_slots(m_layouts.size()),
          m_workspaces(std::size_t(threads))
    {
        for (auto& perThread : m_workspaces)
            perThread.resize(options.Candidates.size());
        for (std::size_t c = 0; c < options.Candidates.size(); ++c) {
            const TRefLuminaria& ref = options.Candidates[c];
            Result<LumenResult> lumen = LumenMethod(doc.ProjectData, ref.Data, ref.Intensities);
            m_lumen.push_back(lumen ? std::optional<LumenResult>(*lumen) : std::nullopt);
            m_referencePasses.push_back(Workspace(0, int(c)).ReferenceRowsPass(options));
        }
    }

    std::size_t LayoutCount() const { return m_layouts.size(); }
    int Evaluated() const { return m_evaluated; }
    bool AnyPass() const
    {
        return std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.Candidate.Pass; });
    }
    bool AnyChecked() const
    {
        return std::any_of(m_slots.begin(), m_slots.end(),
                           [](const Slot& s) { return s.Status == Slot::State::Checked; });
    }

    // Goes through the layouts in objective order, `threads` batches at a time, until
    // `keep` of them meet the goal and the next is worse by the objective (those equal
    // to the last one still can enter the ranking, on their light). Every layout when
    // exhaustive. Returns false when cancelled through the progress hook.
    bool Sweep(Goal goal, CalculationProgress* progress)
    {
        std::vector<std::array<double, 3>> found; // keys of the layouts meeting the goal, sorted
        const std::size_t batch = kBatchPerThread * std::size_t(m_threads);
        for (std::size_t first = 0; first < m_layouts.size(); first += batch) {
            const std::optional<std::array<double, 3>> bound =
                found.size() >= std::size_t(m_keep) && !m_options.Exhaustive
                    ? std::optional<std::array<double, 3>>(found[std::size_t(m_keep) - 1])
                    : std::nullopt;
            if (bound && m_layouts[first].Key > *bound)
                break;
            const std::size_t count = std::min(batch, m_layouts.size() - first);
            RunParallel(m_threads, count, [&](int thread, std::size_t k) {
                if (!bound || m_layouts[first + k].Key <= *bound)
                    Visit(thread, first + k, goal);
            });
            for (std::size_t i = first; i < first + count; ++i)
                if (Meets(m_slots[i], goal))
                    found.insert(std::upper_bound(found.begin(), found.end(), m_layouts[i].Key), m_layouts[i].Key);
            if (progress && !progress->Report(std::int64_t(first + count), std::int64_t(m_layouts.size())))
                return false;
        }
        return true;
    }

    // When every layout fell far below the illuminance: checks those with the most
    // light, so that the closest can be shown with their failing rows.
    void CheckBrightestPruned()
    {
        std::vector<std::size_t> pruned;
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].Status == Slot::State::Pruned)
                pruned.push_back(i);
        std::stable_sort(pruned.begin(), pruned.end(),
                         [&](std::size_t a, std::size_t b) { return m_slots[a].Estimate > m_slots[b].Estimate; });
        pruned.resize(std::min(pruned.size(), std::size_t(m_keep)));
        RunParallel(m_threads, pruned.size(), [&](int thread, std::size_t k) { Check(thread, pruned[k], true); });
    }

    // The passing layouts by the objective, or when none passes the closest: fewest
    // failing rows, then the smallest shortfall; each with its full check.
    std::vector<DesignCandidate> Ranked(bool anyPass)
    {
        std::vector<std::size_t> pool;
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].Status == Slot::State::Checked && m_slots[i].Candidate.Pass == anyPass)
                pool.push_back(i);
        const auto order = [&](std::size_t a, std::size_t b) {
            const DesignCandidate& ca = m_slots[a].Candidate;
            const DesignCandidate& cb = m_slots[b].Candidate;
            if (anyPass)
                return std::make_tuple(m_layouts[a].Key, Tiebreak(ca)) <
                       std::make_tuple(m_layouts[b].Key, Tiebreak(cb));
            return std::make_tuple(Shortfall(ca.Check), m_layouts[a].Key, Tiebreak(ca)) <
                   std::make_tuple(Shortfall(cb.Check), m_layouts[b].Key, Tiebreak(cb));
        };
        std::sort(pool.begin(), pool.end(), order);
        pool.resize(std::min(pool.size(), std::size_t(m_keep)));
        // A failing layout may have been judged without its Em,z row: shown, it gets it.
        for (std::size_t i : pool)
            if (!m_slots[i].Complete)
                Check(0, i, true);
        std::sort(pool.begin(), pool.end(), order);
        std::vector<DesignCandidate> ranked;
        for (std::size_t i : pool)
            ranked.push_back(m_slots[i].Candidate);
        return ranked;
    }

private:
    DesignWorkspace& Workspace(int thread, int candidate)
    {
        std::unique_ptr<DesignWorkspace>& w = m_workspaces[std::size_t(thread)][std::size_t(candidate)];
        if (!w)
            w = std::make_unique<DesignWorkspace>(m_doc, m_options.Candidates[std::size_t(candidate)]);
        return *w;
    }

    bool Meets(const Slot& slot, Goal goal) const
    {
        if (slot.Status != Slot::State::Checked)
            return false;
        if (goal == Goal::Pass)
            return slot.Candidate.Pass;
        return slot.Complete && Shortfall(slot.Candidate.Check, false).first == 0;
    }

    // Prunes layout i or checks it exactly (see kLumenFar); layouts of a reference whose
    // own rows fail wait for the sweep that looks for the closest.
    void Visit(int thread, std::size_t i, Goal goal)
    {
        Slot& slot = m_slots[i];
        const DesignLayout& layout = m_layouts[i];
        if (slot.Status != Slot::State::Untried)
            return;
        if (goal == Goal::Pass && !m_referencePasses[std::size_t(layout.Candidate)] && !m_options.Exhaustive)
            return;
        const double asked = m_options.Requirements.Em;
        if (asked > 0 && !m_options.Exhaustive) {
            if (const std::optional<LumenResult>& lumen = m_lumen[std::size_t(layout.Candidate)]) {
                slot.Estimate = LumenIlluminance(*lumen, layout.Count) / asked;
                if (slot.Estimate < kLumenFar) {
                    slot.Status = Slot::State::Pruned;
                    return;
                }
            }
            if (const auto coarse = Workspace(thread, layout.Candidate).Coarse(layout.Array)) {
                slot.Estimate = coarse->Em / asked;
                if (slot.Estimate < kCoarseFar) {
                    slot.Status = Slot::State::Pruned;
                    return;
                }
                if (const std::optional<double>& u0 = m_options.Requirements.U0; u0 && coarse->U0 < kU0Far * *u0) {
                    slot.Status = Slot::State::Pruned;
                    return;
                }
                if (const std::optional<double>& ugr = m_options.Requirements.Rugl) {
                    const std::optional<double> glare = Workspace(thread, layout.Candidate).CoarseUgr();
                    if (glare && *glare > *ugr + kUgrFar) {
                        slot.Status = Slot::State::Pruned;
                        return;
                    }
                }
            }
        }
        Check(thread, i, goal == Goal::AllButReference);
    }

    void Check(int thread, std::size_t i, bool full)
    {
        Slot& slot = m_slots[i];
        const DesignLayout& layout = m_layouts[i];
        if (slot.Status != Slot::State::Checked)
            ++m_evaluated;
        slot.Candidate =
            Workspace(thread, layout.Candidate)
                .Evaluate(layout.Array, m_options,
                          full ? DesignWorkspace::CheckDepth::Full : DesignWorkspace::CheckDepth::UntilFailure,
                          &slot.Complete);
        slot.Candidate.Candidate = layout.Candidate;
        slot.Status = Slot::State::Checked;
    }

    const ProjectDocument& m_doc;
    const DesignSearchOptions& m_options;
    int m_threads = 1;
    int m_keep = 1;
    std::vector<DesignLayout> m_layouts;
    std::vector<Slot> m_slots; // by layout
    std::vector<std::optional<LumenResult>> m_lumen; // by candidate
    std::vector<char> m_referencePasses; // by candidate
    std::vector<std::vector<std::unique_ptr<DesignWorkspace>>> m_workspaces; // [thread][candidate]
    std::atomic<int> m_evaluated{0};
};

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
    Search search(doc, options, GridEvaluator::ThreadCount(options.Threads));
    result.Considered = int(search.LayoutCount());
    if (search.LayoutCount() == 0) {
        result.Problem =
            LV_TR("DesignSearch", "Nenhuma disposição a experimentar: as luminárias não cabem na sala, ou iluminam "
                                  "para cima e pedem uma altura abaixo do tecto.");
        return result;
    }
    result.Cancelled = !search.Sweep(Goal::Pass, progress);
    result.AnyPass = search.AnyPass();
    if (!result.AnyPass && !result.Cancelled)
        result.Cancelled = !search.Sweep(Goal::AllButReference, progress);
    if (!search.AnyChecked() && !result.Cancelled)
        search.CheckBrightestPruned();
    result.Ranked = search.Ranked(result.AnyPass);
    result.Evaluated = search.Evaluated();
    return result;
}

Result<std::vector<TRefLuminaria>> ReadCandidateReferences(const std::filesystem::path& file, std::string_view language)
{
    RefList read;
    if (IsGldfExtension(file.extension().string())) {
        const Result<GldfProduct> product = ReadGldfFile(file);
        if (!product)
            return Error{product.Text()};
        const std::string_view texts = language.empty() ? std::string_view(product->DefaultLanguage) : language;
        for (std::size_t v = 0; v < product->Variants.size(); ++v)
            if (Result<std::size_t> added = AddReferenceFromGldf(read, *product, v, texts, file.filename().string());
                !added)
                return Error{added.Text()};
    } else if (Result<std::size_t> added = AddReferenceFromFile(read, file); !added) {
        return Error{added.Text()};
    }
    std::vector<TRefLuminaria> out;
    for (const auto& ref : read)
        out.push_back(*ref);
    return out;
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

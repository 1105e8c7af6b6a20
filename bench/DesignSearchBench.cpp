// The design assistant on an 8 m x 6 m x 2.8 m office with the ten references of the
// sample library (each given a plausible price and wattage), an office task (Em 500 lx,
// U0 0.60, UGR 22), two mounting heights and both orientations, on the default grids
// (15 x 15). Reports the layouts generated and those checked with the exact
// calculation.

#include "calc/DesignSearch.h"
#include "calc/GridEvaluator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace lumivar {
namespace {

constexpr const char* kLibrary[] = {"LMV4136.ASC", "LMV4218.BDB",   "LMV5226.ORG",  "LMV7400.BDB",  "LMV8142.ASC",
                                    "LMV9158.ORG", "LV-BW1200.ldt", "LV-DL150.ldt", "LV-PE400.ldt", "LV-WW30.ldt"};

struct Office {
    ProjectDocument Document;
    DesignSearchOptions Options;
    std::string Problem;
};

Office MakeOffice()
{
    Office office;
    office.Document = ProjectDocument::New(ProjectDefaults{}, 0);
    TDadosProjecto& p = office.Document.ProjectData;
    p.Length = 8;
    p.Width = 6;
    p.Height = 2.8f;
    p.WorkPlaneHeight = 0.8f;
    p.Reflectance = {50, 50, 50, 50, 70, 20};

    DesignSearchOptions& o = office.Options;
    const std::filesystem::path library = std::filesystem::path(LUMIVAR_DATA_DIR) / "Aparelhos";
    int n = 0;
    for (const char* name : kLibrary) {
        Result<std::vector<TRefLuminaria>> refs = ReadCandidateReferences(library / name);
        if (!refs) {
            office.Problem = refs.Message();
            return office;
        }
        for (TRefLuminaria& ref : *refs) {
            ++n;
            ref.Costs.LuminairePrice = float(60 + 15 * n);
            ref.Costs.AnnualUse = 2500;
            ref.Costs.EnergyPrice = 0.2f;
            if (ref.Costs.Consumption[0] <= 0)
                ref.Costs.Consumption[0] = float(20 + 4 * n);
            o.Candidates.push_back(ref);
        }
    }
    o.Requirements.Em = 500;
    o.Requirements.U0 = 0.6;
    o.Requirements.Rugl = 22;
    o.LowestHeight = 2.3;
    o.HeightStep = 0.5;
    return office;
}

void Search(benchmark::State& state)
{
    static const Office office = MakeOffice();
    if (!office.Problem.empty()) {
        state.SkipWithError(office.Problem.c_str());
        return;
    }
    DesignSearchOptions options = office.Options;
    DesignSearchResult result;
    for (auto _ : state) {
        result = SearchDesigns(office.Document, options);
        benchmark::DoNotOptimize(result.Ranked);
    }
    if (!result.Problem.Empty()) {
        state.SkipWithError(result.Problem.Render().c_str());
        return;
    }
    state.counters["references"] = double(options.Candidates.size());
    state.counters["layouts"] = result.Considered;
    state.counters["checked_exactly"] = result.Evaluated;
    state.counters["passing_shown"] = double(result.AnyPass ? result.Ranked.size() : 0);
    state.counters["threads"] = GridEvaluator::ThreadCount(0);
}

BENCHMARK(Search)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace lumivar

// optimise FILE.prj [--refs FILE...] [--profile REF | --require em=...,u0=...,ugr=...] [--years N]
//          [--objective cost|power|count] [--lowest M] [--step M] [--json] [-o OUT.prj]
//
// The design assistant without a window: regular arrays of the project's references
// and of the files given, checked by the project's own calculation against the
// requirements (the project's own unless --profile or --require), ranked by cost over
// N years, power density or count. -o writes the best candidate applied and calculated.
// Exit status: 0 a candidate passes, 3 none passes (the closest are shown), 1 error,
// 2 usage.

#include "base/TextEncoding.h"
#include "calc/DesignSearch.h"
#include "calc/ProjectRequirements.h"
#include "calc/ReflectedLight.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/RequireOption.h"
#include "photometry/LuminaireTexts.h"
#include "photometry/TextFields.h"
#include "project/ProjectFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace lumivar::cli {

namespace {

constexpr const char* kUsage =
    "optimise FILE.prj [--refs FILE...] [--profile REF | --require KEY=VALUE,...] [--years N]\n"
    "         [--objective cost|power|count] [--lowest M] [--step M] [--json] [-o OUT.prj]\n"
    "  --refs: photometric files or GLDF containers tried besides the project's references\n"
    "  --lowest, --step: mounting heights from the ceiling down to M in steps (default: ceiling only)\n"
    "  exit status: 0 a candidate passes, 3 none passes, 1 error, 2 usage";

int Usage()
{
    std::fprintf(stderr, "usage: lumivar-cli %s\n", kUsage);
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "optimise: %s\n", message.c_str());
    return 1;
}

std::string Number(double value, int decimals)
{
    return FixedText(value, decimals, ".");
}

// The keys of the rows a candidate fails, or (unjudged) of those asked and not judged.
std::vector<std::string> RowKeys(const ComplianceResult& check, bool unjudged)
{
    std::vector<std::string> keys;
    for (const CheckRow& row : check.Rows)
        if (row.Required && (unjudged ? !row.Pass : row.Pass && !*row.Pass))
            keys.push_back(QuantityKey(row.Quantity));
    const EnergyFigures& e = check.Energy;
    if (!unjudged && e.PowerDensityPass && !*e.PowerDensityPass)
        keys.push_back("PD");
    if (e.Limits.Leni && (unjudged ? !e.LeniPass : e.LeniPass && !*e.LeniPass))
        keys.push_back("LENI");
    return keys;
}

const char* ObjectiveKey(DesignObjective objective)
{
    switch (objective) {
    case DesignObjective::Power:
        return "power";
    case DesignObjective::Count:
        return "count";
    case DesignObjective::Cost:
        break;
    }
    return "cost";
}

void WriteJson(const DesignSearchResult& r, const DesignSearchOptions& o)
{
    JsonWriter w;
    w.BeginObject();
    w.Key("Objective").Value(ObjectiveKey(o.Objective));
    w.Key("Years").Value(o.Years);
    w.Key("Profile");
    if (o.Profile.empty())
        w.Null();
    else
        w.Value(o.Profile);
    w.Key("Considered").Value(r.Considered);
    w.Key("Evaluated").Value(r.Evaluated);
    w.Key("AnyPass").Bool(r.AnyPass);
    w.Key("Candidates").BeginArray();
    for (const DesignCandidate& c : r.Ranked) {
        w.BeginObject();
        w.Key("Reference").Value(Cp1252ToUtf8(c.Reference));
        w.Key("Rows").Value(c.Array.Rows);
        w.Key("Columns").Value(c.Array.Cols);
        w.Key("Height").Value(c.Array.Height);
        w.Key("Angle").Value(c.Array.Angle);
        w.Key("Count").Value(c.Count);
        w.Key("Em").Value(c.Em);
        w.Key("U0").Value(c.U0);
        w.Key("UGR");
        if (c.Ugr)
            w.Value(*c.Ugr);
        else
            w.Null();
        w.Key("PowerDensity").Value(c.PowerDensity);
        w.Key("Investment").Value(c.Investment);
        w.Key("CostOverYears").Value(c.CostOverYears);
        w.Key("Pass").Bool(c.Pass);
        w.Key("Verdict").Value(VerdictKey(c.Check.Verdict));
        w.Key("Failed").Array(RowKeys(c.Check, false));
        w.Key("Unjudged").Array(RowKeys(c.Check, true));
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    std::fputs(w.Text().c_str(), stdout);
    if (w.Text().empty() || w.Text().back() != '\n')
        std::fputc('\n', stdout);
}

// Characters of UTF-8 text.
std::size_t Chars(const std::string& text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Pads UTF-8 text with spaces to the given width in characters (one space at least).
std::string Pad(const std::string& text, std::size_t width)
{
    const std::size_t chars = Chars(text);
    return text + std::string(chars < width ? width - chars : 1, ' ');
}

std::string RequirementsText(const DesignSearchOptions& o)
{
    const TaskRequirements& r = o.Requirements;
    std::string text;
    const auto add = [&](const std::string& item) { text += (text.empty() ? "" : ", ") + item; };
    if (r.Em > 0)
        add("Em ≥ " + Number(r.Em, 0) + " lx");
    if (r.U0)
        add("U0 ≥ " + Number(*r.U0, 2));
    if (r.Rugl)
        add("UGR ≤ " + Number(*r.Rugl, 1));
    if (r.Ra)
        add("Ra ≥ " + std::to_string(*r.Ra));
    if (r.Emz)
        add("Em,z ≥ " + Number(*r.Emz, 0) + " lx");
    if (r.EmWall)
        add("Em,wall ≥ " + Number(*r.EmWall, 0) + " lx");
    if (r.EmCeiling)
        add("Em,ceiling ≥ " + Number(*r.EmCeiling, 0) + " lx");
    if (o.Limits.PowerDensity)
        add("≤ " + Number(*o.Limits.PowerDensity, 2) + " W/m²");
    if (o.Limits.Leni)
        add("LENI ≤ " + Number(*o.Limits.Leni, 1));
    return (o.Profile.empty() ? std::string() : "perfil " + o.Profile + ": ") + text;
}

void PrintText(const DesignSearchResult& r, const DesignSearchOptions& o)
{
    const std::string objective = o.Objective == DesignObjective::Cost ? "custo em " + std::to_string(o.Years) + " anos"
                                  : o.Objective == DesignObjective::Power ? "densidade de potência"
                                                                          : "número de luminárias";
    std::printf("Requisitos: %s\n", RequirementsText(o).c_str());
    std::printf("Objectivo: %s\n", objective.c_str());
    std::printf("Disposições: %d; verificadas pelo cálculo: %d\n", r.Considered, r.Evaluated);
    if (!r.AnyPass)
        std::printf("Nenhuma disposição cumpre os requisitos; as mais próximas:\n");
    std::size_t nameWidth = 12;
    for (const DesignCandidate& c : r.Ranked)
        nameWidth = std::max(nameWidth, Chars(Cp1252ToUtf8(c.Reference)) + 2);
    std::printf("\n%s%s%s%s%s%s%s%s%s%s%s%s%s\n", Pad("#", 4).c_str(), Pad("Referência", nameWidth).c_str(),
                Pad("Disposição", 12).c_str(), Pad("Altura", 8).c_str(), Pad("Âng.", 6).c_str(), Pad("N", 5).c_str(),
                Pad("Em", 7).c_str(), Pad("U0", 6).c_str(), Pad("UGR", 6).c_str(), Pad("W/m²", 8).c_str(),
                Pad("Investim.", 11).c_str(), Pad("Custo", 11).c_str(), "Resultado");
    int rank = 0;
    for (const DesignCandidate& c : r.Ranked) {
        std::string verdict = c.Pass ? "cumpre" : "não cumpre";
        for (const bool unjudged : {false, true}) {
            std::string rows;
            for (const std::string& key : RowKeys(c.Check, unjudged))
                rows += (rows.empty() ? "" : ", ") + key;
            if (!rows.empty())
                verdict += (unjudged ? "; por julgar: " : ": ") + rows;
        }
        std::printf("%s%s%s%s%s%s%s%s%s%s%s%s%s\n", Pad(std::to_string(++rank), 4).c_str(),
                    Pad(Cp1252ToUtf8(c.Reference), nameWidth).c_str(),
                    Pad(std::to_string(c.Array.Cols) + " x " + std::to_string(c.Array.Rows), 12).c_str(),
                    Pad(Number(c.Array.Height, 2), 8).c_str(), Pad(Number(c.Array.Angle, 0), 6).c_str(),
                    Pad(std::to_string(c.Count), 5).c_str(), Pad(Number(c.Em, 0), 7).c_str(),
                    Pad(Number(c.U0, 2), 6).c_str(), Pad(c.Ugr ? Number(*c.Ugr, 1) : "-", 6).c_str(),
                    Pad(Number(c.PowerDensity, 2), 8).c_str(), Pad(Number(c.Investment, 2), 11).c_str(),
                    Pad(Number(c.CostOverYears, 2), 11).c_str(), verdict.c_str());
    }
}

std::optional<double> NonNegative(const std::string& text)
{
    const std::optional<double> v = ParseNumber(text);
    return v && *v >= 0 && std::isfinite(*v) ? v : std::nullopt;
}

} // namespace

int RunOptimise(const Args& args)
{
    std::string path, output, profile;
    std::optional<std::string> require;
    std::vector<std::string> refFiles;
    std::optional<double> years, lowest, step;
    std::optional<DesignObjective> objective;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--json") {
            json = true;
        } else if (a == "--refs") {
            while (i + 1 < args.size() && !args[i + 1].starts_with("-"))
                refFiles.push_back(args[++i]);
            if (refFiles.empty())
                return Usage();
        } else if (a == "--profile" && hasValue && profile.empty() && !require) {
            profile = args[++i];
            if (profile.empty())
                return Usage();
        } else if (a == "--require" && hasValue && profile.empty() && !require) {
            require = args[++i];
        } else if (a == "--years" && hasValue && !years) {
            years = NonNegative(args[++i]);
            if (!years || *years != std::floor(*years) || *years > 100) {
                std::fprintf(stderr, "optimise: --years: \"%s\" is not a whole number of years (0 to 100)\n",
                             args[i].c_str());
                return Usage();
            }
        } else if ((a == "--lowest" || a == "--step") && hasValue) {
            std::optional<double>& target = a == "--lowest" ? lowest : step;
            if (target)
                return Usage();
            target = NonNegative(args[++i]);
            if (!target) {
                std::fprintf(stderr, "optimise: %s: \"%s\" is not a length in metres\n", a.c_str(), args[i].c_str());
                return Usage();
            }
        } else if (a == "--objective" && hasValue && !objective) {
            const std::string& v = args[++i];
            if (v == "cost")
                objective = DesignObjective::Cost;
            else if (v == "power")
                objective = DesignObjective::Power;
            else if (v == "count")
                objective = DesignObjective::Count;
            else {
                std::fprintf(stderr, "optimise: --objective: \"%s\" is not cost, power or count\n", v.c_str());
                return Usage();
            }
        } else if (a == "-o" && hasValue && output.empty()) {
            output = args[++i];
        } else if (path.empty() && !a.starts_with("-")) {
            path = a;
        } else {
            return Usage();
        }
    }
    if (path.empty())
        return Usage();

    Result<ProjectReadResult> read = ReadProjectFile(path, ProjectDefaults{}, CurrentDateTime());
    if (!read)
        return Fail(read.Message());
    ProjectDocument& doc = read->Document;

    DesignSearchOptions options = DefaultDesignOptions(doc);
    for (const std::string& file : refFiles) {
        Result<std::vector<TRefLuminaria>> refs = ReadCandidateReferences(file);
        if (!refs)
            return Fail(refs.Message());
        options.Candidates.insert(options.Candidates.end(), refs->begin(), refs->end());
    }
    if (require) {
        const std::optional<ComplianceInputs> given = ParseRequire(*require);
        if (!given) {
            std::fprintf(stderr, "optimise: --require: \"%s\" is not a list of KEY=VALUE\n", require->c_str());
            return Usage();
        }
        options.Requirements = given->Requirements;
        options.Limits = given->Limits;
        options.Profile.clear();
    } else if (!profile.empty()) {
        Result<TaskRequirements> named = ProfileRequirements(profile);
        if (!named)
            return Fail(named.Message());
        options.Requirements = *named;
        options.Profile = profile;
    }
    if (years)
        options.Years = int(*years);
    if (objective)
        options.Objective = *objective;
    if (lowest)
        options.LowestHeight = *lowest;
    if (step)
        options.HeightStep = *step;
    else if (lowest)
        options.HeightStep = 0.5;

    const DesignSearchResult result = SearchDesigns(doc, options);
    if (!result.Problem.Empty())
        return Fail(result.Problem.Render());

    if (!output.empty() && !result.Ranked.empty()) {
        if (Status applied = ApplyDesign(doc, options, result.Ranked.front()); !applied)
            return Fail(applied.Message());
        if (Status done = CalculateIlluminances(doc.ProjectData, doc.Luminaires, ProjectInterReflection(doc)); !done)
            return Fail(done.Message());
        if (Status saved = SaveProjectFile(doc, output); !saved)
            return Fail(saved.Message());
    }
    if (json)
        WriteJson(result, options);
    else
        PrintText(result, options);
    return result.AnyPass ? 0 : 3;
}

} // namespace lumivar::cli

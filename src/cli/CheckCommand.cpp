// check FILE.prj [--profile REF | --require em=500,u0=0.6,ugr=19,ra=80,...] [--json]
//
// Whether the project's design meets a task's requirements: the project's own, a
// profile's, or those given on the command line. The same check as the summary page
// and the report's compliance sheet, on the same grid. A project saved without results
// is calculated first. Exit status: 0 complies (or nothing was asked), 3 does not
// comply, 4 incomplete (a row asked for cannot be judged), 1 error, 2 usage.

#include "calc/ComplianceCheck.h"
#include "calc/ProjectRequirements.h"
#include "calc/TaskProfiles.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/StoredResults.h"
#include "photometry/LuminaireTexts.h"
#include "photometry/TextFields.h"
#include "project/ProjectFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace lumivar::cli {

namespace {

constexpr const char* kUsage = "check FILE.prj [--profile REF | --require KEY=VALUE,...] [--json]\n"
                               "  keys: em, u0, ugr, ra, emwall, u0wall, emceiling, u0ceiling, emz, emzheight (m),\n"
                               "        pd (W/m² limit), leni (kWh/(m²·a) limit)\n"
                               "  exit status: 0 complies, 3 does not comply, 4 incomplete, 1 error, 2 usage";

int Usage()
{
    std::fprintf(stderr, "usage: lumivar-cli %s\n", kUsage);
    return 2;
}

// "em=500,u0=0.6,ugr=19,ra=80": the requirements and energy limits they set; none on an
// unknown key, a repeated key or a value that is not a non-negative number.
std::optional<ComplianceInputs> ParseRequire(const std::string& text)
{
    ComplianceInputs in;
    TaskRequirements& r = in.Requirements;
    std::map<std::string, bool> seen;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos)
            return std::nullopt;
        std::string key = item.substr(0, eq);
        for (char& c : key)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::optional<double> value = ParseNumber(item.substr(eq + 1));
        if (!value || *value < 0 || seen[key])
            return std::nullopt;
        seen[key] = true;
        const double v = *value;
        if (key == "em")
            r.Em = v;
        else if (key == "u0")
            r.U0 = v;
        else if (key == "ugr")
            r.Rugl = v;
        else if (key == "ra")
            r.Ra = int(v);
        else if (key == "emwall")
            r.EmWall = v;
        else if (key == "u0wall")
            r.U0Wall = v;
        else if (key == "emceiling")
            r.EmCeiling = v;
        else if (key == "u0ceiling")
            r.U0Ceiling = v;
        else if (key == "emz")
            r.Emz = v;
        else if (key == "emzheight")
            r.EmzHeight = v;
        else if (key == "pd")
            in.Limits.PowerDensity = v;
        else if (key == "leni")
            in.Limits.Leni = v;
        else
            return std::nullopt;
    }
    return in;
}

std::string Number(double value, int decimals)
{
    return FixedText(value, decimals, ".");
}

void OptionalNumber(JsonWriter& w, const std::optional<double>& value)
{
    if (value)
        w.Value(*value);
    else
        w.Null();
}

void OptionalBool(JsonWriter& w, const std::optional<bool>& value)
{
    if (value)
        w.Bool(*value);
    else
        w.Null();
}

void WriteJson(const ComplianceResult& r)
{
    JsonWriter w;
    w.BeginObject();
    w.Key("Profile");
    if (r.Profile.empty())
        w.Null();
    else
        w.Value(r.Profile);
    // Whether public sources bear the built-in profile's numbers out.
    w.Key("ProfileSources");
    if (r.ProfileSources)
        w.Value(SourceCheckKey(*r.ProfileSources));
    else
        w.Null();
    w.Key("Grid").BeginObject();
    w.Key("Label").Value(CheckGridLabel(r.Grid).Render());
    w.Key("WorkArea").Bool(r.Grid.WorkArea);
    w.Key("PointsX").Value(r.Grid.PointsX);
    w.Key("PointsY").Value(r.Grid.PointsY);
    w.EndObject();
    w.Key("MaintenanceFactor").Value(r.MaintenanceFactor);
    w.Key("Rows").BeginArray();
    for (const CheckRow& row : r.Rows) {
        w.BeginObject();
        w.Key("Quantity").Value(QuantityKey(row.Quantity));
        w.Key("Required");
        OptionalNumber(w, row.Required);
        w.Key("Achieved");
        OptionalNumber(w, row.Achieved);
        w.Key("Pass");
        OptionalBool(w, row.Pass);
        w.Key("Margin");
        OptionalNumber(w, row.Margin);
        w.Key("Reason").Value(row.Reason.Render());
        w.EndObject();
    }
    w.EndArray();
    const EnergyFigures& e = r.Energy;
    w.Key("Energy").BeginObject();
    w.Key("Area").Value(e.Area);
    w.Key("Power").Value(e.Power);
    w.Key("PowerDensity").Value(e.PowerDensity);
    w.Key("PowerDensityPer100Lux");
    OptionalNumber(w, e.PowerDensityPer100Lux);
    w.Key("AnnualEnergy").Value(e.AnnualEnergy);
    w.Key("LENI");
    OptionalNumber(w, e.HoursKnown ? std::optional<double>(e.Leni) : std::nullopt);
    w.Key("PowerDensityLimit");
    OptionalNumber(w, e.Limits.PowerDensity);
    w.Key("PowerDensityPass");
    OptionalBool(w, e.PowerDensityPass);
    w.Key("LENILimit");
    OptionalNumber(w, e.Limits.Leni);
    w.Key("LENIPass");
    OptionalBool(w, e.LeniPass);
    w.EndObject();
    w.Key("Verdict").Value(VerdictKey(r.Verdict));
    w.EndObject();
    std::fputs(w.Text().c_str(), stdout);
    if (w.Text().empty() || w.Text().back() != '\n')
        std::fputc('\n', stdout);
}

void PrintText(const ComplianceResult& r)
{
    std::printf("Requisitos: %s\n", r.Profile.empty() ? "os do projecto" : r.Profile.c_str());
    if (r.ProfileSources == SourceCheck::Partial)
        std::printf("Nota: nem todos os valores do perfil são dados por duas fontes públicas; confira-os na norma.\n");
    else if (r.ProfileSources == SourceCheck::Unconfirmed)
        std::printf("Nota: valores do perfil por confirmar (nenhuma fonte pública encontrada); confira-os na norma.\n");
    std::printf("Grelha: %s; MF %s\n", CheckGridLabel(r.Grid).Render().c_str(),
                FixedText(r.MaintenanceFactor, 2, ".").c_str());
    std::printf("%-12s%-12s%-12s%-12s%-10s%s\n", "Grandeza", "Pedido", "Obtido", "Resultado", "Margem", "Nota");
    for (const CheckRow& row : r.Rows) {
        const std::string unit = QuantityUnit(row.Quantity);
        const auto value = [&](const std::optional<double>& v) {
            return v ? Number(*v, row.Decimals) + (unit.empty() ? "" : " " + unit) : std::string("-");
        };
        const std::string required = row.Required ? (row.UpperLimit ? "≤ " : "≥ ") + value(row.Required) : "-";
        const std::string mark = !row.Pass ? "-" : *row.Pass ? "cumpre" : "não cumpre";
        const std::string margin = row.Margin ? (*row.Margin >= 0 ? "+" : "") + Number(*row.Margin, row.Decimals) : "-";
        // Widths in characters: "≥" and "ã" take two bytes.
        const auto pad = [](const std::string& text, std::size_t width) {
            std::size_t chars = 0;
            for (unsigned char c : text)
                chars += (c & 0xC0) != 0x80 ? 1 : 0;
            return text + std::string(chars < width ? width - chars : 1, ' ');
        };
        std::printf("%s%s%s%s%s%s\n", pad(QuantityKey(row.Quantity), 12).c_str(), pad(required, 12).c_str(),
                    pad(value(row.Achieved), 12).c_str(), pad(mark, 12).c_str(), pad(margin, 10).c_str(),
                    row.Reason.Render().c_str());
    }
    const EnergyFigures& e = r.Energy;
    std::printf("Potência instalada: %s W; %s W/m²", Number(e.Power, 0).c_str(), Number(e.PowerDensity, 2).c_str());
    if (e.PowerDensityPer100Lux)
        std::printf("; %s W/m² por 100 lx", Number(*e.PowerDensityPer100Lux, 2).c_str());
    if (e.Limits.PowerDensity)
        std::printf(" (limite %s: %s)", Number(*e.Limits.PowerDensity, 2).c_str(),
                    *e.PowerDensityPass ? "cumpre" : "não cumpre");
    std::printf("\n");
    if (e.HoursKnown) {
        std::printf("Energia anual: %s kWh; LENI %s kWh/(m²·a)", Number(e.AnnualEnergy, 0).c_str(),
                    Number(e.Leni, 1).c_str());
        if (e.Limits.Leni)
            std::printf(" (limite %s: %s)", Number(*e.Limits.Leni, 1).c_str(), *e.LeniPass ? "cumpre" : "não cumpre");
        std::printf("\n");
    } else {
        std::printf("Energia anual: sem horas de utilização nos custos\n");
    }
    std::printf("Veredicto: %s\n", VerdictText(r.Verdict).Render().c_str());
}

} // namespace

int RunCheck(const Args& args)
{
    std::string path, profile, require;
    bool json = false, haveRequire = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            json = true;
        } else if ((a == "--profile" || a == "--require") && i + 1 < args.size() && profile.empty() && !haveRequire) {
            if (a == "--profile")
                profile = args[++i];
            else
                require = args[++i], haveRequire = true;
            if (profile.empty() && !haveRequire)
                return Usage();
        } else if (path.empty() && !a.starts_with("-")) {
            path = a;
        } else {
            return Usage();
        }
    }
    if (path.empty())
        return Usage();

    Result<ProjectReadResult> read = ReadProjectFile(path, ProjectDefaults{}, CurrentDateTime());
    if (!read) {
        std::fprintf(stderr, "check: %s\n", read.Message().c_str());
        return 1;
    }
    ProjectDocument& doc = read->Document;
    if (!EnsureResults(doc, "check"))
        return 1;

    ComplianceInputs in = ProjectComplianceInputs(doc);
    if (haveRequire) {
        std::optional<ComplianceInputs> given = ParseRequire(require);
        if (!given) {
            std::fprintf(stderr, "check: --require: \"%s\" is not a list of KEY=VALUE\n", require.c_str());
            return Usage();
        }
        given->WorstUgr = in.WorstUgr;
        in = *given;
    } else if (!profile.empty()) {
        Result<TaskRequirements> named = ProfileRequirements(profile);
        if (!named) {
            std::fprintf(stderr, "check: %s\n", named.Message().c_str());
            return 1;
        }
        in.Requirements = *named;
        in.Profile = profile;
        in.ProfileSources = FindTaskProfile(profile)->Check;
    }
    const ComplianceResult result = CheckCompliance(doc, in);
    if (json)
        WriteJson(result);
    else
        PrintText(result);
    switch (result.Verdict) {
    case CheckVerdict::Fails:
        return 3;
    case CheckVerdict::Incomplete:
        return 4;
    default:
        return 0;
    }
}

} // namespace lumivar::cli

// The cost sub-commands: costs (a project's acquisition, energy and maintenance
// figures, per reference and in total) and compare (two projects side by side with
// the annual saving and the payback time).

#include "app/PreferencesStore.h"
#include "base/TextEncoding.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "costs/CostComparison.h"
#include "project/ProjectFile.h"

#include <cstdio>
#include <optional>
#include <string>

#ifdef LUMIVAR_CLI_REPORTS
#include "cli/HeadlessApplication.h"
#include "costs/PrnCustosComp.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#endif

namespace lumivar::cli {
namespace {

int UsageError(const char* usage)
{
    std::fprintf(stderr, "usage: lumivar-cli %s\n", usage);
    return 2;
}

std::optional<ProjectDocument> ReadProject(const char* command, const std::string& path)
{
    Result<ProjectReadResult> read = ReadProjectFile(path, ProjectDefaults{}, CurrentDateTime());
    if (!read) {
        std::fprintf(stderr, "%s: %s\n", command, read.Message().c_str());
        return std::nullopt;
    }
    return std::move(read->Document);
}

// Characters of UTF-8 text.
std::size_t Characters(const std::string& text)
{
    std::size_t characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    return characters;
}

std::string Fixed2(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value == 0 ? 0.0 : value);
    return buffer;
}

// Two decimals with the user's currency ("1608.30 €", "$1608.30"); a build that cannot
// read the preferences writes the amount alone.
std::string Money(double value)
{
    const std::string amount = Fixed2(value);
    const std::optional<CurrencyFormat>& currency = AppPreferences().Currency;
    if (!currency || currency->Symbol.empty())
        return amount;
    if (!currency->SymbolFirst)
        return amount + " " + currency->Symbol;
    const std::string sign = value < 0 && amount.front() == '-' ? "-" : "";
    const std::string space = Characters(currency->Symbol) == 1 ? "" : " ";
    return sign + currency->Symbol + space + amount.substr(sign.size());
}

// Pads UTF-8 text with spaces to the given width in characters.
std::string Pad(const std::string& text, std::size_t width)
{
    const std::size_t characters = Characters(text);
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width)
{
    const std::size_t characters = Characters(text);
    return characters >= width ? " " + text : std::string(width - characters, ' ') + text;
}

} // namespace

// costs FILE.prj [--json]
int RunCosts(const Args& args)
{
    constexpr const char* kUsage = "costs FILE.prj [--json]";
    std::string path;
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else if (path.empty() && !a.starts_with("-"))
            path = a;
        else
            return UsageError(kUsage);
    }
    if (path.empty())
        return UsageError(kUsage);
    const auto doc = ReadProject("costs", path);
    if (!doc)
        return 1;
    const ProjectCostFigures f = ProjectCosts(doc->LuminaireRefs);
    if (json) {
        JsonWriter w;
        w.BeginObject();
        w.Key("References").BeginArray();
        for (const auto& ref : doc->LuminaireRefs) {
            if (!ref || ref->Quantity <= 0)
                continue;
            w.BeginObject();
            w.Key("Reference").Value(Cp1252ToUtf8(ref->Data.Reference.View()));
            w.Key("Quantity").Value(ref->Quantity);
            w.Key("Investment").Value(ref->Investment());
            w.Key("AnnualEnergyCost").Value(ref->AnnualEnergyCost());
            w.Key("AnnualMaintenanceCost").Value(ref->AnnualMaintenanceCost());
            w.EndObject();
        }
        w.EndArray();
        w.Key("ProjectInvestment").Value(f.Acquisition);
        w.Key("ProjectAnnualEnergyCost").Value(f.Energy);
        w.Key("ProjectAnnualMaintenanceCost").Value(f.Maintenance);
        w.Key("FirstYearTotal").Value(f.FirstYearTotal());
        if (AppPreferences().Currency)
            w.Key("Currency").Value(AppPreferences().Currency->Symbol);
        w.EndObject();
        std::fputs(w.Text().c_str(), stdout);
        return 0;
    }
    std::printf("%s%s%s%s%s\n", Pad("Referência", 42).c_str(), PadLeft("Quant.", 7).c_str(),
                PadLeft("Aquisição", 15).c_str(), PadLeft("Energia/ano", 15).c_str(),
                PadLeft("Manutenção/ano", 16).c_str());
    for (const auto& ref : doc->LuminaireRefs) {
        if (!ref || ref->Quantity <= 0)
            continue;
        std::printf("%s%s%s%s%s\n", Pad(Cp1252ToUtf8(ref->Data.Reference.View()), 42).c_str(),
                    PadLeft(std::to_string(ref->Quantity), 7).c_str(), PadLeft(Money(ref->Investment()), 15).c_str(),
                    PadLeft(Money(ref->AnnualEnergyCost()), 15).c_str(),
                    PadLeft(Money(ref->AnnualMaintenanceCost()), 16).c_str());
    }
    std::printf("\n%s%s\n", Pad("CUSTOS DE AQUISIÇÃO", 30).c_str(), PadLeft(Money(f.Acquisition), 15).c_str());
    std::printf("%s%s\n", Pad("CONSUMO DE ENERGIA ANUAL", 30).c_str(), PadLeft(Money(f.Energy), 15).c_str());
    std::printf("%s%s\n", Pad("CUSTOS DE MANUTENÇÃO ANUAL", 30).c_str(), PadLeft(Money(f.Maintenance), 15).c_str());
    std::printf("%s%s\n", Pad("SOMATÓRIO DOS CUSTOS 1º ANO", 30).c_str(),
                PadLeft(Money(f.FirstYearTotal()), 15).c_str());
    return 0;
}

// compare A.prj B.prj [--json] [-o OUT.pdf]
int RunCompare(const Args& args)
{
    constexpr const char* kUsage = "compare A.prj B.prj [--json] [-o OUT.pdf]";
    std::string paths[2];
    int count = 0;
    bool json = false;
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json")
            json = true;
        else if (a == "-o" && i + 1 < args.size())
            out = args[++i];
        else if (count < 2 && !a.starts_with("-"))
            paths[count++] = a;
        else
            return UsageError(kUsage);
    }
    if (count != 2)
        return UsageError(kUsage);
#ifndef LUMIVAR_CLI_REPORTS
    if (!out.empty()) {
        std::fprintf(stderr, "compare: -o: this build has no report output (built without Qt)\n");
        return 2;
    }
#endif
    auto a = ReadProject("compare", paths[0]);
    if (!a)
        return 1;
    auto b = ReadProject("compare", paths[1]);
    if (!b)
        return 1;
    const CostComparison c = CompareCosts(ProjectCosts(a->LuminaireRefs), ProjectCosts(b->LuminaireRefs));
    if (!c.HasFigures()) {
        std::fprintf(stderr, "compare: %s has no costs to compare\n",
                     (c.Outcome == ComparisonOutcome::ZeroTotalA ? paths[0] : paths[1]).c_str());
        return 1;
    }
#ifdef LUMIVAR_CLI_REPORTS
    if (!out.empty()) {
        const HeadlessApplication app;
        const auto shortName = [](const std::string& path) {
            return QFileInfo(QString::fromStdString(path)).fileName();
        };
        QString error;
        if (!WriteCostComparisonPdf({&*a, shortName(paths[0])}, {&*b, shortName(paths[1])}, QString::fromStdString(out),
                                    &error)) {
            std::fprintf(stderr, "compare: %s: %s\n", out.c_str(), error.toStdString().c_str());
            return 1;
        }
    }
#endif
    if (json) {
        JsonWriter w;
        w.BeginObject();
        w.Key("AcqA").Value(c.A.Acquisition);
        w.Key("EnergyA").Value(c.A.Energy);
        w.Key("MaintA").Value(c.A.Maintenance);
        w.Key("TotalA").Value(c.TotalA());
        w.Key("AcqB").Value(c.B.Acquisition);
        w.Key("EnergyB").Value(c.B.Energy);
        w.Key("MaintB").Value(c.B.Maintenance);
        w.Key("TotalB").Value(c.TotalB());
        w.Key("Saving").Value(c.Saving);
        w.Key("Payback").Value(c.Payback);
        if (c.Outcome == ComparisonOutcome::CheaperOnBoth)
            w.Key("CheaperOnBoth").Value(std::string(1, c.Cheaper));
        if (AppPreferences().Currency)
            w.Key("Currency").Value(AppPreferences().Currency->Symbol);
        w.EndObject();
        std::fputs(w.Text().c_str(), stdout);
        return 0;
    }
    std::printf("%s%s%s\n", Pad("Custos", 48).c_str(), PadLeft("Projecto A", 15).c_str(),
                PadLeft("Projecto B", 15).c_str());
    for (const ComparisonRow& row : ComparisonRows(c)) {
        std::string line = Pad(row.Caption, 48);
        switch (row.Type) {
        case ComparisonRow::Blank:
            line.clear();
            break;
        case ComparisonRow::BothProjects:
            line += PadLeft(Money(row.A), 15) + PadLeft(Money(row.B), 15);
            break;
        case ComparisonRow::OneFigure:
            line += PadLeft(Money(row.A), 15);
            break;
        case ComparisonRow::Years:
            line += PadLeft(row.A >= 0 ? Fixed2(row.A) + " Anos" : std::string("?????"), 15);
            break;
        }
        std::printf("%s\n", line.c_str());
    }
    if (c.Outcome == ComparisonOutcome::EqualRunning)
        std::printf("\nEqual annual energy and maintenance costs: no saving, no payback.\n");
    else if (c.Outcome == ComparisonOutcome::CheaperOnBoth)
        std::printf("\nProject %c is cheaper both to buy and to run: no payback.\n", c.Cheaper);
    return 0;
}

} // namespace lumivar::cli

// lumivar-cli check --list-profiles: the task profiles the check can judge against.

#include "cli/TaskProfilesCommand.h"

#include "cli/JsonWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace lumivar::cli {
namespace {

constexpr const char* kUsage = "check --list-profiles [--json] [--language N]";

int UsageError()
{
    std::fprintf(stderr, "usage: lumivar-cli %s\n", kUsage);
    return 2;
}

// The names' language of "--language N"; -1 takes the system's from LANG when it is one
// of the five, else Portuguese.
std::optional<ProfileLanguage> LanguageOf(const std::string& text)
{
    static const char* const numbers[] = {"-1", "0", "1", "2", "3", "4", "5"};
    const auto it = std::find(std::begin(numbers), std::end(numbers), text);
    if (it == std::end(numbers))
        return std::nullopt;
    const int n = std::stoi(text);
    if (n >= 2)
        return ProfileLanguage(n - 1);
    if (n == -1) {
        const char* lang = std::getenv("LANG");
        const std::string code = lang ? std::string(lang).substr(0, 2) : std::string();
        const char* const codes[] = {"pt", "en", "fr", "es", "de"};
        for (int i = 0; i < ProfileLanguageCount; ++i)
            if (code == codes[i])
                return ProfileLanguage(i);
    }
    return ProfileLanguage::Portuguese;
}

void Optional(JsonWriter& json, const char* key, const std::optional<double>& v)
{
    json.Key(key);
    if (v)
        json.Value(*v);
    else
        json.Null();
}

std::string Cell(const std::optional<double>& v, const char* format = "%g")
{
    if (!v)
        return "-";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, *v);
    return buffer;
}

} // namespace

bool AsksForProfileList(const Args& args)
{
    return std::find(args.begin(), args.end(), "--list-profiles") != args.end();
}

Result<const TaskProfile*> LookupTaskProfile(const std::string& ref)
{
    if (const TaskProfile* p = FindTaskProfile(ref))
        return p;
    return Error("perfil de tarefa desconhecido: " + ref + " (veja lumivar-cli check --list-profiles)");
}

int RunListProfiles(const Args& args)
{
    bool json = false;
    ProfileLanguage language = ProfileLanguage::Portuguese;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--list-profiles")
            continue;
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--language" && i + 1 < args.size()) {
            const std::optional<ProfileLanguage> l = LanguageOf(args[++i]);
            if (!l)
                return UsageError();
            language = *l;
        } else {
            return UsageError();
        }
    }

    const auto catalogue = BuiltInTaskProfiles();
    if (json) {
        JsonWriter out;
        out.BeginObject();
        out.Key("Profiles");
        out.BeginArray();
        for (const TaskProfile& p : catalogue) {
            out.BeginObject();
            out.Key("Ref").Value(p.Ref);
            out.Key("Name").Value(p.Name(language));
            out.Key("Em").Value(p.Em);
            Optional(out, "EmModified", p.EmModified > 0 ? std::optional<double>(p.EmModified) : std::nullopt);
            Optional(out, "U0", p.U0);
            Optional(out, "RUGL", p.Rugl);
            Optional(out, "Ra", p.Ra ? std::optional<double>(*p.Ra) : std::nullopt);
            Optional(out, "Emz", p.Emz);
            Optional(out, "EmzHeight", p.Emz ? p.EmzHeight : std::nullopt);
            Optional(out, "EmWall", p.EmWall);
            Optional(out, "EmCeiling", p.EmCeiling);
            // Whether public sources bear the numbers out, and which give which.
            out.Key("Confirmed").Bool(p.Check == SourceCheck::Confirmed);
            out.Key("SourceCheck").Value(SourceCheckKey(p.Check));
            out.Key("Sources");
            if (p.Sources.empty())
                out.Null();
            else
                out.Value(p.Sources);
            out.EndObject();
        }
        out.EndArray();
        // What the marks' keys stand for.
        out.Key("SourceKeys");
        out.BeginObject();
        for (const ProfileSource& source : TaskProfileSources())
            out.Key(source.Key).Value(source.Citation);
        out.EndObject();
        out.EndObject();
        std::fputs(out.Text().c_str(), stdout);
        std::fputc('\n', stdout);
        return 0;
    }

    // "Fontes": sim, two public sources give every number; parte, not all of them; não,
    // none found (see --json for which sources give which).
    std::printf("%-6s %6s %6s %5s %5s %4s %5s %5s %5s %-6s %s\n", "Ref", "Em", "Em,mod", "U0", "RUGL", "Ra", "Em,z",
                "wall", "ceil", "Fontes", "Task");
    for (const TaskProfile& p : catalogue) {
        const char* check = p.Check == SourceCheck::Confirmed ? "sim"
                            : p.Check == SourceCheck::Partial ? "parte"
                                                              : "não";
        // "não" is four bytes for three characters: one more byte of width keeps the column.
        const int width = p.Check == SourceCheck::Unconfirmed ? 7 : 6;
        std::printf("%-6s %6g %6s %5s %5s %4s %5s %5s %5s %-*s %s\n", p.Ref.c_str(), p.Em,
                    Cell(p.EmModified > 0 ? std::optional(p.EmModified) : std::nullopt).c_str(),
                    Cell(p.U0, "%.2f").c_str(), Cell(p.Rugl).c_str(),
                    Cell(p.Ra ? std::optional<double>(*p.Ra) : std::nullopt).c_str(), Cell(p.Emz).c_str(),
                    Cell(p.EmWall).c_str(), Cell(p.EmCeiling).c_str(), width, check, p.Name(language).c_str());
    }
    return 0;
}

} // namespace lumivar::cli

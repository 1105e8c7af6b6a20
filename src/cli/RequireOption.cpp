#include "cli/RequireOption.h"

#include "photometry/TextFields.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace lumivar::cli {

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

} // namespace lumivar::cli

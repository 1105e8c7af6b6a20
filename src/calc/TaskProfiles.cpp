#include "calc/TaskProfiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lumivar {

TaskRequirements TaskProfile::Requirements(bool modified) const
{
    TaskRequirements r;
    r.Em = modified && EmModified > 0 ? EmModified : Em;
    r.U0 = U0;
    r.Rugl = Rugl;
    r.Ra = Ra;
    r.Emz = Emz;
    if (Emz)
        r.EmzHeight = EmzHeight;
    r.EmWall = EmWall;
    r.EmCeiling = EmCeiling;
    // The general rule for the room's surfaces wherever a level is asked of them.
    if (EmWall)
        r.U0Wall = 0.10;
    if (EmCeiling)
        r.U0Ceiling = 0.10;
    return r;
}

namespace {

// The quantities a source mark names, in the order a profile gives them.
constexpr const char* MarkQuantities[] = {"Em", "mod", "U0", "RUGL", "Ra", "Emz", "wall", "ceiling"};

// Whether the profile gives the quantity at index `q` of MarkQuantities.
bool Gives(const TaskProfile& p, std::size_t q)
{
    switch (q) {
    case 0:
        return p.Em > 0;
    case 1:
        return p.EmModified > 0;
    case 2:
        return p.U0.has_value();
    case 3:
        return p.Rugl.has_value();
    case 4:
        return p.Ra.has_value();
    case 5:
        return p.Emz.has_value();
    case 6:
        return p.EmWall.has_value();
    default:
        return p.EmCeiling.has_value();
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

std::vector<std::string_view> Tokens(std::string_view text)
{
    std::vector<std::string_view> out;
    for (std::string_view t : Split(text, ' '))
        if (!t.empty())
            out.push_back(t);
    return out;
}

} // namespace

std::optional<std::vector<SourceMarkGroup>> ParseSourceMark(std::string_view mark)
{
    std::vector<SourceMarkGroup> groups;
    for (std::string_view group : Split(mark, ';')) {
        const std::size_t colon = group.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        SourceMarkGroup g;
        for (std::string_view q : Tokens(group.substr(0, colon))) {
            if (std::find(std::begin(MarkQuantities), std::end(MarkQuantities), q) == std::end(MarkQuantities))
                return std::nullopt;
            g.Quantities.emplace_back(q);
        }
        for (std::string_view key : Tokens(group.substr(colon + 1)))
            g.Sources.emplace_back(key);
        if (g.Quantities.empty() || g.Sources.empty())
            return std::nullopt;
        groups.push_back(std::move(g));
    }
    return groups;
}

SourceCheck CheckSources(const TaskProfile& profile, std::string_view mark)
{
    const std::optional<std::vector<SourceMarkGroup>> groups = ParseSourceMark(mark);
    if (!groups || groups->empty())
        return SourceCheck::Unconfirmed;
    bool all = true;
    for (std::size_t q = 0; q < std::size(MarkQuantities); ++q) {
        if (!Gives(profile, q))
            continue;
        std::vector<std::string> sources;
        for (const SourceMarkGroup& g : *groups)
            if (std::find(g.Quantities.begin(), g.Quantities.end(), MarkQuantities[q]) != g.Quantities.end())
                for (const std::string& s : g.Sources)
                    if (std::find(sources.begin(), sources.end(), s) == sources.end())
                        sources.push_back(s);
        all = all && sources.size() >= 2;
    }
    return all ? SourceCheck::Confirmed : SourceCheck::Partial;
}

const char* SourceCheckKey(SourceCheck check)
{
    switch (check) {
    case SourceCheck::Confirmed:
        return "confirmed";
    case SourceCheck::Partial:
        return "partial";
    case SourceCheck::Unconfirmed:
        break;
    }
    return "unconfirmed";
}

std::vector<const ProfileSource*> SourcesOf(const TaskProfile& profile)
{
    std::vector<const ProfileSource*> out;
    const std::optional<std::vector<SourceMarkGroup>> groups = ParseSourceMark(profile.Sources);
    if (!groups)
        return out;
    const auto known = TaskProfileSources();
    for (const SourceMarkGroup& g : *groups)
        for (const std::string& key : g.Sources) {
            const auto it =
                std::find_if(known.begin(), known.end(), [&](const ProfileSource& s) { return key == s.Key; });
            if (it != known.end() && std::find(out.begin(), out.end(), &*it) == out.end())
                out.push_back(&*it);
        }
    return out;
}

const TaskProfile* FindTaskProfile(std::string_view ref)
{
    for (const TaskProfile& p : BuiltInTaskProfiles())
        if (p.Ref == ref)
            return &p;
    return nullptr;
}

namespace {

// The next code point of UTF-8 text; a malformed byte stands for itself.
char32_t NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b >= 0xC2 && b < 0xE0 && cont(1)) {
        char32_t c = char32_t(b & 0x1F) << 6 | bits(1);
        i += 2;
        return c;
    }
    if (b >= 0xE0 && b < 0xF0 && cont(1) && cont(2)) {
        char32_t c = char32_t(b & 0x0F) << 12 | bits(1) << 6 | bits(2);
        i += 3;
        return c;
    }
    if (b >= 0xF0 && b < 0xF5 && cont(1) && cont(2) && cont(3)) {
        char32_t c = char32_t(b & 0x07) << 18 | bits(1) << 12 | bits(2) << 6 | bits(3);
        i += 4;
        return c;
    }
    ++i;
    return b;
}

// Latin-1 letters U+00C0..U+00FF without their accents (lower case); 0 for × and ÷.
constexpr const char* Latin1Folded[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i", //
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "ss", //
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i", //
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "y", //
};

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::vector<std::string> Words(std::string_view folded)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : folded) {
        if (c == ' ' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')' || c == '\t') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

} // namespace

std::string FoldForSearch(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodePoint(utf8, i);
        if (c >= 0x80 && i == start + 1) {
            out += utf8[start]; // not UTF-8: kept as it stands
        } else if (c < 0x80) {
            out += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (c >= 0xC0 && c <= 0xFF && Latin1Folded[c - 0xC0]) {
            out += Latin1Folded[c - 0xC0];
        } else if (c == 0x152 || c == 0x153) {
            out += "oe";
        } else if (c == 0x2019) { // a typographic apostrophe reads as the typed one
            out += '\'';
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

bool ProfileMatches(const TaskProfile& profile, std::string_view query)
{
    const std::vector<std::string> words = Words(FoldForSearch(query));
    if (words.empty())
        return true;
    std::array<std::string, ProfileLanguageCount> names;
    for (int i = 0; i < ProfileLanguageCount; ++i)
        names[std::size_t(i)] = FoldForSearch(profile.Names[std::size_t(i)]);
    const std::string ref = FoldForSearch(profile.Ref);
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
        if (!ref.empty() && ref.starts_with(w))
            return true;
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return n.find(w) != std::string::npos; });
    });
}

std::vector<const TaskProfile*> SearchTaskProfiles(std::string_view query)
{
    std::vector<const TaskProfile*> out;
    for (const TaskProfile& p : BuiltInTaskProfiles())
        if (ProfileMatches(p, query))
            out.push_back(&p);
    return out;
}

namespace {

std::string Number(const std::optional<double>& v)
{
    if (!v)
        return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", *v);
    return buffer;
}

// A field of the text: empty is "not asked"; anything else must be a finite number
// between lo and hi.
bool ParseField(std::string_view field, double lo, double hi, std::optional<double>& out)
{
    out.reset();
    if (field.empty())
        return true;
    double v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace

std::string UserProfileText(const TaskProfile& p)
{
    std::string ref = p.Ref;
    std::replace(ref.begin(), ref.end(), ';', ',');
    const std::optional<double> ra = p.Ra ? std::optional<double>(*p.Ra) : std::nullopt;
    const std::optional<double> height = p.Emz ? p.EmzHeight : std::nullopt;
    const std::string fields[] = {
        Number(p.Em),        Number(p.EmModified > 0 ? std::optional(p.EmModified) : std::nullopt),
        Number(p.U0),        Number(p.Rugl),
        Number(ra),          Number(p.Emz),
        Number(height),      Number(p.EmWall),
        Number(p.EmCeiling), ref};
    std::string out;
    for (const std::string& f : fields)
        out += f + ';';
    return out + p.Names[0];
}

std::optional<TaskProfile> ParseUserProfileText(std::string_view text)
{
    std::string_view fields[10];
    for (std::string_view& f : fields) {
        const std::size_t semi = text.find(';');
        if (semi == std::string_view::npos)
            return std::nullopt;
        f = text.substr(0, semi);
        text.remove_prefix(semi + 1);
    }
    if (text.empty())
        return std::nullopt; // a profile needs a name
    TaskProfile p;
    p.UserDefined = true;
    std::optional<double> em, emModified, ra, height;
    if (!ParseField(fields[0], 0, 1e6, em) || !em || !ParseField(fields[1], 0, 1e6, emModified) ||
        !ParseField(fields[2], 0, 1, p.U0) || !ParseField(fields[3], 0, 40, p.Rugl) ||
        !ParseField(fields[4], 0, 100, ra) || !ParseField(fields[5], 0, 1e6, p.Emz) ||
        !ParseField(fields[6], 0, 100, height) || !ParseField(fields[7], 0, 1e6, p.EmWall) ||
        !ParseField(fields[8], 0, 1e6, p.EmCeiling))
        return std::nullopt;
    p.Em = *em;
    p.EmModified = emModified.value_or(0);
    if (ra)
        p.Ra = int(std::lround(*ra));
    if (p.Emz)
        p.EmzHeight = height.value_or(1.2);
    p.Ref = std::string(fields[9]);
    p.Names.fill(std::string(text));
    return p;
}

} // namespace lumivar

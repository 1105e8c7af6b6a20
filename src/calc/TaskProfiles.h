#pragma once
// Task profiles: what the lighting of an activity must achieve, as the tables of
// EN 12464-1:2021 give it, plus profiles a user defines. A profile turns into the
// TaskRequirements record the compliance check judges against.

#include "calc/TaskRequirements.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumivar {

// The languages profile names come in, in the program's order (1 to 5).
enum class ProfileLanguage { Portuguese, English, French, Spanish, German };
inline constexpr int ProfileLanguageCount = 5;

// How far public sources bear out a built-in profile's numbers.
enum class SourceCheck {
    Confirmed, // two independent public sources agree on every number given
    Partial, // some numbers lack a second public source (or any)
    Unconfirmed, // no public source found: the older edition's numbers, unchecked
};

// "confirmed", "partial", "unconfirmed": the check as scripts read it.
const char* SourceCheckKey(SourceCheck check);

// One public source the catalogue's numbers were checked against.
struct ProfileSource {
    const char* Key; // "G"
    const char* Name; // the publisher, as the user is told it ("Glamox")
    const char* Citation; // publisher, title, address
};

// The sources the built-in catalogue names, keyed as the profiles' marks use them.
std::span<const ProfileSource> TaskProfileSources();

struct TaskProfile {
    // Reference number in the standard's tables ("34.2"); for a user's profile, the
    // user's own short code (may be empty).
    std::string Ref;
    // UTF-8 names, indexed by ProfileLanguage. A user's profile has one name in all five.
    std::array<std::string, ProfileLanguageCount> Names;
    double Em = 0; // required maintained illuminance, lx
    double EmModified = 0; // the modified (raised) value, lx; 0: same as Em
    std::optional<double> U0;
    std::optional<double> Rugl;
    std::optional<int> Ra;
    std::optional<double> Emz; // lx
    std::optional<double> EmzHeight; // m: 1.2 seated, 1.6 standing
    std::optional<double> EmWall; // lx
    std::optional<double> EmCeiling; // lx
    bool UserDefined = false;
    // Built-in profiles: which sources give which numbers ("Em U0 RUGL Ra: G S; mod: G H"),
    // empty where none was found, and what that amounts to.
    std::string Sources;
    SourceCheck Check = SourceCheck::Unconfirmed;

    const std::string& Name(ProfileLanguage language) const { return Names[std::size_t(language)]; }
    // The requirements; `modified` asks for the modified Ēm in place of the required one.
    // Walls and ceiling carry the general rule U0 >= 0.10 wherever a level is asked.
    TaskRequirements Requirements(bool modified = false) const;

    friend bool operator==(const TaskProfile&, const TaskProfile&) = default;
};

// One group of a source mark: the quantities ("Em", "mod", "U0", "RUGL", "Ra", "Emz",
// "wall", "ceiling") and the keys of the sources that give them ("Em U0: G S").
struct SourceMarkGroup {
    std::vector<std::string> Quantities;
    std::vector<std::string> Sources;
};
// The groups of a mark ("Em U0 RUGL Ra: G S; mod: G H"); nothing when the mark is not one
// (a group without a colon, an unknown quantity, a group naming no quantity or no source).
// An empty mark has no groups.
std::optional<std::vector<SourceMarkGroup>> ParseSourceMark(std::string_view mark);

// What a source mark amounts to for a profile's numbers: Confirmed when every number the
// profile gives (Em, mod, U0, RUGL, Ra, Emz, wall, ceiling) has two distinct sources in the
// mark, Unconfirmed when the mark names none, else Partial.
SourceCheck CheckSources(const TaskProfile& profile, std::string_view mark);

// The sources a profile's mark names, each once, in the order the mark names them; keys
// the source table does not hold are skipped.
std::vector<const ProfileSource*> SourcesOf(const TaskProfile& profile);

// The built-in catalogue, in the standard's order.
std::span<const TaskProfile> BuiltInTaskProfiles();

// The built-in profile with that reference number ("34.2"); nullptr when none.
const TaskProfile* FindTaskProfile(std::string_view ref);

// Lower-case, accents taken off (é -> e, ç -> c, ß -> ss, œ -> oe), for comparing what a
// user types with names in any of the five languages.
std::string FoldForSearch(std::string_view utf8);

// Whether `profile` answers `query`: every word of the query (folded) is a prefix of
// the reference number or appears in one of the names. An empty query matches all.
bool ProfileMatches(const TaskProfile& profile, std::string_view query);

// The built-in profiles that match, in catalogue order.
std::vector<const TaskProfile*> SearchTaskProfiles(std::string_view query);

// A user's profile as one preferences value: the numbers (dot decimals, empty where not
// asked) then the code and the name, separated by ';' ("600;800;0.5;;90;;;;;U1;Name").
// The name comes last and may hold ';'.
std::string UserProfileText(const TaskProfile& profile);
// Reads UserProfileText back; nothing when the text is not one (a hand-edited value).
std::optional<TaskProfile> ParseUserProfileText(std::string_view text);

} // namespace lumivar

#pragma once
// Where the data shipped with the program (photometric files, pictures, the description
// catalogue, help) is looked for. A build tree or an unpacked archive keeps it beside
// the program; an installation keeps it in <prefix>/share/lumivar beside <prefix>/bin,
// or in one of the freedesktop data folders.

#include <string>
#include <string_view>
#include <vector>

namespace lumivar {

inline constexpr std::string_view kDataFolderName = "lumivar";

// The folders to search, in order: the program's own folder, <program>/../share/lumivar,
// <dataHome>/lumivar and <dir>/lumivar for every folder of the colon-separated
// `dataDirs`. Empty and relative entries of the freedesktop variables are skipped (the
// base-directory rules say to ignore them); an empty `dataDirs` means the rules' default
// "/usr/local/share:/usr/share". A folder listed twice is searched once.
std::vector<std::string> DataFolderCandidates(std::string_view programFolder, std::string_view dataHome,
                                              std::string_view dataDirs);

// The candidates for the running program, with $XDG_DATA_HOME (else ~/.local/share) and
// $XDG_DATA_DIRS from the environment.
std::vector<std::string> DataFolderCandidatesFromEnvironment(std::string_view programFolder);

// The full path of `entry` (a file or folder, possibly with subfolders) in the first
// candidate that holds it; empty when none does.
std::string FindDataEntry(const std::vector<std::string>& candidates, std::string_view entry);

} // namespace lumivar

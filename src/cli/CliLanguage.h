#pragma once
// --language N of the commands that draw (report, view): the pages and pictures in the
// language the program's "/I:" would show, with its number conventions. The command's
// own messages and JSON are not translated, so scripts read them the same way.

#include <optional>
#include <string>

namespace lumivar::cli {

// The language number of "--language N": -1 to 5 as the program numbers them; nothing
// for any other text.
std::optional<int> ParseLanguageNumber(const std::string& text);

// Installs the translations of language `number` (a valid one) for the running
// application. When the program's translation of that language is not found, warns on
// stderr (prefixed with `command`) and leaves the texts Portuguese.
void ApplyCliLanguage(int number, const char* command);

} // namespace lumivar::cli

#pragma once
// The currency lumivar-cli writes money in: the one chosen in the program's preferences.

namespace lumivar::cli {

// Reads the user's currency from the preferences into the process-wide store, the
// system's when none is stored (as the program does at its first start); the store is
// not written. Money on the pages and in the commands' text follows it.
void UseUserCurrency();

} // namespace lumivar::cli

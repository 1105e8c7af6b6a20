#pragma once
// The currency money is written in: the user's choice, kept with the preferences. Prices
// are stored as plain numbers in the user's currency; this only says how they are shown.

#include <string>

namespace lumivar {

struct CurrencyFormat {
    std::string Symbol; // UTF-8 ("€", "$", "CHF"); empty: amounts without a symbol
    bool SymbolFirst = false; // "€12.50" rather than "12,50 €"

    bool operator==(const CurrencyFormat&) const = default;
};

} // namespace lumivar

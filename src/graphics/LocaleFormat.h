#pragma once
// Numbers and money as the user's locale writes them. Every number shown on screen
// or paper goes through these, so the decimal separator follows the locale, and the
// currency the user's choice, in one place.

#include "app/CurrencyFormat.h"

#include <QLocale>
#include <QString>

namespace lumivar {

// Fixed-point with the given decimals and the locale's decimal separator, without
// group separators (tables and drawings read better without them).
QString FormatFixed(double value, int decimals, const QLocale& locale = QLocale());

// Money with the given decimals, as the preferences "DecimaisPrecosC"/"DecimaisPrecosL"
// ask, the value first rounded to four decimals: the locale's digits and separators
// with the currency's symbol, joined by a non-breaking space unless the symbol is one
// sign written before the amount ("€1,234.50", "1 234,50 €", "CHF 1,234.50"). The
// currency is the user's (MoneyCurrency) unless given: it does not follow the language.
QString FormatMoney(double value, int decimals, const QLocale& locale = QLocale());
QString FormatMoney(double value, int decimals, const QLocale& locale, const CurrencyFormat& currency);

// The currency of money on screen, on paper and in lumivar-cli: the preference, or the
// system's while none is stored.
CurrencyFormat MoneyCurrency();
// The currency of a locale (the system's by default): its symbol and where it goes; the
// euro, after the amount, for a locale that has none (the "C" locale).
CurrencyFormat LocaleCurrency(const QLocale& locale = QLocale::system());

// Reads a number typed in the locale's format; a point is also accepted as the
// decimal separator, since designers paste figures from other programs.
bool ParseNumber(const QString& text, double* value, const QLocale& locale = QLocale());

} // namespace lumivar

#pragma once
// Numbers and money as the user's locale writes them. Every number shown on screen
// or paper goes through these, so the decimal separator and the currency follow the
// locale in one place.

#include <QLocale>
#include <QString>

namespace lumivar {

// Fixed-point with the given decimals and the locale's decimal separator, without
// group separators (tables and drawings read better without them).
QString FormatFixed(double value, int decimals, const QLocale& locale = QLocale());

// The locale's currency format (symbol, its position, group separators) with the
// given decimals, as the preferences "DecimaisPrecosC"/"DecimaisPrecosL" ask; the
// value is first rounded to four decimals.
QString FormatMoney(double value, int decimals, const QLocale& locale = QLocale());

// Reads a number typed in the locale's format; a point is also accepted as the
// decimal separator, since designers paste figures from other programs.
bool ParseNumber(const QString& text, double* value, const QLocale& locale = QLocale());

} // namespace lumivar

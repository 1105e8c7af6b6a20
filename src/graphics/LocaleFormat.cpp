#include "graphics/LocaleFormat.h"

#include <algorithm>
#include <cmath>

namespace lumivar {

QString FormatFixed(double value, int decimals, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    decimals = std::clamp(decimals, 0, 12);
    // A rounded negative zero ("-0,0") says nothing the reader can use.
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) == 0.0)
        value = 0.0;
    return plain.toString(value, 'f', decimals);
}

QString FormatMoney(double value, int decimals, const QLocale& locale)
{
    decimals = std::clamp(decimals, 0, 12);
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) == 0.0)
        value = 0.0;
    return locale.toCurrencyString(value, locale.currencySymbol(), decimals);
}

bool ParseNumber(const QString& text, double* value, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double v = locale.toDouble(trimmed, &ok);
    if (!ok)
        v = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

} // namespace lumivar

#include "graphics/LocaleFormat.h"

#include "app/PreferencesStore.h"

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
    return FormatMoney(value, decimals, locale, MoneyCurrency());
}

QString FormatMoney(double value, int decimals, const QLocale& locale, const CurrencyFormat& currency)
{
    decimals = std::clamp(decimals, 0, 12);
    // Money is held to four decimals before it is shown: a sum that lands a hair below a
    // half cent through binary noise (2.3449999) rounds as the figure it stands for (2.345).
    if (std::isfinite(value) && std::fabs(value) < 1e14) {
        const double tenThousandths = std::round(value * 10000.0);
        if (decimals < 4) {
            const double step = std::pow(10.0, 4 - decimals);
            value = std::round(tenThousandths / step) / std::pow(10.0, decimals);
        } else {
            value = tenThousandths / 10000.0;
        }
    }
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) == 0.0)
        value = 0.0;
    QLocale grouped = locale;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString amount = grouped.toString(std::fabs(value), 'f', decimals);
    const QString sign = value < 0 ? locale.negativeSign() : QString();
    const QString symbol = QString::fromStdString(currency.Symbol);
    if (symbol.isEmpty())
        return sign + amount;
    // A money figure never breaks across lines between its amount and its symbol.
    const QChar space(0x00A0);
    if (currency.SymbolFirst)
        return sign + symbol + (symbol.size() == 1 ? QString() : QString(space)) + amount;
    return sign + amount + space + symbol;
}

CurrencyFormat MoneyCurrency()
{
    const std::optional<CurrencyFormat>& chosen = AppPreferences().Currency;
    return chosen ? *chosen : LocaleCurrency();
}

CurrencyFormat LocaleCurrency(const QLocale& locale)
{
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (symbol.isEmpty() || locale.language() == QLocale::C)
        return {"€", false};
    CurrencyFormat currency;
    currency.Symbol = symbol.toStdString();
    currency.SymbolFirst = locale.toCurrencyString(1.0).startsWith(symbol);
    return currency;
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

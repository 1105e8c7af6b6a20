// Numbers and money under a comma locale and a point locale.

#include "graphics/LocaleFormat.h"

#include <gtest/gtest.h>

namespace lumivar {
namespace {

const QLocale kPortugal(QLocale::Portuguese, QLocale::Portugal);
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);

TEST(LocaleFormatTest, FixedFollowsTheLocaleSeparatorWithoutGrouping)
{
    struct Case {
        double value;
        int decimals;
        QString pt;
        QString us;
    };
    const Case cases[] = {
        {1234.56, 1, "1234,6", "1234.6"},
        {0.05, 2, "0,05", "0.05"},
        {-0.04, 1, "0,0", "0.0"}, // no negative zero
        {465.0, 0, "465", "465"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals, kPortugal), c.pt) << c.value;
        EXPECT_EQ(FormatFixed(c.value, c.decimals, kUnitedStates), c.us) << c.value;
    }
}

TEST(LocaleFormatTest, MoneyIsTheLocalesDigitsWithTheChosenCurrency)
{
    const CurrencyFormat euroAfter{"€", false};
    const CurrencyFormat dollarBefore{"$", true};
    const CurrencyFormat francsBefore{"CHF", true};
    const CurrencyFormat none{"", false};
    const QString nbsp(QChar(0x00A0));
    struct Case {
        double value;
        int decimals;
        const QLocale& locale;
        const CurrencyFormat& currency;
        QString shown;
    };
    const Case cases[] = {
        {1234.5, 2, kUnitedStates, euroAfter, "1,234.50" + nbsp + "€"}, // the language does not change the currency
        {1234.5, 2, kUnitedStates, dollarBefore, "$1,234.50"},
        {1234.5, 2, kUnitedStates, francsBefore, "CHF" + nbsp + "1,234.50"},
        {-1234.5, 2, kUnitedStates, dollarBefore, "-$1,234.50"},
        {0.1234, 4, kUnitedStates, dollarBefore, "$0.1234"},
        {12.5, 2, kUnitedStates, none, "12.50"},
        // Rounded to four decimals first: just below a half cent counts as the half cent.
        {2.3449999, 2, kUnitedStates, dollarBefore, "$2.35"},
        {-0.001, 2, kUnitedStates, dollarBefore, "$0.00"}, // no negative zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMoney(c.value, c.decimals, c.locale, c.currency), c.shown) << c.value;
    const QString pt = FormatMoney(1234.5, 2, kPortugal, euroAfter);
    EXPECT_TRUE(pt.endsWith(QStringLiteral("234,50") + nbsp + "€")) << pt.toStdString();
}

TEST(LocaleFormatTest, LocaleCurrencyIsTheLocalesSymbolAndPlace)
{
    EXPECT_EQ(LocaleCurrency(kUnitedStates), (CurrencyFormat{"$", true}));
    EXPECT_EQ(LocaleCurrency(kPortugal), (CurrencyFormat{"€", false}));
    EXPECT_EQ(LocaleCurrency(QLocale::c()), (CurrencyFormat{"€", false})); // a system without one
}

TEST(LocaleFormatTest, ParseAcceptsTheLocaleAndAPoint)
{
    double v = 0;
    EXPECT_TRUE(ParseNumber("1,5", &v, kPortugal));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_TRUE(ParseNumber(" 2.25 ", &v, kPortugal));
    EXPECT_DOUBLE_EQ(v, 2.25);
    EXPECT_FALSE(ParseNumber("abc", &v, kPortugal));
    EXPECT_FALSE(ParseNumber("inf", &v, kUnitedStates));
}

} // namespace
} // namespace lumivar

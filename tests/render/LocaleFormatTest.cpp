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

TEST(LocaleFormatTest, MoneyUsesTheCurrencyFormatAndDecimals)
{
    const QString pt = FormatMoney(1234.5, 2, kPortugal);
    EXPECT_TRUE(pt.contains(QStringLiteral("234,50"))) << pt.toStdString();
    EXPECT_TRUE(pt.contains(QStringLiteral("€"))) << pt.toStdString();
    EXPECT_EQ(FormatMoney(1234.5, 2, kUnitedStates), QStringLiteral("$1,234.50"));
    EXPECT_EQ(FormatMoney(0.1234, 4, kUnitedStates), QStringLiteral("$0.1234"));
    // Rounded to four decimals first: just below a half cent counts as the half cent.
    EXPECT_EQ(FormatMoney(2.3449999, 2, kUnitedStates), QStringLiteral("$2.35"));
    EXPECT_EQ(FormatMoney(-2.3449999, 2, kUnitedStates), FormatMoney(-2.345, 2, kUnitedStates));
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

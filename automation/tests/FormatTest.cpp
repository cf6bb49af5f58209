/*
 * Checks the text made from numbers, currency amounts and dates. FormatNumber follows a pattern
 * and rounds the shortest decimal form of a double, halves away from zero, whereas ToText chooses
 * its own digits and may switch to an exponent. Neither may depend on the C locale, which one test
 * changes for its duration and then puts back.
 */
#include <automation/Format.h>

#include <gtest/gtest.h>

#include <clocale>

using automation::Currency;
using automation::FormatNumber;
using automation::ToText;

namespace {

struct FormatCase
{
    // Used as the test's name, so it must be unique and hold no blanks or punctuation.
    const char *name;
    double value;
    const char16_t *pattern;
    const char16_t *expected;
};

class FormatNumberCases : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatNumberCases, RoundsTheShortestDecimalFormHalvesAwayFromZero)
{
    const auto &c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
}

// 2.675 is stored slightly below the half, yet must give 2.68 because its shortest text is what
// gets rounded. 0.12499999999999999 has a text of its own below the half and gives 0.12. A
// negative number that rounds to zero loses its sign, and -1e20 is written out in full without an
// exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberCases,
    ::testing::Values(
        FormatCase{"half", 0.125, u"0.00", u"0.13"}, FormatCase{"negativeHalf", -0.125, u"0.00", u"-0.13"},
        FormatCase{"noExactBinary", 2.675, u"0.00", u"2.68"},
        FormatCase{"thirds", 100.0 / 180.0, u"0.00", u"0.56"}, FormatCase{"padded", 2.0, u"0.00", u"2.00"},
        FormatCase{"oneDecimal", 51.34019174590991, u"0.0", u"51.3"},
        FormatCase{"oneDecimalHalf", 0.05, u"0.0", u"0.1"}, FormatCase{"carry", 9.995, u"0.00", u"10.00"},
        FormatCase{"negativeToZero", -0.001, u"0.00", u"0.00"}, FormatCase{"whole", 2.5, u"0", u"3"},
        FormatCase{"tiny", 1e-300, u"0.00", u"0.00"},
        FormatCase{"large", 123456789.125, u"0.00", u"123456789.13"},
        FormatCase{"grouping", 1234567.5, u"#,##0.0", u"1,234,567.5"},
        FormatCase{"literalSuffix", 51.3, u"0.0°", u"51.3°"},
        FormatCase{"unset", -999.0, u"0.00", u"-999.00"},
        FormatCase{"negativeNoExactBinary", -2.675, u"0.00", u"-2.68"},
        FormatCase{"negativeOneDecimalHalf", -0.05, u"0.0", u"-0.1"},
        FormatCase{"justBelowHalf", 0.12499999999999999, u"0.00", u"0.12"},
        FormatCase{"hugeNegative", -1e20, u"0.00", u"-100000000000000000000.00"}),
    [](const auto &info) { return std::string(info.param.name); });

// The amounts have at most four decimals, so the half in 0.125 is exact, and it goes away from
// zero as it does for doubles.
TEST(Format, CurrencyUsesItsExactDigits)
{
    EXPECT_EQ(FormatNumber(Currency::Parse(u"0.125"), u"0.00"), u"0.13");
    EXPECT_EQ(FormatNumber(Currency::Parse(u"-0.125"), u"0.00"), u"-0.13");
    EXPECT_EQ(FormatNumber(Currency::Parse(u"0.9"), u"0.0"), u"0.9");
    EXPECT_EQ(FormatNumber(Currency(1), u"0.0"), u"1.0");
}

TEST(Format, DoesNotFollowTheLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    // A locale whose decimal point is a comma, when the machine has one.
    bool commaLocale = false;
    // The || stops at the first locale that can be set, so that one stays active for the checks
    // below.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"})
        commaLocale = commaLocale || std::setlocale(LC_NUMERIC, name) != nullptr;
    if (!commaLocale)
        std::setlocale(LC_NUMERIC, "C.UTF-8");
    // These checks run even when no comma locale was found; they then show the plain results
    // alone.
    EXPECT_EQ(FormatNumber(0.125, u"0.00"), u"0.13");
    EXPECT_EQ(FormatNumber(-1234567.25, u"#,##0.0"), u"-1,234,567.3");
    EXPECT_EQ(ToText(0.8), u"0.8");
    EXPECT_EQ(ToText(-1.5e-7), u"-0.00000015");
    EXPECT_EQ(ToText(1.5e20), u"1.5E+20");
    // The locale belongs to the whole process, so leaving it changed would reach the tests that
    // run afterwards.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Format, PlainDecimalText)
{
    EXPECT_EQ(ToText(2.0), u"2");
    EXPECT_EQ(ToText(0.80), u"0.8");
    // The sum is 0.30000000000000004 as a double; ToText keeps 15 significant digits, which leaves
    // 0.3.
    EXPECT_EQ(ToText(0.1 + 0.2), u"0.3");
    EXPECT_EQ(ToText(1.0 / 3.0), u"0.333333333333333");
    EXPECT_EQ(ToText(-999.0), u"-999");
    // Fifteen digits still appear in full, whereas 1e16 below takes an exponent.
    EXPECT_EQ(ToText(123456789012345.0), u"123456789012345");
    EXPECT_EQ(ToText(1e16), u"1E+16");
    EXPECT_EQ(ToText(0.0005), u"0.0005");
    EXPECT_EQ(ToText(Currency::Parse(u"0.80")), u"0.8");
}

TEST(Format, DateAndTimeAsAJapaneseSystemShowsThem)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so the 7 below is August.
    t.tm_year = 2004 - 1900;
    t.tm_mon = 7;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 3;
    t.tm_sec = 27;
    EXPECT_EQ(automation::FormatDateTime(t), u"2004/08/05 14:03:27");
    // The hour is written without a leading zero, unlike the month, the day and the minutes.
    t.tm_hour = 4;
    EXPECT_EQ(automation::FormatDateTime(t), u"2004/08/05 4:03:27");
}

} // namespace

/*
 * Checks that Currency behaves as a 64-bit count of ten-thousandths: conversion from double and
 * text, arithmetic, range errors and output. Most expectations compare Raw(), so that a wrong last
 * digit cannot hide behind formatting. Errors are compared by number through ErrorNumberOf, and
 * tables of named cases feed the two parameterised suites.
 */
#include <automation/Currency.h>
#include <automation/Error.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <limits>

using automation::Currency;
namespace errors = automation::errors;
using testsupport::ErrorNumberOf;

namespace {

struct DoubleCase
{
    // Becomes part of the test's name, so it must be unique in its table and made of letters,
    // digits or underscores.
    const char *name;
    double value;
    // The expected count of ten-thousandths: 2.0 is 20000.
    std::int64_t raw;
};

class CurrencyFromDouble : public ::testing::TestWithParam<DoubleCase>
{
};

TEST_P(CurrencyFromDouble, RoundsToFourDecimalsHalvesToEven)
{
    EXPECT_EQ(Currency::FromDouble(GetParam().value).Raw(), GetParam().raw);
}

// 0.00125 is 12.5 units and goes to 12, while 0.00375 is 37.5 units and goes to 38; both land on
// the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyFromDouble,
    ::testing::Values(DoubleCase{"whole", 2.0, 20000}, DoubleCase{"unset", -999.0, -9990000},
                      DoubleCase{"thirds", 0.56 * 100 / 3, 186667}, DoubleCase{"halfDownToEven", 0.00125, 12},
                      DoubleCase{"halfUpToEven", 0.00375, 38}, DoubleCase{"negativeHalf", -0.00125, -12},
                      DoubleCase{"tiny", 1e-9, 0}, DoubleCase{"large", 1e14, 1000000000000000000}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Currency, FromDoubleOutsideTheRangeOverflows)
{
    // 922337203685477.6 lies just past the largest value, which ends in .5807. Infinities and NaN
    // must give the same overflow as numbers that are too large.
    for (double v : {1e15, -1e15, 922337203685477.6, 1e300, -std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(ErrorNumberOf([v] { Currency::FromDouble(v); }), errors::Overflow) << v;
}

TEST(Currency, ArithmeticIsExactAndChecked)
{
    EXPECT_EQ((Currency::FromRaw(1) + Currency::FromRaw(2)).Raw(), 3);
    EXPECT_EQ((Currency(3) - Currency(5)), Currency(-2));
    // 0.0001 × 0.5 = 0.00005 → halves to even gives 0; 0.0003 × 0.5 → 0.0002.
    EXPECT_EQ((Currency::FromRaw(1) * Currency::FromRaw(5000)).Raw(), 0);
    EXPECT_EQ((Currency::FromRaw(3) * Currency::FromRaw(5000)).Raw(), 2);
    // In raw units this is 5600 * 1000000 / 10000 = 560000, exactly 56, with no trace of the
    // binary error of 0.56.
    EXPECT_EQ((Currency::Parse(u"0.56") * Currency(100)), Currency(56));
    EXPECT_EQ(ErrorNumberOf([] { Currency::Max() + Currency::FromRaw(1); }), errors::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { Currency::Min() - Currency::FromRaw(1); }), errors::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { Currency::Max() * Currency(2); }), errors::Overflow);
    // The smallest raw value has no positive counterpart in 64 bits, so negating it must be
    // refused.
    EXPECT_EQ(ErrorNumberOf([] { -Currency::Min(); }), errors::Overflow);
}

TEST(Currency, ProductsAtTheEdgesOfTheRange)
{
    // The exact product needs 128 bits; the smallest value times one stays, times minus one overflows.
    EXPECT_EQ(Currency::Min() * Currency(1), Currency::Min());
    // Fits, because the negated maximum is still one unit above the minimum.
    EXPECT_EQ(Currency::Max() * Currency(-1), Currency::FromRaw(-INT64_MAX));
    // The raw product is divided by 10000 after multiplying by 5000, which halves an even number
    // and needs no rounding.
    EXPECT_EQ(Currency::Min() * Currency::Parse(u"0.5"), Currency::FromRaw(INT64_MIN / 2));
    EXPECT_EQ(ErrorNumberOf([] { Currency::Min() * Currency(-1); }), errors::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { Currency::Min() * Currency::Min(); }), errors::Overflow);
    // Negative halves go to the even neighbour too: -0.00005 → 0, -0.00015 → -0.0002.
    EXPECT_EQ((Currency::FromRaw(-1) * Currency::FromRaw(5000)).Raw(), 0);
    EXPECT_EQ((Currency::FromRaw(-3) * Currency::FromRaw(5000)).Raw(), -2);
}

// The sum must be checked before it is stored: a caller that catches the error still has the old
// amount.
TEST(Currency, FailedCompoundAssignmentLeavesTheValue)
{
    Currency c = Currency::Max();
    EXPECT_THROW(c += Currency(1), automation::Error);
    EXPECT_EQ(c, Currency::Max());
}

struct ParseCase
{
    const char *name;
    const char16_t *text;
    std::int64_t raw;
};

class CurrencyParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CurrencyParse, ReadsDecimalText)
{
    EXPECT_EQ(Currency::Parse(GetParam().text).Raw(), GetParam().raw);
}

// "0.00015" is 1.5 units and goes to the even 2, while "0.000051" is 0.51 units and goes up to 1,
// so digits behind the fifth decimal count. Full-width digits and thousands separators are read,
// and both ends of the range parse exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyParse,
    ::testing::Values(ParseCase{"plain", u"0.56", 5600}, ParseCase{"negative", u"-0.13", -1300},
                      ParseCase{"blanks", u"  12 ", 120000}, ParseCase{"exponent", u"1.5e2", 1500000},
                      ParseCase{"fifthDecimalHalfEven", u"0.00005", 0},
                      ParseCase{"fifthDecimalUp", u"0.00015", 2},
                      ParseCase{"fifthDecimalAboveHalf", u"0.000051", 1},
                      ParseCase{"fullWidth", u"－１２．５", -125000},
                      ParseCase{"thousands", u"1,000", 10000000}, ParseCase{"zero", u"-0.00", 0},
                      ParseCase{"max", u"922337203685477.5807", INT64_MAX},
                      ParseCase{"min", u"-922337203685477.5808", INT64_MIN}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Currency, ParseRefusesNonNumbersAndOverflows)
{
    // Empty and blank text is refused and not read as zero. A blank may surround the number but
    // not follow its sign.
    for (const char16_t *text : {u"", u"  ", u"abc", u"1.2.3", u"12a", u"-", u"e5", u"1e", u"- 5"})
        EXPECT_EQ(ErrorNumberOf([text] { Currency::Parse(text); }), errors::TypeMismatch);
    // The first text is one unit past the maximum, although the same digits with a minus sign are
    // the minimum. Text with the form of a number is an overflow however large it is, not a type
    // mismatch.
    for (const char16_t *text :
         {u"922337203685477.5808", u"1e20", u"99999999999999999999999", u"1e400", u"-1e400"})
        EXPECT_EQ(ErrorNumberOf([text] { Currency::Parse(text); }), errors::Overflow);
}

TEST(Currency, TextHasNoTrailingZeros)
{
    EXPECT_EQ(Currency(2).ToString(), u"2");
    EXPECT_EQ(Currency::Parse(u"0.80").ToString(), u"0.8");
    EXPECT_EQ(Currency::FromRaw(186667).ToString(), u"18.6667");
    EXPECT_EQ(Currency(-999).ToString(), u"-999");
    // The whole part is zero here, so the sign has to come from the full value.
    EXPECT_EQ(Currency::FromRaw(-5).ToString(), u"-0.0005");
    // Text output must cope with the one value whose magnitude does not fit in a signed 64-bit
    // integer.
    EXPECT_EQ(Currency::Min().ToString(), u"-922337203685477.5808");
}

} // namespace

/*
 * Pins down how a Variant converts, calculates and prints, and which error number each refused
 * operation raises. Failures are checked by running the expression in a lambda and comparing the
 * number that ErrorNumberOf returns. The conversion rules carry over to the operators: text
 * operands are parsed, Empty counts as zero, and True as minus one.
 */
#include <automation/Error.h>
#include <automation/Variant.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <limits>

using automation::Currency;
using automation::Variant;
namespace errors = automation::errors;
using testsupport::ErrorNumberOf;

namespace {

TEST(Variant, ConvertsNumericTextAndRefusesOtherText)
{
    EXPECT_EQ(Variant(u"5").ToCurrency(), Currency(5));
    EXPECT_DOUBLE_EQ(Variant(u" 2.5 ").ToDouble(), 2.5);
    EXPECT_EQ(Variant(u"2.5").ToInteger(), 2); // halves to even
    // Together with 2.5 giving 2, this rules out both truncation (3 here) and rounding halves up
    // (3 there).
    EXPECT_EQ(Variant(u"3.5").ToInteger(), 4);
    EXPECT_EQ(ErrorNumberOf([] { Variant(u"abc").ToDouble(); }), errors::TypeMismatch);
    EXPECT_EQ(ErrorNumberOf([] { Variant(u"abc").ToCurrency(); }), errors::TypeMismatch);
    // 40000 is above 32767, the largest 16-bit value, so the conversion raises instead of
    // wrapping.
    EXPECT_EQ(ErrorNumberOf([] { Variant(std::int32_t{40000}).ToInteger(); }), errors::Overflow);
}

TEST(Variant, NullIsAnInvalidUseAndEmptyCountsAsZero)
{
    EXPECT_EQ(ErrorNumberOf([] { Variant::Null().ToCurrency(); }), errors::InvalidUseOfNull);
    EXPECT_EQ(ErrorNumberOf([] { Variant::Null().ToString(); }), errors::InvalidUseOfNull);
    EXPECT_EQ(Variant().ToCurrency(), Currency(0));
    EXPECT_EQ(Variant().ToString(), u"");
}

TEST(Variant, DivisionGivesDoubleAndChecksTheDivisor)
{
    const Variant q = Variant(Currency(56)) / Variant(Currency(3));
    EXPECT_EQ(q.VarType(), Variant::Type::Double);
    // 56 / 3 is 18.66666..., and Currency keeps four decimals, so the raw count of ten-thousandths
    // is 186667.
    EXPECT_EQ(q.ToCurrency(), Currency::FromRaw(186667));
    EXPECT_EQ((Variant(Currency(56)) / Variant(u"4")).ToDouble(), 14.0);
    EXPECT_EQ(ErrorNumberOf([] { Variant(Currency(1)) / Variant(Currency(0)); }), errors::DivisionByZero);
    // An Empty divisor converts to zero and so raises the same error as an explicit zero.
    EXPECT_EQ(ErrorNumberOf([] { Variant(Currency(1)) / Variant(); }), errors::DivisionByZero);
    EXPECT_EQ(ErrorNumberOf([] { Variant(Currency(1)) / Variant(u"x"); }), errors::TypeMismatch);
    // Null propagates; the conversion of the result is what fails.
    EXPECT_TRUE((Variant(Currency(1)) / Variant::Null()).IsNull());
    EXPECT_EQ(ErrorNumberOf([] { (Variant(Currency(1)) / Variant::Null()).ToCurrency(); }),
              errors::InvalidUseOfNull);
}

TEST(Variant, ArithmeticTakesTheMorePreciseType)
{
    EXPECT_EQ(Variant(std::int16_t{2}) + Variant(std::int16_t{3}), Variant(std::int16_t{5}));
    // 60000 does not fit in 16 bits, so the expected sum is a 32-bit value and not an Overflow.
    EXPECT_EQ(Variant(std::int16_t{30000}) + Variant(std::int16_t{30000}), Variant(std::int32_t{60000}));
    EXPECT_EQ(Variant(Currency(2)) * Variant(std::int16_t{3}), Variant(Currency(6)));
    EXPECT_EQ((Variant(Currency(2)) * Variant(0.5)).VarType(), Variant::Type::Double);
    // Two texts are joined, but a text and a number are added: "2" + 3 gives 5.0.
    EXPECT_EQ(Variant(u"ab") + Variant(u"cd"), Variant(u"abcd"));
    EXPECT_EQ(Variant(u"2") + Variant(std::int16_t{3}), Variant(5.0));
    EXPECT_TRUE((Variant::Null() + Variant(1.0)).IsNull());
    // Unlike the 16-bit sum above, a Currency sum beyond its maximum is not widened.
    EXPECT_EQ(ErrorNumberOf([] { Variant(Currency::Max()) + Variant(Currency(1)); }), errors::Overflow);
}

TEST(Variant, TrueCountsAsMinusOne)
{
    EXPECT_EQ(Variant(true).ToInteger(), -1);
    EXPECT_EQ(Variant(true).ToLong(), -1);
    EXPECT_EQ(Variant(true).ToCurrency(), Currency(-1));
    EXPECT_EQ(Variant(true) + Variant(true), Variant(std::int16_t{-2}));
    EXPECT_EQ(Variant(false).ToDouble(), 0.0);
}

TEST(Variant, IntegerConversionRoundsAndChecksSixteenBits)
{
    // Rounding comes before the range check. The half goes to the even -32768, which still fits,
    // while 32767.5 goes to 32768, which does not.
    EXPECT_EQ(Variant(-32768.5).ToInteger(), -32768);
    EXPECT_EQ(ErrorNumberOf([] { Variant(32767.5).ToInteger(); }), errors::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { Variant(Currency::Parse(u"32767.5")).ToInteger(); }), errors::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { Variant(u"40000").ToInteger(); }), errors::Overflow);
    // NaN compares false with both limits, so a plain below-or-above test would let it through.
    EXPECT_EQ(ErrorNumberOf([] { Variant(std::numeric_limits<double>::quiet_NaN()).ToInteger(); }),
              errors::Overflow);
}

TEST(Variant, BooleanTextIgnoresCase)
{
    EXPECT_TRUE(Variant(u"true").ToBoolean());
    EXPECT_TRUE(Variant(u"TRUE").ToBoolean());
    EXPECT_FALSE(Variant(u"false").ToBoolean());
    EXPECT_FALSE(Variant(u"False").ToBoolean());
    EXPECT_EQ(ErrorNumberOf([] { Variant(u"yes").ToBoolean(); }), errors::TypeMismatch);
}

TEST(Variant, TextOutOfTheDoubleRangeIsNotNumeric)
{
    EXPECT_TRUE(Variant(u"1e308").IsNumeric());
    EXPECT_FALSE(Variant(u"1e400").IsNumeric());
    EXPECT_FALSE(Variant(u"-1e400").IsNumeric());
    // IsNumeric refuses this text, yet the conversion reports Overflow and not TypeMismatch,
    // because it is a well-formed number that is too large.
    EXPECT_EQ(ErrorNumberOf([] { Variant(u"1e400").ToDouble(); }), errors::Overflow);
}

TEST(Variant, TextOfValues)
{
    EXPECT_EQ(Variant(2.0).ToString(), u"2");
    // 0.8 has no exact binary form; the text must be the short decimal, without the digits of the
    // stored approximation.
    EXPECT_EQ(Variant(0.8).ToString(), u"0.8");
    EXPECT_EQ(Variant(Currency::Parse(u"18.6667")).ToString(), u"18.6667");
    EXPECT_EQ(Variant(true).ToString(), u"True");
    EXPECT_EQ(Variant(std::int16_t{-999}).ToString(), u"-999");
}

} // namespace

/*
 * Checks that RoundToPlaces gives the same Currency as formatting the double with that many
 * decimals and reading the text back. Tables pin down halves, their closest neighbours and very
 * large values, with the expected result as text. Two further tests compare the function with the
 * formatting route over pseudo-random doubles, where ExpectAgreement runs both routes through
 * OutcomeOf, so that an error on one side must be matched by the same error on the other.
 */
#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Format.h>
#include <automation/Text.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

using automation::Currency;
using automation::RoundToPlaces;
using automation::ShortestText;
namespace errors = automation::errors;
using testsupport::ErrorNumberOf;

namespace {

struct PlaceCase
{
    const char *name;
    double value;
    // Decimals to keep, from 0 to 4, the range that RoundToPlaces accepts.
    int places;
    const char16_t *expected;
};

// GoogleTest finds this by the argument's namespace and prints the case by name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PlaceCase &c, std::ostream *out)
{
    *out << c.name;
}

class RoundToPlacesCases : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(RoundToPlacesCases, GivesTheFormattedTextReadBack)
{
    // Comparing amounts and not texts means that "1.00" and "1" are the same expected value.
    const auto &c = GetParam();
    EXPECT_EQ(RoundToPlaces(c.value, c.places), Currency::Parse(c.expected)) << ShortestText(c.value);
}

// std::nextafter gives the adjacent double in the direction of its second argument, so no double
// lies between these values and the half they surround.
const double Below2675 = std::nextafter(2.675, 0.0); // 2.6749999999999994
const double Above2675 = std::nextafter(2.675, 3.0); // 2.6750000000000003
const double Below0125 = std::nextafter(0.125, 0.0); // 0.12499999999999999
const double Above0125 = std::nextafter(0.125, 1.0); // 0.12500000000000003
const double BelowHalf = std::nextafter(0.5, 0.0);   // 0.49999999999999994
// At this size adjacent doubles are 2^-12 apart, about 0.00024.
const double TwoToThe40 = 1099511627776.0;
// At this size adjacent doubles are 2^-9 apart, about 0.002, which is coarser than a third
// decimal.
const double TwoToThe43 = 8796093022208.0;

// Halves go away from zero here. At four places 0.00005 gives 0.0001, although Currency::Parse
// turns the same number into 0 by rounding to even, so handing the double's text straight to Parse
// would not do.
INSTANTIATE_TEST_SUITE_P(
    HalfCents, RoundToPlacesCases,
    ::testing::Values(
        // Halves that are exact in binary.
        PlaceCase{"exactHalf", 0.125, 2, u"0.13"}, PlaceCase{"exactNegativeHalf", -0.125, 2, u"-0.13"},
        PlaceCase{"exactThreeEighths", 0.375, 2, u"0.38"}, PlaceCase{"exactWholeHalf", 2.5, 0, u"3"},
        PlaceCase{"exactNegativeWholeHalf", -2.5, 0, u"-3"}, PlaceCase{"exactQuarter", 0.25, 1, u"0.3"},
        // Halves whose double lies below the half but whose shortest text is the half.
        PlaceCase{"belowInBinary", 2.675, 2, u"2.68"},
        PlaceCase{"negativeBelowInBinary", -2.675, 2, u"-2.68"},
        PlaceCase{"oneAndAHalfCent", 1.005, 2, u"1.01"}, PlaceCase{"carryIntoTheWhole", 0.995, 2, u"1.00"},
        PlaceCase{"carryIntoTens", 9.995, 2, u"10.00"}, PlaceCase{"oneDecimal", 0.05, 1, u"0.1"},
        PlaceCase{"negativeOneDecimal", -0.05, 1, u"-0.1"}, PlaceCase{"threeDecimals", 1.0005, 3, u"1.001"},
        PlaceCase{"fourDecimals", 0.00015, 4, u"0.0002"},
        PlaceCase{"fourDecimalsTiny", 0.00005, 4, u"0.0001"},
        PlaceCase{"fourDecimalsOverOne", 1.00005, 4, u"1.0001"}),
    [](const auto &info) { return std::string(info.param.name); });

// 0.49999999999999994 must give 0: adding 0.5 in double arithmetic already yields 1, so the usual
// floor(x + 0.5) would fail on it. Negative numbers that vanish compare equal to plain zero,
// because a Currency has no negative zero.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RoundToPlacesCases,
    ::testing::Values(
        // The doubles next to a half have texts of their own, on its either side.
        PlaceCase{"justBelowTextHalf", Below2675, 2, u"2.67"},
        PlaceCase{"justAboveTextHalf", Above2675, 2, u"2.68"},
        PlaceCase{"negativeJustBelowTextHalf", -Below2675, 2, u"-2.67"},
        PlaceCase{"justBelowExactHalf", Below0125, 2, u"0.12"},
        PlaceCase{"justAboveExactHalf", Above0125, 2, u"0.13"},
        PlaceCase{"justBelowWholeHalf", BelowHalf, 0, u"0"}, PlaceCase{"cent", 0.01, 2, u"0.01"},
        PlaceCase{"underHalfACent", 0.0049, 2, u"0.00"}, PlaceCase{"halfACent", 0.005, 2, u"0.01"},
        PlaceCase{"negativeToZero", -0.001, 2, u"0.00"}, PlaceCase{"zero", 0.0, 2, u"0"},
        PlaceCase{"negativeZero", -0.0, 2, u"0"}, PlaceCase{"tiny", 1e-300, 4, u"0"},
        PlaceCase{"subnormal", std::numeric_limits<double>::denorm_min(), 0, u"0"},
        PlaceCase{"thirds", 100.0 / 180.0, 2, u"0.56"}, PlaceCase{"unset", -999.0, 2, u"-999"}),
    [](const auto &info) { return std::string(info.param.name); });

// 922337203685477.5 is the last half below the end of the range, since the next double,
// 922337203685477.625, is past it. In the last case the fourth decimal carries through all the
// nines into the whole part: 68719476735.99997 becomes 68719476736.
INSTANTIATE_TEST_SUITE_P(HugeValues, RoundToPlacesCases,
                         ::testing::Values(
                             // Doubles 2^-12 apart, still decided from the binary value.
                             PlaceCase{"exactHalfPastTwoToThe40", TwoToThe40 + 0.125, 2, u"1099511627776.13"},
                             PlaceCase{"textHalfNearTwoToThe40", 1000000000000.005, 2, u"1000000000000.01"},
                             // Doubles 2^-9 apart: more than one three-decimal text reads back as each.
                             PlaceCase{"twoToThe43", TwoToThe43, 2, u"8796093022208"},
                             PlaceCase{"pastTwoToThe43", TwoToThe43 + 0.005859375, 2, u"8796093022208.01"},
                             PlaceCase{"wholeHalfBelowTwoToThe49", 562949953421311.5, 0, u"562949953421312"},
                             PlaceCase{"wholeHalfPastTwoToThe49", 562949953421312.5, 0, u"562949953421313"},
                             PlaceCase{"largestHalfInRange", 922337203685477.5, 2, u"922337203685477.5"},
                             PlaceCase{"smallestHalfInRange", -922337203685477.5, 2, u"-922337203685477.5"},
                             PlaceCase{"largeFourDecimals", 68719476735.99997, 4, u"68719476736"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RoundToPlaces, OutsideTheCurrencyRangeOverflows)
{
    // The double nearest to the largest currency value is 922337203685477.625,
    // written 922337203685477.6: past the largest value at two places.
    for (const double value : {922337203685477.5807, -922337203685477.75, 1e20, -1e300})
        EXPECT_EQ(ErrorNumberOf([value] { RoundToPlaces(value, 2); }), errors::Overflow) << value;
}

// Infinity and NaN are type mismatches here, unlike in Currency::FromDouble, which reports an
// overflow for them.
TEST(RoundToPlaces, NonNumbersAndOtherPlacesAreRefused)
{
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double value : {infinity, -infinity, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(ErrorNumberOf([value] { RoundToPlaces(value, 2); }), errors::TypeMismatch) << value;
    // 1.5 is a plain value well within range, so the refusal can come from the number of places
    // alone.
    for (const int places : {-1, 5})
        EXPECT_EQ(ErrorNumberOf([places] { RoundToPlaces(1.5, places); }), errors::InvalidProcedureCall)
            << places;
}

/// The value as text, or the number of the error computing it raises.
template <class Rounding> std::string OutcomeOf(Rounding &&rounding)
{
    // An error becomes text as well, so the caller can compare two outcomes with one equality,
    // whichever way each of them ended. A number's text cannot be mistaken for one that starts
    // with "error".
    try {
        return automation::ToUtf8(rounding().ToString());
    } catch (const automation::Error &error) {
        return "error " + std::to_string(error.Number());
    }
}

/// RoundToPlaces beside the reference: the formatted text with `places`
/// decimals, read back.
void ExpectAgreement(double value, int places)
{
    // Indexed by the number of places, so callers must keep within 0 to 4.
    static const char16_t *const patterns[] = {u"0", u"0.0", u"0.00", u"0.000", u"0.0000"};
    // FormatNumber does all the rounding on the reference side: its text has at most four
    // decimals, which Parse reads without rounding again. A failed ASSERT leaves this function but
    // not the test, hence the ASSERT_NO_FATAL_FAILURE around the calls.
    ASSERT_EQ(OutcomeOf([&] { return RoundToPlaces(value, places); }),
              OutcomeOf([&] { return Currency::Parse(automation::FormatNumber(value, patterns[places])); }))
        << ShortestText(value) << " to " << places << " places";
}

/// A fixed pseudo-random sequence, so that a failure can be repeated.
class Sequence
{
public:
    std::uint64_t Next()
    {
        // Unsigned arithmetic wraps modulo 2^64, which is the modulus of this generator.
        m_state = m_state * 6364136223846793005u + 1442695040888963407u;
        // Drops the low bits, which repeat after short periods in a generator of this kind, and
        // leaves 53.
        return m_state >> 11;
    }

private:
    // A fixed start, so each test that makes its own Sequence gets the same numbers whichever
    // tests ran before it.
    std::uint64_t m_state = 0x9E3779B97F4A7C15u;
};

TEST(RoundToPlaces, AgreesWithTheTextAtAndAroundEveryKindOfHalf)
{
    // For whole numbers of units of every magnitude up to 2^50, the double
    // nearest to the half-way number and its neighbours two steps either side.
    Sequence random;
    int checked = 0;
    for (int places = 0; places <= 4; ++places) {
        const double twiceUnit = 2 * std::pow(10.0, places);
        for (int i = 0; i < 10000; ++i) {
            // Drawing the bit count first gives small numbers of units the same share as large
            // ones; a plain draw would hardly ever produce a small one.
            const int bits = static_cast<int>(random.Next() % 50);
            // With a bit count of 0 the mask is 0 and units is 0, so the half tested is the one
            // next to zero.
            const auto units = static_cast<double>(random.Next() & ((std::uint64_t{1} << bits) - 1));
            // Numerator and denominator are whole numbers that a double holds exactly, so the
            // single division gives the double nearest to the half. At two places 267 units give
            // 535 / 200 = 2.675.
            double value = (2 * units + 1) / twiceUnit;
            if (random.Next() % 2)
                value = -value;
            for (int step = 0; step < 2; ++step)
                value = std::nextafter(value, 0.0);
            // Begins two steps on the zero side of the half and moves outwards over five doubles,
            // the third being the nearest to the half itself. Twice the value has the same sign
            // and lies farther from zero, which makes it a direction that works for negative
            // values too; the value is not zero here, as the smallest half is 0.00005.
            for (int step = 0; step < 5; ++step, value = std::nextafter(value, 2 * value)) {
                ASSERT_NO_FATAL_FAILURE(ExpectAgreement(value, places));
                ++checked;
            }
        }
    }
    // Five numbers of places, 10000 halves and five doubles around each make 250000 comparisons;
    // the count shows that no loop ended early.
    EXPECT_EQ(checked, 5 * 10000 * 5);
}

TEST(RoundToPlaces, AgreesWithTheTextOnDoublesOfEveryMagnitude)
{
    // Random bits of doubles from 2^-24 to 2^53, both signs, the largest
    // outside the currency range.
    Sequence random;
    for (int i = 0; i < 100000; ++i) {
        // 1023 is the bias of the exponent field of a double, so the field runs from 999 for 2^-24
        // to 1075 for 2^52. Drawing the exponent by itself spreads the values evenly over the
        // magnitudes.
        const std::uint64_t exponent = 1023 - 24 + random.Next() % 77;
        const std::uint64_t bits = (random.Next() & 0x800FFFFFFFFFFFFFu) | exponent << 52;
        // For values past the currency range both routes have to raise the same error number,
        // which OutcomeOf turns into comparable text.
        ASSERT_NO_FATAL_FAILURE(
            ExpectAgreement(std::bit_cast<double>(bits), static_cast<int>(random.Next() % 5)));
    }
}

} // namespace

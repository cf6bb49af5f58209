/*
 * Checks the arithmetic of a combination row and of the table that adds rows up, to the last
 * decimal and including the class an error names as its source. Rows are built from decimal text
 * through Row, Fill and RowOf, so expected values can be written as exact decimals. The row tests
 * come first, the parameterized ones driven by value tables, and the totals build on them: a total
 * is a sum of row results, and one unset row, marked by -999, makes the totals unset, TotalA
 * excepted.
 */
#include "TerracoreTesting.h"

#include <terracore/CombinationCalcTable.h>
#include <terracore/CombinationElement.h>

#include <automation/Format.h>
#include <automation/Variant.h>

#include <memory>
#include <string>
#include <vector>

using automation::Currency;
using automation::Variant;
namespace errors = automation::errors;
using automation::UnsetCurrency;
using terracore::CombinationCalcTable;
using terracore::CombinationElement;
using terracore::testing::ExpectError;
using terracore::testing::Money;

namespace {

/// The seven factors of a row as text; "-999" leaves a factor unset.
struct Factors
{
    std::u16string a, b, c, d, e, f, g;
};

const Factors Sample{u"100", u"0.5", u"1", u"1", u"0.8", u"500", u"0.9"};

// Overwrites all seven factors of an existing row, so a test can also change a row that a table
// already holds.
void Fill(CombinationElement &row, const Factors &factors)
{
    row.SetA(Money(factors.a));
    row.SetB(Money(factors.b));
    row.SetC(Money(factors.c));
    row.SetD(Money(factors.d));
    row.SetE(Money(factors.e));
    row.SetF(Money(factors.f));
    row.SetG(Money(factors.g));
}

std::shared_ptr<CombinationElement> Row(const Factors &factors)
{
    auto row = std::make_shared<CombinationElement>();
    Fill(*row, factors);
    return row;
}

/// A row whose GetWm2 is `a` exactly (every divisor factor 1).
std::shared_ptr<CombinationElement> RowOf(std::u16string a)
{
    return Row({std::move(a), u"1", u"1", u"1", u"1", u"1", u"1"});
}

// Both expected results are decimal text, with -999 for an unset result.
struct Wm2Case
{
    const char *name;
    Factors factors;
    const char16_t *wm2;
    const char16_t *withoutDepth;
};

class Wm2Test : public ::testing::TestWithParam<Wm2Case>
{
};

TEST_P(Wm2Test, RoundsTheQuotientToTwoDecimals)
{
    const auto &c = GetParam();
    const auto row = Row(c.factors);
    EXPECT_EQ(row->GetWm2(), Money(c.wm2));
    // This result arrives as a Variant, so its type is checked too: the same number held as a
    // Double would fail.
    const Variant withoutDepth = row->GetWm2WithoutDepth();
    EXPECT_EQ(withoutDepth.VarType(), Variant::Type::Currency);
    EXPECT_EQ(withoutDepth.ToCurrency(), Money(c.withoutDepth));
}

// For Sample the divisor is 1 × 0.5 × 1 × 0.8 × 500 × 0.9 = 180, and 100 ÷ 180 = 0.5556 gives
// 0.56; without B it is 360, and 0.2778 gives 0.28. A zero or unset divisor factor yields -999
// instead of a division error, and B does so for the first result only. A may be zero, since it is
// the numerator.
const Wm2Case Wm2Cases[] = {
    {"Sample", Sample, u"0.56", u"0.28"},
    {"BZeroOnlyAffectsWm2", {u"100", u"0", u"1", u"1", u"0.8", u"500", u"0.9"}, u"-999", u"0.28"},
    {"BUnsetOnlyAffectsWm2", {u"100", u"-999", u"1", u"1", u"0.8", u"500", u"0.9"}, u"-999", u"0.28"},
    {"AZeroGivesZero", {u"0", u"0.5", u"1", u"1", u"0.8", u"500", u"0.9"}, u"0", u"0"},
    {"AUnset", {u"-999", u"0.5", u"1", u"1", u"0.8", u"500", u"0.9"}, u"-999", u"-999"},
    {"CZero", {u"100", u"0.5", u"0", u"1", u"0.8", u"500", u"0.9"}, u"-999", u"-999"},
    {"CUnset", {u"100", u"0.5", u"-999", u"1", u"0.8", u"500", u"0.9"}, u"-999", u"-999"},
    {"DZero", {u"100", u"0.5", u"1", u"0", u"0.8", u"500", u"0.9"}, u"-999", u"-999"},
    {"DUnset", {u"100", u"0.5", u"1", u"-999", u"0.8", u"500", u"0.9"}, u"-999", u"-999"},
    {"EZero", {u"100", u"0.5", u"1", u"1", u"0", u"500", u"0.9"}, u"-999", u"-999"},
    {"EUnset", {u"100", u"0.5", u"1", u"1", u"-999", u"500", u"0.9"}, u"-999", u"-999"},
    {"FZero", {u"100", u"0.5", u"1", u"1", u"0.8", u"0", u"0.9"}, u"-999", u"-999"},
    {"FUnset", {u"100", u"0.5", u"1", u"1", u"0.8", u"-999", u"0.9"}, u"-999", u"-999"},
    {"GZero", {u"100", u"0.5", u"1", u"1", u"0.8", u"500", u"0"}, u"-999", u"-999"},
    {"GUnset", {u"100", u"0.5", u"1", u"1", u"0.8", u"500", u"-999"}, u"-999", u"-999"},
    {"PositiveHalfAwayFromZero", {u"0.125", u"1", u"1", u"1", u"1", u"1", u"1"}, u"0.13", u"0.13"},
    {"NegativeHalfAwayFromZero", {u"-0.125", u"1", u"1", u"1", u"1", u"1", u"1"}, u"-0.13", u"-0.13"},
    {"HalfOfTheShortestDecimalForm", {u"2.675", u"1", u"1", u"1", u"1", u"1", u"1"}, u"2.68", u"2.68"},
    {"BelowHalfRoundsDown", {u"0.1249", u"1", u"1", u"1", u"1", u"1", u"1"}, u"0.12", u"0.12"},
    {"HalfOfTheShortestFormNegative", {u"-2.675", u"1", u"1", u"1", u"1", u"1", u"1"}, u"-2.68", u"-2.68"},
    {"HalfCentBelowInBinary", {u"1.005", u"1", u"1", u"1", u"1", u"1", u"1"}, u"1.01", u"1.01"},
    {"HalfCentCarriesIntoTheWhole", {u"9.995", u"1", u"1", u"1", u"1", u"1", u"1"}, u"10", u"10"},
    {"HalfCentFromTheDivision", {u"1", u"8", u"1", u"1", u"1", u"1", u"1"}, u"0.13", u"1"},
    {"HalfCentFromAHalvedProduct", {u"4.69", u"2", u"1", u"1", u"1", u"1", u"1"}, u"2.35", u"4.69"},
    // 10^12 + 0.005 is held 0.0000048828125 above the half. The doubles near
    // 9 × 10^14 are 0.125 apart: A is held as 900000000000000.125, which is
    // written 900000000000000.1, and that is what rounds.
    {"HugeHalfCent",
     {u"1000000000000.005", u"1", u"1", u"1", u"1", u"1", u"1"},
     u"1000000000000.01",
     u"1000000000000.01"},
    {"HugeQuotientRoundsItsShortestForm",
     {u"900000000000000.125", u"1", u"1", u"1", u"1", u"1", u"1"},
     u"900000000000000.1",
     u"900000000000000.1"},
    {"OneThird", {u"1", u"3", u"1", u"1", u"1", u"1", u"1"}, u"0.33", u"1"},
    {"TwoThirds", {u"2", u"1", u"3", u"1", u"1", u"1", u"1"}, u"0.67", u"0.67"},
    {"NegativeFactorsAllowed", {u"1", u"1", u"-2", u"1", u"1", u"1", u"1"}, u"-0.5", u"-0.5"},
    {"NegativeAOtherThanUnset", {u"-998", u"1", u"1", u"1", u"1", u"1", u"1"}, u"-998", u"-998"},
    {"SmallFactorsBigQuotient", {u"1", u"0.0001", u"0.0001", u"1", u"1", u"1", u"1"}, u"100000000", u"10000"},
    // The product is formed C × B × D × E × F × G from the left in double
    // precision: then 13.446 ÷ 19.92 is the double written 0.675, while grouping
    // from the right or dividing A by one factor after the other gives
    // 0.6749999999999999 and so 0.67; likewise 0.025, not 0.024999999999999998,
    // without B.
    {"ProductFromTheLeft", {u"13.446", u"8", u"5", u"6.64", u"1", u"0.1", u"0.75"}, u"0.68", u"5.4"},
    {"ProductWithoutBFromTheLeft",
     {u"148.4028", u"1", u"4.2", u"7.5", u"7.5", u"8.32", u"3.02"},
     u"0.03",
     u"0.03"},
};

// GoogleTest builds test names from `name`, so each must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Factors, Wm2Test, ::testing::ValuesIn(Wm2Cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The thickness 5 is valid, so the unset result of GetWm3 comes from the row alone.
TEST(CombinationElementTest, NewRowGivesUnsetEverywhere)
{
    const CombinationElement row;
    EXPECT_EQ(row.GetWm2(), UnsetCurrency);
    EXPECT_EQ(row.GetWm2WithoutDepth(), Variant(UnsetCurrency));
    EXPECT_EQ(row.GetWm3(Variant(std::int16_t{5})), UnsetCurrency);
}

TEST(CombinationElementTest, GerminatingDepthHasNoInfluence)
{
    const auto row = Row(Sample);
    // Zero and -999 are among the depths because either would turn the results into -999 if the
    // depth were one of the divisor factors.
    for (const char16_t *depth : {u"0", u"7.5", u"-999"}) {
        row->SetGerminatingDepth(Money(depth));
        EXPECT_EQ(row->GetWm2(), Money(u"0.56"));
        EXPECT_EQ(row->GetWm2WithoutDepth().ToCurrency(), Money(u"0.28"));
        EXPECT_EQ(row->GetWm3(Variant(std::int16_t{5})), Money(u"11.2"));
    }
}

/// The two-decimal result as the "0.00" text of the quotient read back.
Currency TextRounded(const CombinationElement &row)
{
    // The order C, B, D, E, F, G from the left has to match the row's own. Another grouping can
    // end in a neighbouring double and so in another cent, as the ProductFromTheLeft case shows.
    const double product = row.C().ToDouble() * row.B().ToDouble() * row.D().ToDouble() * row.E().ToDouble() *
                           row.F().ToDouble() * row.G().ToDouble();
    return Currency::Parse(automation::FormatNumber(row.A().ToDouble() / product, u"0.00"));
}

TEST(CombinationElementTest, RoundingAgreesWithTheFormattedTextEverywhere)
{
    // Pseudo-random factors (a fixed sequence) and quotients on and next to
    // halves of a cent: 0.xx5 in four-decimal A over small divisors.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    // Steps a linear congruential sequence, whose unsigned arithmetic wraps by definition, and
    // returns a number from 0 to `below` − 1; `below` must be positive. The lowest 17 bits are
    // shifted out because the low bits of such a sequence repeat after short periods.
    const auto next = [&state](std::int64_t below) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::int64_t>((state >> 17) % static_cast<std::uint64_t>(below));
    };
    CombinationElement row;
    int checked = 0;
    for (int i = 0; i < 60000; ++i) {
        // One raw unit is 0.0001. A is drawn either from 0 to 9 999 999.9999 or from −1000 to
        // 999.9999, so small and negative numerators are covered as well as large ones.
        row.SetA(Currency::FromRaw(next(2) ? next(100000000000) : next(20000000) - 10000000));
        // The added 1 keeps each divisor factor above zero, where the row would return -999 and
        // leave no quotient to compare. B, for example, runs from 0.0001 to 2.
        row.SetB(Currency::FromRaw(1 + next(20000)));
        row.SetC(Currency::FromRaw(1 + next(30000)));
        row.SetD(Currency::FromRaw(1 + next(15000)));
        row.SetE(Currency::FromRaw(1 + next(10000)));
        row.SetF(Currency::FromRaw(1 + next(next(2) ? 100000 : 100000000)));
        row.SetG(Currency::FromRaw(1 + next(10000)));
        // Stops at the first mismatch, since one wrong rounding rule would otherwise report
        // thousands of rows.
        ASSERT_EQ(row.GetWm2(), TextRounded(row)) << "A raw " << row.A().Raw();
        ++checked;
    }
    for (const char16_t *divisor : {u"1", u"2", u"4", u"8", u"0.5", u"0.25", u"3", u"7", u"1.6"}) {
        CombinationElement halves;
        // Gives the other five divisor factors a fixed value, so that C alone changes the divisor
        // from one round to the next.
        for (auto set : {&CombinationElement::SetB, &CombinationElement::SetD, &CombinationElement::SetE,
                         &CombinationElement::SetF, &CombinationElement::SetG})
            (halves.*set)(Currency{1});
        halves.SetC(Money(divisor));
        // A runs from −0.3 to 0.3 in steps of 0.0001. Over the divisor 1, raw 50 is 0.005, exactly
        // half a cent, and raw 49 and 51 lie on either side of it.
        for (std::int64_t raw = -3000; raw <= 3000; ++raw) {
            halves.SetA(Currency::FromRaw(raw));
            ASSERT_EQ(halves.GetWm2(), TextRounded(halves))
                << "A raw " << raw << " ÷ " << automation::ToUtf8(divisor);
            ++checked;
        }
    }
    // The first loop counts 60 000 rows and the second 9 × 6001 = 54 009, so the count passes 60
    // 000 only when both have run.
    EXPECT_GT(checked, 60000);
}

TEST(CombinationElementTest, QuotientOutsideTheCurrencyRangeOverflows)
{
    // The largest A is held as the double 922337203685477.625, written
    // 922337203685477.6: past the range at two decimals.
    for (const char16_t *a : {u"900000000000000", u"922337203685477.5807"}) {
        // 9 × 10^14 ÷ 0.0001 ÷ 0.0001 is 9 × 10^22, and still 9 × 10^18 without B; the largest
        // Currency is about 9.2 × 10^14.
        const auto row = Row({a, u"0.0001", u"0.0001", u"1", u"1", u"1", u"1"});
        ExpectError([&] { row->GetWm2(); }, errors::Overflow, u"CombinationElement");
        ExpectError([&] { row->GetWm2WithoutDepth(); }, errors::Overflow, u"CombinationElement");
    }
    // With a divisor of 1 the division adds nothing, and rounding A is enough to leave the range.
    const auto largest = Row({u"922337203685477.5807", u"1", u"1", u"1", u"1", u"1", u"1"});
    ExpectError([&] { largest->GetWm2(); }, errors::Overflow, u"CombinationElement");
}

// `error` is read only when `expected` is null; the rows that succeed carry 0 there.
struct Wm3Case
{
    const char *name;
    Variant thickness;
    const char16_t *expected; // nullptr: the call fails with `error`
    std::int32_t error;
};

class Wm3Test : public ::testing::TestWithParam<Wm3Case>
{
};

TEST_P(Wm3Test, DividesTheRoundedWm2ByTheThickness)
{
    const auto &c = GetParam();
    const auto row = Row(Sample); // GetWm2() = 0.56
    if (c.expected)
        EXPECT_EQ(row->GetWm3(c.thickness), Money(c.expected));
    else
        ExpectError([&] { row->GetWm3(c.thickness); }, c.error, u"CombinationElement");
}

// Thicknesses that fail on a filled row, such as 0, Null and plain text, must give -999 here. The
// row therefore has to be found unset before the thickness is converted or divided by.
TEST_P(Wm3Test, UnsetRowGivesUnsetWhateverTheThickness)
{
    const CombinationElement row;
    EXPECT_EQ(row.GetWm3(GetParam().thickness), UnsetCurrency);
}

// Each result is 56 ÷ thickness, kept to four decimals. Numeric text is converted like a number
// and Empty counts as 0, hence the division by zero, while Null and other text fail in the
// conversion with errors of their own.
const Wm3Case Wm3Cases[] = {
    {"Integer5", Variant(std::int16_t{5}), u"11.2", 0},
    {"Long3FourDecimals", Variant(std::int32_t{3}), u"18.6667", 0},
    {"Currency2point5", Variant(Money(u"2.5")), u"22.4", 0},
    {"Double3", Variant(3.0), u"18.6667", 0},
    {"NumericText", Variant(u"5"), u"11.2", 0},
    {"Negative", Variant(std::int16_t{-7}), u"-8", 0},
    {"Zero", Variant(std::int16_t{0}), nullptr, errors::DivisionByZero},
    {"Empty", Variant(), nullptr, errors::DivisionByZero},
    {"Null", Variant::Null(), nullptr, errors::InvalidUseOfNull},
    {"Text", Variant(u"abc"), nullptr, errors::TypeMismatch},
};

INSTANTIATE_TEST_SUITE_P(Thickness, Wm3Test, ::testing::ValuesIn(Wm3Cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The rule differs from GetWm2, which takes halves away from zero: there 0.125 becomes 0.13, while
// here 0.03125 goes down to the even 0.0312.
TEST(CombinationElementTest, Wm3RoundsHalvesToEven)
{
    // 0.01 × 100 ÷ 16 = 0.0625 → 0.0625; 0.01 × 100 ÷ 32 = 0.03125 → 0.0312 (half to even).
    const auto row = RowOf(u"0.01");
    EXPECT_EQ(row->GetWm3(Variant(std::int16_t{16})), Money(u"0.0625"));
    EXPECT_EQ(row->GetWm3(Variant(std::int16_t{32})), Money(u"0.0312"));
}

// 922 337 203 685 477 fits, but times 100 it is about 9.2 × 10^16, past the largest Currency.
TEST(CombinationElementTest, Wm3OverflowsWhenTheProductLeavesTheRange)
{
    const auto row = RowOf(u"922337203685477");
    ExpectError([&] { row->GetWm3(Variant(std::int16_t{5})); }, errors::Overflow, u"CombinationElement");
}

TEST(CombinationElementTest, Wm3OverflowsWhenTheQuotientLeavesTheRange)
{
    // 900 000 000 000 × 100 still fits; ÷ 0.001 does not.
    const auto row = RowOf(u"900000000000");
    EXPECT_EQ(row->GetWm3(Variant(std::int16_t{1})), Money(u"90000000000000"));
    // 9 × 10^13 ÷ 0.001 = 9 × 10^16. The check above with thickness 1 shows that the product is
    // not what overflows.
    ExpectError([&] { row->GetWm3(Variant(0.001)); }, errors::Overflow, u"CombinationElement");
}

// The twelve are the plant's identifier, two types, name and germinating depth plus the seven
// factors. A value added to the class needs a line here and in Copy.
TEST(CombinationElementTest, CopyWritesAllTwelveValuesAndLeavesTheSource)
{
    const auto source = Row(Sample);
    source->SetPlantID(12);
    source->SetSavingType(terracore::SavingType::Books);
    source->SetUsedType(terracore::UsedType::Supplement);
    source->SetPlantName(u"ヨモギ");
    source->SetGerminatingDepth(Money(u"0.3"));
    const auto target = std::make_shared<CombinationElement>();
    source->Copy(target);
    EXPECT_EQ(target->PlantID(), 12);
    EXPECT_EQ(target->SavingType(), terracore::SavingType::Books);
    EXPECT_EQ(target->UsedType(), terracore::UsedType::Supplement);
    EXPECT_EQ(target->PlantName(), u"ヨモギ");
    EXPECT_EQ(target->GerminatingDepth(), Money(u"0.3"));
    const Currency expected[] = {Money(u"100"), Money(u"0.5"), Money(u"1"),  Money(u"1"),
                                 Money(u"0.8"), Money(u"500"), Money(u"0.9")};
    const Currency copied[] = {target->A(), target->B(), target->C(), target->D(),
                               target->E(), target->F(), target->G()};
    // Both arrays run from A to G, so the index in the message tells which factor is wrong: 0 is A
    // and 6 is G.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(copied[i], expected[i]) << "factor " << i;
    // Changing the target afterwards must not reach back into the source.
    target->SetA(Money(u"1"));
    EXPECT_EQ(source->A(), Money(u"100"));
    ExpectError([&] { source->Copy(nullptr); }, errors::ObjectVariableNotSet, u"CombinationElement");
}

// ---- Totals ----

struct TotalsCase
{
    const char *name;
    std::vector<std::u16string> rowA; // rows whose GetWm2 is A; "-999" is an unset row
    const char16_t *totalWm2;
    const char16_t *totalWm3At5;
    const char16_t *totalA;
};

class TotalsTest : public ::testing::TestWithParam<TotalsCase>
{
};

TEST_P(TotalsTest, AddsTheRowsInOrder)
{
    const auto &c = GetParam();
    CombinationCalcTable table;
    for (const auto &a : c.rowA)
        table.Add(RowOf(a));
    EXPECT_EQ(table.TotalWm2(), Money(c.totalWm2));
    // B is 1 in the rows RowOf builds, so leaving it out changes nothing and one expected value
    // serves both totals.
    EXPECT_EQ(table.TotalWm2WithoutDepth(), Money(c.totalWm2));
    EXPECT_EQ(table.TotalWm3(Money(u"5")), Money(c.totalWm3At5));
    EXPECT_EQ(table.TotalA(), Money(c.totalA));
}

// In TwoRows the thickness 5 gives 1.25 × 100 ÷ 5 = 25 and 2.5 × 100 ÷ 5 = 50, together 75. In
// UnsetThirdRow the first three totals are unset, but TotalA still adds the marker as a number:
// 1.25 + 2.5 − 999 = −995.25.
const TotalsCase TotalsCases[] = {
    {"EmptyTable", {}, u"-999", u"-999", u"-999"},
    {"TwoRows", {u"1.25", u"2.5"}, u"3.75", u"75", u"3.75"},
    {"UnsetThirdRow", {u"1.25", u"2.5", u"-999"}, u"-999", u"-999", u"-995.25"},
    {"UnsetFirstRow", {u"-999", u"1"}, u"-999", u"-999", u"-998"},
    {"ZeroRowCounts", {u"0", u"0.5"}, u"0.5", u"10", u"0.5"},
    {"TotalIsNotRoundedAgain", {u"0.01", u"0.01", u"0.01"}, u"0.03", u"0.6", u"0.03"},
    {"ATotalOfThreeHundredAndUnset", {u"300", u"-999"}, u"-999", u"-999", u"-699"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TotalsTest, ::testing::ValuesIn(TotalsCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CombinationCalcTableTest, TotalAAddsUnsetFactorsAsTheyAre)
{
    CombinationCalcTable table;
    table.AddNew()->SetA(Money(u"300"));
    table.AddNew(); // A unset, other factors unset too
    // 300 + (−999) = −699; the other factors play no part in this sum.
    EXPECT_EQ(table.TotalA(), Money(u"-699"));
}

TEST(CombinationCalcTableTest, WithoutDepthTotalIgnoresB)
{
    CombinationCalcTable table;
    table.Add(Row(Sample));
    // B is zero here, which unsets the first total, while the second adds 0.28 for each row and
    // reaches 0.56.
    table.Add(Row({u"100", u"0", u"1", u"1", u"0.8", u"500", u"0.9"}));
    EXPECT_EQ(table.TotalWm2(), UnsetCurrency);
    EXPECT_EQ(table.TotalWm2WithoutDepth(), Money(u"0.56"));
}

TEST(CombinationCalcTableTest, StopsAtTheFirstUnsetRowWithoutEvaluatingLaterRows)
{
    // The row after the unset one would overflow if it were evaluated.
    CombinationCalcTable table;
    // The order of the three rows matters: the unset one has to stand before the overflowing one,
    // or the totals would raise instead of returning -999.
    table.Add(RowOf(u"1"));
    table.AddNew();
    table.Add(Row({u"900000000000000", u"0.0001", u"0.0001", u"1", u"1", u"1", u"1"}));
    EXPECT_EQ(table.TotalWm2(), UnsetCurrency);
    EXPECT_EQ(table.TotalWm2WithoutDepth(), UnsetCurrency);
    EXPECT_EQ(table.TotalWm3(Money(u"5")), UnsetCurrency);
}

TEST(CombinationCalcTableTest, TotalsAreRecomputedAtEveryRequest)
{
    CombinationCalcTable table;
    const auto row = table.AddNew();
    EXPECT_EQ(table.TotalWm2(), UnsetCurrency);
    // `row` is the object the table holds, so filling it changes what the table adds up. With A at
    // 200 the next total is 200 ÷ 180 = 1.11, which a stored total would miss.
    Fill(*row, Sample);
    EXPECT_EQ(table.TotalWm2(), Money(u"0.56"));
    row->SetA(Money(u"200"));
    EXPECT_EQ(table.TotalWm2(), Money(u"1.11"));
}

TEST(CombinationCalcTableTest, TotalWm3PassesTheThicknessOn)
{
    CombinationCalcTable table;
    table.Add(Row(Sample));
    table.Add(Row(Sample));
    // Each row is rounded before the addition: 56 ÷ 3 = 18.6667, twice that is 37.3334, and not
    // the 37.3333 of 112 ÷ 3.
    EXPECT_EQ(table.TotalWm3(Money(u"3")), Money(u"37.3334"));
    // The division fails inside the row, so the error names the row's class and not the table's.
    ExpectError([&] { table.TotalWm3(Money(u"0")); }, errors::DivisionByZero, u"CombinationElement");
}

// Each value fits on its own, but 5 × 10^14 twice is 10^15. The addition is the table's work, so
// the table is the source of the error.
TEST(CombinationCalcTableTest, SumOutsideTheRangeOverflows)
{
    CombinationCalcTable table;
    table.Add(RowOf(u"500000000000000"));
    table.Add(RowOf(u"500000000000000"));
    ExpectError([&] { table.TotalWm2(); }, errors::Overflow, u"CombinationCalcTable");
    ExpectError([&] { table.TotalWm2WithoutDepth(); }, errors::Overflow, u"CombinationCalcTable");
    ExpectError([&] { table.TotalA(); }, errors::Overflow, u"CombinationCalcTable");
}

TEST(CombinationCalcTableTest, Wm3SumOutsideTheRangeOverflows)
{
    // Each row's 500 000 000 000 000 per m³ fits; their sum does not.
    CombinationCalcTable table;
    table.Add(RowOf(u"5000000000000"));
    // Totalling one row first proves that 5 × 10^12 × 100 ÷ 1 is in range, which leaves the
    // addition as the cause of the later overflow.
    EXPECT_EQ(table.TotalWm3(Money(u"1")), Money(u"500000000000000"));
    table.Add(RowOf(u"5000000000000"));
    ExpectError([&] { table.TotalWm3(Money(u"1")); }, errors::Overflow, u"CombinationCalcTable");
}

// Add accepts the null pointer without complaint; the error appears when a total reaches that row,
// and it names the table.
TEST(CombinationCalcTableTest, MissingRowObjectIsReported)
{
    CombinationCalcTable table;
    table.Add(RowOf(u"1"));
    table.Add(nullptr);
    ExpectError([&] { table.TotalWm2(); }, errors::ObjectVariableNotSet, u"CombinationCalcTable");
    ExpectError([&] { table.TotalA(); }, errors::ObjectVariableNotSet, u"CombinationCalcTable");
}

TEST(CombinationCalcTableTest, MoreRowsThanASixteenBitCountCannotBeTotalled)
{
    CombinationCalcTable table;
    for (int i = 0; i < 32767; ++i)
        table.AddNew()->SetA(Money(u"1"));
    EXPECT_EQ(table.Count(), 32767);
    EXPECT_EQ(table.TotalA(), Money(u"32767"));
    // Row 32 768 is one more than a signed 16-bit count can express.
    table.AddNew();
    // The first row has unset divisor factors, so TotalWm2 could stop there with -999. Overflow is
    // expected all the same, which means the count is taken before any row is looked at.
    for (auto total : {&CombinationCalcTable::TotalA, &CombinationCalcTable::TotalWm2,
                       &CombinationCalcTable::TotalWm2WithoutDepth})
        ExpectError([&] { (table.*total)(); }, errors::Overflow, u"CombinationCalcTable");
    ExpectError([&] { table.TotalWm3(Money(u"5")); }, errors::Overflow, u"CombinationCalcTable");
}

} // namespace

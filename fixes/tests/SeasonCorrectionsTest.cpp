// The guideline correction for sowing outside the season, by works month,
// read without InitFixes: the table is there from the start.

#include <fixes/Fixes.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

namespace {

using automation::Currency;

// One month with the figures expected for it. The months are written out one by one, so the test
// does not repeat the row logic it checks.
struct MonthCase
{
    std::int16_t month;
    std::int64_t herbaceousRaw, woodyRaw; // in ten-thousandths
};

// herbaceous / woody: 3–6 1.0/1.0, 7–8 0.8/0.7, 9 1.0/0.5, 10–11 0.7/0.5, 12–2 0.9/0.8.
const MonthCase monthCases[] = {
    {1, 9000, 8000},   {2, 9000, 8000},   {3, 10000, 10000}, {4, 10000, 10000},
    {5, 10000, 10000}, {6, 10000, 10000}, {7, 8000, 7000},   {8, 8000, 7000},
    {9, 10000, 5000},  {10, 7000, 5000},  {11, 7000, 5000},  {12, 9000, 8000},
};

// Has no SetUp on purpose: the table must be readable without InitFixes.
class SeasonCorrectionTest : public ::testing::TestWithParam<MonthCase>
{
};

TEST_P(SeasonCorrectionTest, EveryMonthHasItsCorrectionForBothKindsOfPlant)
{
    // Proves that the lookup works on an unfilled module. It fails if another test in the same
    // process has called InitFixes.
    ASSERT_FALSE(fixes::IsFixesInitialized());
    const fixes::SeasonCorrectionRow *row = fixes::SeasonCorrectionOf(GetParam().month);
    // Stops the test here, because the row is dereferenced below.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->herbaceous, Currency::FromRaw(GetParam().herbaceousRaw));
    EXPECT_EQ(row->woody, Currency::FromRaw(GetParam().woodyRaw));
    EXPECT_TRUE(row->Covers(GetParam().month));
}

INSTANTIATE_TEST_SUITE_P(Months, SeasonCorrectionTest, ::testing::ValuesIn(monthCases),
                         [](const auto &info) { return "month_" + std::to_string(info.param.month); });

// SeasonCorrectionOf returns the first row that matches and would hide an overlap, so this test
// counts the rows that cover each month. Two rows for one month, or none, both fail.
TEST(SeasonCorrections, RowsRunThroughTheYearFromMarchEachMonthOnce)
{
    const auto rows = fixes::SeasonCorrections();
    ASSERT_EQ(rows.size(), 5u);
    const std::pair<std::int16_t, std::int16_t> months[] = {{3, 6}, {7, 8}, {9, 9}, {10, 11}, {12, 2}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].firstMonth, months[i].first) << i;
        EXPECT_EQ(rows[i].lastMonth, months[i].second) << i;
    }
    for (std::int16_t month = 1; month <= 12; ++month) {
        int covering = 0;
        for (const auto &row : rows)
            covering += row.Covers(month) ? 1 : 0;
        EXPECT_EQ(covering, 1) << month;
    }
}

// The months just outside 1 to 12 are tried, along with negative values such as -999.
TEST(SeasonCorrections, AMonthOutsideTheYearHasNone)
{
    for (const std::int16_t month : {0, 13, -999, -1})
        EXPECT_EQ(fixes::SeasonCorrectionOf(month), nullptr) << month;
}

} // namespace

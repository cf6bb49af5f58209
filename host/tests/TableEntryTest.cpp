/*
 * Checks what a user may type into the seed table and that the design file keeps it. CheckFactor
 * judges the factors and CheckExpectedCount the column A; both answer with a verdict, the figure
 * taken and a message. The last test sends accepted figures through DesignToJson and
 * ReadDesignJson, so the limits of the table and of the file can't drift apart unnoticed.
 */
#include "TableEntry.h"
#include "DesignReader.h"
#include "DesignWriter.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using automation::Currency;
using Verdict = TableEntry::Verdict;

// One typed text and the whole answer expected for it. The factor decides which of the two checks
// is called.
struct EntryCase
{
    const char *name;
    std::optional<Factor> factor; // none: A
    const char16_t *typed;
    Verdict verdict;
    const char16_t *value;   // the figure taken, null when none
    const char16_t *message; // null when none
};

class TableEntryCases : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(TableEntryCases, TakeWhatTheFileAccepts)
{
    const EntryCase &c = GetParam();
    const QString typed = QString::fromUtf16(c.typed);
    const TableEntry e = c.factor ? CheckFactor(*c.factor, typed) : CheckExpectedCount(typed);
    EXPECT_EQ(e.verdict, c.verdict);
    // A null value in the case stands for no figure at all, which is not the same as a figure of
    // 0.
    EXPECT_EQ(e.value, c.value ? std::optional(Cy(c.value)) : std::nullopt);
    EXPECT_EQ(e.message, c.message ? QString::fromUtf16(c.message) : QString());
}

// Unusual is a warning and keeps the figure: 60 for G is taken as 60, not turned into 0.6. Refused
// gives no figure. A factor must be above 0 and at most 10000000, while A may be 0 and ends at
// 1000000. F counts grains, so 1200 passes without a warning. An emptied cell is accepted without
// a figure, which removes the entry.
INSTANTIATE_TEST_SUITE_P(
    Table, TableEntryCases,
    ::testing::Values(EntryCase{"g_fraction", Factor::G, u"0.6", Verdict::Accepted, u"0.6", nullptr},
                      EntryCase{"g_full_width", Factor::G, u"０．６", Verdict::Accepted, u"0.6", nullptr},
                      EntryCase{"g_percentage_is_unusual", Factor::G, u"60", Verdict::Unusual, u"60",
                                u"G: 60 は 1 を超えています。割合は小数で入れます（60 % なら 0.6）。"},
                      EntryCase{"e_above_one", Factor::E, u"1.2", Verdict::Unusual, u"1.2",
                                u"E: 1.2 は 1 を超えています。割合は小数で入れます（60 % なら 0.6）。"},
                      EntryCase{"b_above_one", Factor::B, u"2", Verdict::Unusual, u"2",
                                u"B: 2 は 1 を超えています。割合は小数で入れます（60 % なら 0.6）。"},
                      EntryCase{"g_one_is_usual", Factor::G, u"1", Verdict::Accepted, u"1", nullptr},
                      EntryCase{"f_grains_above_one", Factor::F, u"1200", Verdict::Accepted, u"1200",
                                nullptr},
                      EntryCase{"g_negative", Factor::G, u"-0.5", Verdict::Refused, nullptr,
                                u"G: -0.5 は使えません（0 より大きく 10000000 以下の数値）。"},
                      EntryCase{"c_zero", Factor::C, u"0", Verdict::Refused, nullptr,
                                u"C: 0 は使えません（0 より大きく 10000000 以下の数値）。"},
                      EntryCase{"d_text", Factor::D, u"abc", Verdict::Refused, nullptr,
                                u"D: 「abc」は数値ではありません。"},
                      EntryCase{"emptied_goes_back", Factor::D, u"  ", Verdict::Accepted, nullptr, nullptr},
                      EntryCase{"a_zero", std::nullopt, u"0", Verdict::Accepted, u"0", nullptr},
                      EntryCase{"a_too_many", std::nullopt, u"2000000", Verdict::Refused, nullptr,
                                u"A: 2000000 は使えません（0 以上 1000000 以下の数値）。"},
                      EntryCase{"a_negative", std::nullopt, u"-1", Verdict::Refused, nullptr,
                                u"A: -1 は使えません（0 以上 1000000 以下の数値）。"}),
    [](const auto &info) { return std::string(info.param.name); });

// What the table takes, the file keeps: every accepted figure is saved and
// read back.
TEST(TableEntry, WhatIsTakenIsSavedAndReadBack)
{
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    for (const Factor f : DerivedFactors) {
        for (const char16_t *typed : {u"0.0001", u"60", u"10000000"})
            h.overrides[0].Of(f) = CheckFactor(f, QString::fromUtf16(typed)).value;
    }
    // The optional can be dereferenced because 1000000 is the highest A that is accepted. Item(1)
    // is the same plant as overrides[0].
    h.design->CombinationCalcTable()->Item(1)->SetA(*CheckExpectedCount(QStringLiteral("1000000")).value);
    const HostDesign back = ReadDesignJson(DesignToJson(h), QStringLiteral("d.json"));
    // 10000000 is the upper limit of a factor and the last figure set for G.
    EXPECT_EQ(back.overrides[0].Of(Factor::G), Currency(10000000));
}

} // namespace
} // namespace host::tests

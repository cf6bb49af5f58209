/*
 * Tests the panel that sets the seeding seasons of the plants beside the planned month of the
 * works and two fixed correction tables. The fixture supplies a sample design and property list; a
 * test changes a plant or the month, calls Show, and reads the grids and labels back. Plant n
 * stands in row n + 1 of the plant grid, below the heading. Further tests press the two advice
 * buttons and check that the panel is the same afterwards, and that an unknown book stops the call
 * before the plant grid is touched.
 */
#include "RefferenceDForm.h"

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include "AdviceTesting.h"

#include <advicewindow/TipcardForm.h>

#include <controls/FlatButton.h>
#include <controls/Units.h>

#include <terracore/PlantProperties.h>

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;
using controls::SpreadGrid;
using terracore::BookType;

// The panel is a member, so it exists before SetUp runs; the design and the list reach it only
// through Show.
class RefferenceDFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOnce();
        const auto plants = mixview::sample::SamplePlants();
        design = mixview::sample::MakeDesign(plants, BookType::Green);
        list = mixview::sample::MakePropertiesList(plants);
    }

    // The index is the number of the plant to highlight, counted from 1.
    void Show(std::int16_t index = 1) { panel.DispRefference(index, design, list); }
    SpreadGrid &Plants() { return Grid(panel, u"ElementASpread"_s); }
    QString Text(const char16_t *name) { return LabelText(panel, QString::fromUtf16(name)); }

    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> list;
    mixview::RefferenceDForm panel;
};

// Months of the two seeding periods of a plant and the text they must give. A month may be missing
// on its own.
struct SeasonCase
{
    const char *name;
    std::int16_t begin1, end1, begin2, end2;
    QString text;
};

// Stands for a month that has not been given.
constexpr std::int16_t kNone = -999;

// Each period gives "begin～end", or the single month it has, or nothing. The parts that are left
// are joined with a comma, and a dash appears only when both are empty. So an end of 5 with a
// second period of 9 to 11 gives "5, 9～11". Equal months are not merged: 12 to 12 stays "12～12".
const SeasonCase seasonCases[] = {
    {"both_periods", 3, 5, 9, 10, u"3～5, 9～10"_s},
    {"neither", kNone, kNone, kNone, kNone, u"-"_s},
    {"only_end_2", kNone, kNone, kNone, 10, u"10"_s},
    {"period_1_and_begin_2", 3, 5, 9, kNone, u"3～5, 9"_s},
    {"only_period_2", kNone, kNone, 9, 10, u"9～10"_s},
    {"only_period_1", 4, 6, kNone, kNone, u"4～6"_s},
    {"begin_1_and_end_2", 4, kNone, kNone, 10, u"4, 10"_s},
    {"end_1_alone", kNone, 7, kNone, kNone, u"7"_s},
    {"begin_2_alone", kNone, kNone, 9, kNone, u"9"_s},
    {"end_1_and_period_2", kNone, 5, 9, 11, u"5, 9～11"_s},
    {"one_month_periods", 12, 12, 1, 1, u"12～12, 1～1"_s},
};

class SeasonTest : public RefferenceDFormTest, public ::testing::WithParamInterface<SeasonCase>
{
};

TEST_P(SeasonTest, CombinesTheTwoPeriods)
{
    const SeasonCase &c = GetParam();
    // Changes the plant inside the list that Show passes on, so nothing has to be put back.
    auto plant = list->Item(2);
    plant->SetSeedingSeasonBegin1(c.begin1);
    plant->SetSeedingSeasonEnd1(c.end1);
    plant->SetSeedingSeasonBegin2(c.begin2);
    plant->SetSeedingSeasonEnd2(c.end2);
    Show();
    EXPECT_EQ(Plants().Text(2, 3), c.text);
    // The cell must stay text even when a single month such as "10" could be read as a number.
    EXPECT_EQ(Plants().Kind(2, 3), SpreadGrid::CellKind::Text);
}

INSTANTIATE_TEST_SUITE_P(Periods, SeasonTest, ::testing::ValuesIn(seasonCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RefferenceDFormTest, PlantTableAndWorksMonth)
{
    // Read before the first Show: this is the text the label has from its construction, not the
    // month of the design.
    EXPECT_EQ(Text(u"WorksMonthLabel"), u"8月"_s);
    design->SetSeedingMonth(12);
    Show(2);
    EXPECT_EQ(Text(u"WorksMonthLabel"), u"12月"_s);
    EXPECT_EQ(Text(u"WorksMonthCaptionLabel"), u"施工時期"_s);
    SpreadGrid &t = Plants();
    // An assertion rather than an expectation, because the lines below read rows up to 7. The
    // count is one heading and six sample plants.
    ASSERT_EQ(t.MaxRows(), 1 + 6);
    EXPECT_EQ(t.Text(1, 1), u"植物名"_s);
    EXPECT_EQ(t.Text(2, 1), u"播種適期（月）"_s);
    EXPECT_EQ(t.Text(1, 2), u"ヤマハギ"_s);
    EXPECT_EQ(t.Text(2, 2), u"3～5, 9～10"_s);
    EXPECT_EQ(t.Text(2, 3), u"3～6"_s);
    EXPECT_EQ(t.Text(2, 7), u"-"_s);
    // Show(2) highlights row 3, the row of plant 2; the row of plant 1 stays white.
    EXPECT_EQ(t.BackColor(2, 3), QColor(208, 224, 255));
    EXPECT_EQ(t.BackColor(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(Text(u"SelectedBookNameLabel"), u"のり面保護工施工管理技術テキスト"_s);
    EXPECT_EQ(Text(u"UserPlantLabel"), u"および ユーザー登録植物"_s);
}

// The month of the works uses the same marker for "not given" as the seasons, and must not appear
// as -999 with the month sign.
TEST_F(RefferenceDFormTest, AnUnsetWorksMonthShowsADash)
{
    design->SetSeedingMonth(-999);
    Show();
    EXPECT_EQ(Text(u"WorksMonthLabel"), u"-"_s);
}

// The month of the works changes only its label. The correction tables must not follow it, so
// their content is compared in full after each of three months.
TEST_F(RefferenceDFormTest, CorrectionTablesAreFixedWhateverTheMonth)
{
    const QString range[2][3] = {{u"区分"_s, u"草本植物"_s, u"木本植物"_s},
                                 {u"補正率"_s, u"0.9 ～ 0.7"_s, u"0.7 ～ 0.5"_s}};
    const QString months[6][3] = {
        {u"施工時期"_s, u"草本植物"_s, u"木本植物"_s},
        {u"3～6月"_s, u"1.0"_s, u"1.0"_s},
        {u"7～8月"_s, u"0.8"_s, u"0.7"_s},
        {u"9月"_s, u"1.0"_s, u"0.5"_s},
        {u"10～11月"_s, u"0.7"_s, u"0.5"_s},
        {u"12～2月"_s, u"0.9"_s, u"0.8"_s},
    };
    const QColor grey(231, 231, 231), white(255, 255, 255);
    for (std::int16_t month : {1, 8, 12}) {
        design->SetSeedingMonth(month);
        Show();
        SpreadGrid &r = Grid(panel, u"vaSpread1"_s);
        SpreadGrid &m = Grid(panel, u"CorrectionSpread"_s);
        ASSERT_EQ(r.MaxRows(), 2);
        ASSERT_EQ(m.MaxRows(), 6);
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 3; ++col) {
                // The grid counts columns and rows from 1 and takes the column first, while the
                // expected array counts from 0 and takes the row first.
                EXPECT_EQ(r.Text(col, row), range[row - 1][col - 1]);
                // The heading row and the first column are grey, the values white.
                EXPECT_EQ(r.BackColor(col, row), row == 1 || col == 1 ? grey : white);
            }
        for (int row = 1; row <= 6; ++row)
            for (int col = 1; col <= 3; ++col) {
                EXPECT_EQ(m.Text(col, row), months[row - 1][col - 1]);
                EXPECT_EQ(m.BackColor(col, row), row == 1 || col == 1 ? grey : white);
            }
        // Both tables fit their design size.
        EXPECT_FALSE(r.verticalScrollBar()->maximum() > 0);
        // A maximum of 0 means there is nothing to scroll to, so the rows fit into the height of
        // the grid.
        EXPECT_FALSE(m.verticalScrollBar()->maximum() > 0);
    }
    EXPECT_EQ(Text(u"RangeSourceLabel(0)"), u"道路土工 のり面工・斜面安定工指針"_s);
    EXPECT_EQ(Text(u"RangeSourceLabel(1)"), u"新・斜面崩壊防止工事の設計と実例"_s);
    EXPECT_EQ(Text(u"CorrectionSourceLabel"), u"のり面保護工施工管理技術テキスト"_s);
}

TEST_F(RefferenceDFormTest, PointButtonsStandWhereDesignedAndGetTheirToolTip)
{
    Show();
    // Positions are in twips, 1440 to the inch, so 1800 is 1.25 inches from the left edge.
    for (const auto &[name, place] : {std::pair{u"TipcardButton", QPoint(1800, 1500)},
                                      std::pair{u"TipcardButton2", QPoint(9570, 1020)}}) {
        auto &button = Child<controls::FlatButton>(panel, QString::fromUtf16(name));
        EXPECT_EQ(button.Caption(), u"Point"_s);
        EXPECT_EQ(controls::GeometryTwips(&button).topLeft(), place);
        EXPECT_EQ(button.ToolTipText(), u"ワンポイントアドバイスを表示します。"_s);
    }
}

// A button by its object name and the number of the advice it must open.
struct AdviceCase
{
    const char *name;
    const char16_t *button;
    int advice;
};

class AdviceButtonTest : public RefferenceDFormTest, public ::testing::WithParamInterface<AdviceCase>
{
};

// The texts are read before the click and compared afterwards, so the test holds for whatever
// plant 2 contains. Show(2) comes first so that there is a highlighted row to lose.
TEST_P(AdviceButtonTest, OpensItsAdviceModallyAndReturnsToThePanelUnchanged)
{
    Show(2);
    panel.show();
    const QString monthBefore = Text(u"WorksMonthLabel");
    const QString seasonBefore = Plants().Text(2, 3);
    const advicewindow::testing::OpenedAdvice opened = advicewindow::testing::ClickAndReadAdvice(
        Child<controls::FlatButton>(panel, QString::fromUtf16(GetParam().button)));
    EXPECT_TRUE(opened.modal);
    EXPECT_EQ(opened.number, GetParam().advice);
    // The window was released, and the panel shows what it showed before.
    EXPECT_EQ(panel.findChild<advicewindow::TipcardForm *>(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Text(u"WorksMonthLabel"), monthBefore);
    EXPECT_EQ(Plants().Text(2, 3), seasonBefore);
    // Row 3 belongs to plant 2, so the highlight must have outlasted the advice window.
    EXPECT_EQ(Plants().BackColor(1, 3), QColor(208, 224, 255));
}

INSTANTIATE_TEST_SUITE_P(Buttons, AdviceButtonTest,
                         ::testing::Values(AdviceCase{"point_1", u"TipcardButton", 12},
                                           AdviceCase{"point_2", u"TipcardButton2", 13}),
                         [](const auto &info) { return std::string(info.param.name); });

// Book 9 has no title in the panel's table. Plant 1 loses its first begin month before the second
// call, so a refilled grid would read "5, 9～10"; the old text proves that the lookup failed before
// any cell was written. The caption keeps the old title as well.
TEST_F(RefferenceDFormTest, BookOutsideTheTableFailsBeforeTheTable)
{
    Show();
    design->SetBookType(static_cast<BookType>(9));
    list->Item(1)->SetSeedingSeasonBegin1(-999);
    EXPECT_EQ(ErrorNumberOf([&] { Show(); }), automation::errors::SubscriptOutOfRange);
    EXPECT_EQ(Plants().Text(2, 2), u"3～5, 9～10"_s);
    EXPECT_EQ(Text(u"SelectedBookNameLabel"), u"のり面保護工施工管理技術テキスト"_s);
}

} // namespace

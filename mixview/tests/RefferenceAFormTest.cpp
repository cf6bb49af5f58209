/*
 * Drives an A panel through DispRefference and reads its grids and labels back by object name. The
 * fixture owns one design and one list, and Show changes the design before it calls the panel, so
 * a test that calls it twice sees what the first call left behind. The parameterised cases check
 * the two forms of the composition table, each on a new panel and after the other form. The
 * failure tests fix the order of the panel's work: index check, captions, plant table and ranges,
 * target cell, and last the highlight.
 */
#include "RefferenceAForm.h"

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <controls/Units.h>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;
using controls::SpreadGrid;
using terracore::BookType;
using terracore::TargetType;

class RefferenceAFormTest : public ::testing::Test
{
protected:
    // Design and list are built from the same plants, so one index means the same plant in both.
    void SetUp() override
    {
        InitOnce();
        plants = mixview::sample::SamplePlants();
        design = mixview::sample::MakeDesign(plants);
        list = mixview::sample::MakePropertiesList(plants);
    }

    // The settings are written to the shared design before the panel is called, so they stay in
    // place even when the call ends in an error.
    void Show(BookType book, TargetType target, bool natural, std::int16_t index = 1)
    {
        design->SetBookType(book);
        design->SetTargetType(target);
        design->SetIsNaturalSuccession(natural);
        panel.DispRefference(index, design, list);
    }

    SpreadGrid &Composition() { return Grid(panel, u"CompositionSpread"_s); }
    SpreadGrid &Plants() { return Grid(panel, u"ElementASpread"_s); }
    // Returned as a plain widget because the tests need its position, not its text.
    QWidget &Caption0() { return Child(panel, u"SelectedBookNameLabel(0)"_s); }

    std::vector<mixview::sample::Plant> plants;
    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> list;
    mixview::RefferenceAForm panel;
};

// The form of the composition table for one design.
struct ModeCase
{
    const char *name;
    BookType book;
    TargetType target;
    bool natural;
    int rows; // 4 in woody mode, 3 in grass mode
    // Expected text of the target cell, which starts in row 2 and spans the rows below the
    // heading.
    QString targetCell;
    QString row2, row3, row4; // column 3
    bool mergedRange;         // rows 2 and 3 of column 3 form one cell
};

const QString kTree = u"高木林型"_s;
// With succession on, a target other than grass gets the grass name in brackets on a second line.
const QString kTreeThenGrass = u"高木林型\r\n(草地型)"_s;

// Grass mode applies when the target is Grass or succession is on; otherwise the table is woody,
// even with no target. Tree with succession under Brown thus has 3 rows and the two-line target,
// while Grass with succession keeps its single name. Green in grass mode has one range for both
// rows, hence the merged cell. Pelora gives "0 ～ 0" in woody mode and empty cells in grass mode.
const ModeCase modeCases[] = {
    {"woody_brown", BookType::Brown, TargetType::Tree, false, 4, kTree, u"50 ～ 100"_s, u"50 ～ 100"_s,
     u"100 ～ 200"_s, false},
    {"woody_gray", BookType::Gray, TargetType::Shrub, false, 4, u"低木林型"_s, u"100 ～ 200"_s,
     u"100 ～ 200"_s, u"100 ～ 200"_s, false},
    {"woody_green", BookType::Green, TargetType::Tree, false, 4, kTree, u"20 ～ 50"_s, u"10 ～ 50"_s,
     u"100 ～ 200"_s, false},
    {"woody_pelora", BookType::Pelora, TargetType::Tree, false, 4, kTree, u"0 ～ 0"_s, u"0 ～ 0"_s,
     u"0 ～ 0"_s, false},
    {"woody_no_target", BookType::Brown, TargetType::None, false, 4, QString(), u"50 ～ 100"_s,
     u"50 ～ 100"_s, u"100 ～ 200"_s, false},
    {"grass_brown_succession",
     BookType::Brown,
     TargetType::Tree,
     true,
     3,
     kTreeThenGrass,
     u"1000 ～ 2000"_s,
     u"200 ～ 500"_s,
     {},
     false},
    {"grass_gray",
     BookType::Gray,
     TargetType::Grass,
     false,
     3,
     u"草地型"_s,
     u"1000 ～ 2000"_s,
     u"200 ～ 500"_s,
     {},
     false},
    {"grass_green",
     BookType::Green,
     TargetType::Grass,
     false,
     3,
     u"草地型"_s,
     u"1000 ～ 3000"_s,
     {},
     {},
     true},
    {"grass_green_succession_of_grass",
     BookType::Green,
     TargetType::Grass,
     true,
     3,
     u"草地型"_s,
     u"1000 ～ 3000"_s,
     {},
     {},
     true},
    {"grass_shrub_succession_green",
     BookType::Green,
     TargetType::Shrub,
     true,
     3,
     u"低木林型\r\n(草地型)"_s,
     u"1000 ～ 3000"_s,
     {},
     {},
     true},
    {"grass_pelora", BookType::Pelora, TargetType::Grass, false, 3, u"草地型"_s, {}, {}, {}, false},
};

class CompositionModeTest : public RefferenceAFormTest, public ::testing::WithParamInterface<ModeCase>
{
protected:
    // Compares the whole table with one case. It is shared by both tests below, so a rebuilt table
    // must meet the same conditions as a new one.
    void ExpectForm(const ModeCase &c)
    {
        SpreadGrid &table = Composition();
        // A wrong row count ends this helper at once, because the cells read below depend on it.
        ASSERT_EQ(table.MaxRows(), c.rows);
        EXPECT_EQ(table.Text(1, 2), c.targetCell);
        // Spans are given as column, row, width and height. With 4 rows the target cell is
        // QRect(1, 2, 1, 3), with 3 rows QRect(1, 2, 1, 2).
        EXPECT_EQ(table.CellSpan(1, 2), QRect(1, 2, 1, c.rows - 1));
        EXPECT_EQ(table.Text(3, 2), c.row2);
        if (c.mergedRange) {
            // Asking for the covered cell in row 3 returns the merged cell's range, which starts
            // in row 2 and is two rows high.
            EXPECT_EQ(table.CellSpan(3, 3), QRect(3, 2, 1, 2));
        } else {
            EXPECT_EQ(table.CellSpan(3, 3), QRect(3, 3, 1, 1));
            EXPECT_EQ(table.Text(3, 3), c.row3);
        }
        EXPECT_EQ(table.Text(2, 2), u"主構成種"_s);
        EXPECT_EQ(table.Text(2, 3), u"補全種"_s);
        const QRect caption = controls::GeometryTwips(&Caption0());
        if (c.rows == 4) {
            EXPECT_EQ(table.Text(3, 4), c.row4);
            EXPECT_EQ(table.Text(2, 4), u"草本類"_s);
            // One pixel is 15 twips here, as the grass form shows with 46 pixels and 690 twips;
            // 915 twips are 61 pixels.
            EXPECT_EQ(table.HeightTwips(), 915);
            EXPECT_EQ(caption.topLeft(), QPoint(90, 1350));
        } else {
            EXPECT_EQ(table.height(), 46);
            EXPECT_EQ(table.HeightTwips(), 690);
            // In grass mode the table is lower, and the caption moves up to stand 2 pixels below
            // its bottom edge. After a return to woody mode it must be back at its fixed place,
            // 1350 twips down.
            EXPECT_EQ(Caption0().y(), table.y() + 46 + 2);
        }
        EXPECT_EQ(table.Text(1, 1), u"緑化目標"_s);
        EXPECT_EQ(table.Text(3, 1), u"発生期待本数（本/m^2）"_s);
        EXPECT_EQ(table.BackColor(1, 2), QColor(224, 224, 224));
        EXPECT_EQ(table.BackColor(3, 2), QColor(255, 255, 255));
    }
};

TEST_P(CompositionModeTest, TableTakesTheFormOfTheMode)
{
    const ModeCase &c = GetParam();
    Show(c.book, c.target, c.natural);
    ExpectForm(c);
}

// A form leaves a merged cell, a missing row or a moved caption on the panel. The first call puts
// the opposite form there, so the second has to undo these and not merely write new texts.
TEST_P(CompositionModeTest, FormIsRebuiltAfterTheOtherMode)
{
    const ModeCase &c = GetParam();
    // Leave the other mode's form first: grass (merged Green) or woody.
    if (c.rows == 4)
        Show(BookType::Green, TargetType::Grass, true);
    else
        Show(BookType::Gray, TargetType::Tree, false);
    Show(c.book, c.target, c.natural);
    ExpectForm(c);
}

INSTANTIATE_TEST_SUITE_P(Designs, CompositionModeTest, ::testing::ValuesIn(modeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Columns 2 and 3 hold the cold and warm ranges. Index 2 is row 4, below two heading rows, and its
// cold value of 100 without a high end is kept as a number.
TEST_F(RefferenceAFormTest, PlantTableShowsColdAndWarmRanges)
{
    Show(BookType::Brown, TargetType::Tree, false, 2);
    SpreadGrid &table = Plants();
    ASSERT_EQ(table.MaxRows(), 2 + 6);
    EXPECT_EQ(table.Text(1, 3), u"ヤマハギ"_s);
    EXPECT_EQ(table.Text(2, 3), u"50～100"_s);
    EXPECT_EQ(table.Text(3, 3), u"30～80"_s);
    EXPECT_EQ(table.Kind(2, 4), SpreadGrid::CellKind::Number); // 100, no high value
    EXPECT_EQ(table.Number(2, 4), 100.0);
    EXPECT_EQ(table.Text(2, 5), u"-"_s); // no low value, high 200
    EXPECT_EQ(table.Text(3, 5), u"-"_s);
    EXPECT_EQ(table.Text(1, 7), u"トールフェスク（ＫＹ－３１）"_s);
    EXPECT_EQ(table.BackColor(1, 4), QColor(208, 224, 255));
}

TEST_F(RefferenceAFormTest, EachCountColumnHasItsOwnHeading)
{
    Show(BookType::Brown, TargetType::Tree, false);
    SpreadGrid &table = Plants();
    // Spans of one by one cell show that the neighbouring headings are not merged.
    EXPECT_EQ(table.CellSpan(2, 1), QRect(2, 1, 1, 1));
    EXPECT_EQ(table.CellSpan(3, 1), QRect(3, 1, 1, 1));
    EXPECT_EQ(table.Text(1, 1), u"植物名"_s);
    EXPECT_EQ(table.Text(2, 1), u"発生期待本数 (本/m^2)"_s);
    EXPECT_EQ(table.Text(3, 1), u"発生期待本数（本／m2）"_s);
    EXPECT_EQ(table.Text(2, 2), u"寒冷地"_s);
    EXPECT_EQ(table.Text(3, 2), u"温暖地"_s);
    // Both headings are shown whole, on two lines.
    for (int col : {2, 3}) {
        // A tool tip appears when a text is cut, so an empty one means that the heading fits.
        EXPECT_EQ(table.CellToolTip(col, 1), QString()) << col;
        EXPECT_TRUE(table.ShownText(col, 1).contains(u'\n')) << col;
        EXPECT_FALSE(table.ShownText(col, 1).contains(u'…')) << col;
    }
}

// The design uses six plants, so 7 is the first index outside. Book and catalogue flag are changed
// before the failing call; the old caption and range then show that the index is checked before
// anything is written.
TEST_F(RefferenceAFormTest, IndexOutsideTheUsedPlantsChangesNothing)
{
    Show(BookType::Green, TargetType::Tree, false, 1);
    design->SetBookType(BookType::Brown);
    design->SetIsUsePelora(true);
    EXPECT_EQ(ErrorNumberOf([&] { panel.DispRefference(7, design, list); }),
              automation::errors::SubscriptOutOfRange);
    EXPECT_EQ(LabelText(panel, u"SelectedBookNameLabel(1)"_s), u"のり面保護工施工管理技術テキスト"_s);
    EXPECT_EQ(Composition().Text(3, 2), u"20 ～ 50"_s);
    EXPECT_EQ(Plants().BackColor(1, 3), QColor(208, 224, 255));
}

TEST_F(RefferenceAFormTest, BookOutsideTheTableEndsTheCallBeforeTheTables)
{
    Show(BookType::Green, TargetType::Tree, false, 1);
    // Marks the list: had the plant table been filled again, the cell would read "7～100". It still
    // reads "50～100", so the error came first.
    list->Item(1)->SetColdGeLow(7);
    EXPECT_EQ(ErrorNumberOf([&] { Show(static_cast<BookType>(9), TargetType::Tree, false, 2); }),
              automation::errors::SubscriptOutOfRange);
    EXPECT_EQ(LabelText(panel, u"SelectedBookNameLabel(0)"_s), u"のり面保護工施工管理技術テキスト"_s);
    EXPECT_EQ(Plants().Text(2, 3), u"50～100"_s);
    EXPECT_EQ(Plants().BackColor(1, 3), QColor(208, 224, 255));
}

// The ranges move from Green's "20 ～ 50" to Brown's "50 ～ 100" before the target lookup fails.
// Index 2 would highlight row 4, but that step comes later, so row 3 stays blue.
TEST_F(RefferenceAFormTest, TargetOutsideTheTableKeepsWhatWasWritten)
{
    Show(BookType::Green, TargetType::Tree, false, 1);
    EXPECT_EQ(ErrorNumberOf([&] { Show(BookType::Brown, static_cast<TargetType>(7), false, 2); }),
              automation::errors::SubscriptOutOfRange);
    // Captions, plant table and ranges are new; the target cell and the
    // highlight are those of the earlier call.
    EXPECT_EQ(LabelText(panel, u"SelectedBookNameLabel(0)"_s), u"道路土工　のり面工・斜面安定工指針"_s);
    EXPECT_EQ(Composition().Text(3, 2), u"50 ～ 100"_s);
    EXPECT_EQ(Composition().Text(1, 2), kTree);
    EXPECT_EQ(Plants().BackColor(1, 3), QColor(208, 224, 255));
    EXPECT_EQ(Plants().BackColor(1, 4), QColor(255, 255, 255));
}

TEST_F(RefferenceAFormTest, AMissingPlantEndsTheFillWhereItStands)
{
    Show(BookType::Green, TargetType::Tree, false, 1);
    // The second entry is null. Row 3 is written before the fill reaches it, row 4 keeps the
    // earlier plant, and the grid keeps 8 rows instead of shrinking to 2 + 2 = 4.
    auto broken = std::make_shared<terracore::PlantPropertiesList>();
    broken->AddNew()->SetPlantName(u"ススキ");
    broken->Add(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel.DispRefference(1, design, broken); }),
              automation::errors::ObjectVariableNotSet);
    // The first plant is new, the rows behind the failure keep the earlier list.
    EXPECT_EQ(Plants().Text(1, 3), u"ススキ"_s);
    EXPECT_EQ(Plants().Text(1, 4), u"イタチハギ"_s);
    EXPECT_EQ(Plants().MaxRows(), 2 + 6);
}

TEST_F(RefferenceAFormTest, MissingObjectsAreObjectErrors)
{
    EXPECT_EQ(ErrorNumberOf([&] { panel.DispRefference(1, nullptr, list); }),
              automation::errors::ObjectVariableNotSet);
    EXPECT_EQ(ErrorNumberOf([&] { panel.DispRefference(1, design, nullptr); }),
              automation::errors::ObjectVariableNotSet);
}

// The panel shares ownership of its arguments until the next call replaces them. The list count of
// 2 is the fixture and the panel; the design count falls back to its old value once another design
// is shown.
TEST_F(RefferenceAFormTest, HoldsTheObjectsOfTheLastCallOnly)
{
    const long before = design.use_count();
    Show(BookType::Green, TargetType::Tree, false, 3);
    EXPECT_EQ(design.use_count(), before + 1);
    EXPECT_EQ(list.use_count(), 2);
    panel.DispRefference(1, mixview::sample::MakeDesign(plants), list);
    EXPECT_EQ(design.use_count(), before);
}

// 32767 is the largest index an int16_t can hold. With two heading rows the last plant is in row
// 32769, beyond that type, so row numbers need a wider one.
TEST_F(RefferenceAFormTest, AFullListReachesItsLastRow)
{
    const auto many = mixview::sample::ManyPlants(32767);
    panel.DispRefference(32767, mixview::sample::MakeDesign(many), mixview::sample::MakePropertiesList(many));
    EXPECT_EQ(Plants().MaxRows(), 32769);
    EXPECT_EQ(Plants().Text(1, 32769), u"植物32767"_s);
    EXPECT_EQ(Plants().BackColor(3, 32769), QColor(208, 224, 255));
}

} // namespace

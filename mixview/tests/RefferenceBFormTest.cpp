/*
 * Drives a B panel through DispRefference and checks its captions, depth table and three formula
 * lines. The fixture keeps one design, list and panel; tests change the design or one row of its
 * calculation table and then call Show. Since the panel lives through a test, a second call also
 * shows which texts an error or an unhandled book leaves untouched. The failure tests fix the
 * order: captions and plant table, the calculation row, the process line, the first formula line,
 * then the highlight.
 */
#include "RefferenceBForm.h"

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <terracore/CombinationCalcTable.h>
#include <terracore/CombinationElement.h>
#include <terracore/VegetationWorkInfo.h>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;
using automation::Currency;
using controls::SpreadGrid;
using terracore::BookType;

const QString kGray = u"新・斜面崩壊防止工事の設計と実例"_s;
const QString kGreen = u"のり面保護工施工管理技術テキスト"_s;
const QString kCatalogue = u"ペローラ種苗カタログ"_s;
const QString kUserPlants = u"および ユーザー登録植物"_s;

// Starts with a Gray design and does not call the panel in SetUp, so a test can still see the
// labels as constructed.
class RefferenceBFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOnce();
        const auto plants = mixview::sample::SamplePlants();
        design = mixview::sample::MakeDesign(plants, BookType::Gray);
        list = mixview::sample::MakePropertiesList(plants);
    }

    void Show(std::int16_t index = 1) { panel.DispRefference(index, design, list); }
    // Index is 1-based and matches the one given to Show: a value set on Row(2) is seen by
    // Show(2). The reference goes into the design's own table, so a change lasts for later calls.
    terracore::CombinationElement &Row(std::int16_t index)
    {
        return *design->CombinationCalcTable()->Item(index);
    }
    QString Text(const char16_t *name) { return LabelText(panel, QString::fromUtf16(name)); }
    // The panel is not shown in these tests, so isVisible would be false for its labels.
    // isVisibleTo tells whether the label would appear if the panel did.
    bool UserPlantShown() { return Child(panel, u"UserPlantLabel"_s).isVisibleTo(&panel); }
    SpreadGrid &Plants() { return Grid(panel, u"ElementASpread"_s); }

    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> list;
    mixview::RefferenceBForm panel;
};

// Texts of labels (0) and (1), and whether the separate user plant label is to be seen.
struct CaptionCase
{
    const char *name;
    BookType book;
    bool pelora;
    QString caption0, caption1;
    bool userPlantShown;
};

// Brown quotes two other books, so both captions are taken and the user plant text needs its own
// label. In the other cases the second caption holds that text and the label is hidden. The
// catalogue flag goes before the book: Brown with the flag looks like Green with the flag.
const CaptionCase captionCases[] = {
    {"brown_quotes_the_other_books", BookType::Brown, false, kGray + u"（引用）"_s, kGreen + u"（引用）"_s,
     true},
    {"gray", BookType::Gray, false, kGray, kUserPlants, false},
    {"green", BookType::Green, false, kGreen, kUserPlants, false},
    {"catalogue_over_brown", BookType::Brown, true, kCatalogue, kUserPlants, false},
    {"catalogue_over_green", BookType::Green, true, kCatalogue, kUserPlants, false},
};

class BCaptionTest : public RefferenceBFormTest, public ::testing::WithParamInterface<CaptionCase>
{
};

TEST_P(BCaptionTest, NamesTheSourceOfTheDepths)
{
    const CaptionCase &c = GetParam();
    design->SetBookType(c.book);
    design->SetIsUsePelora(c.pelora);
    Show();
    EXPECT_EQ(Text(u"BookNameLabel(0)"), c.caption0);
    EXPECT_EQ(Text(u"BookNameLabel(1)"), c.caption1);
    EXPECT_EQ(UserPlantShown(), c.userPlantShown);
    // The label keeps its text even while hidden; just its visibility changes.
    EXPECT_EQ(Text(u"UserPlantLabel"), kUserPlants);
}

INSTANTIATE_TEST_SUITE_P(Books, BCaptionTest, ::testing::ValuesIn(captionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The first check runs before any DispRefference, so the label has to start hidden. The return to
// Gray shows that it is hidden again and not merely left as it was.
TEST_F(RefferenceBFormTest, UserPlantCaptionIsHiddenUntilBrownAndAgainAfterIt)
{
    EXPECT_FALSE(UserPlantShown());
    design->SetBookType(BookType::Brown);
    Show();
    EXPECT_TRUE(UserPlantShown());
    design->SetBookType(BookType::Gray);
    Show();
    EXPECT_FALSE(UserPlantShown());
}

// None has no captions of its own here, so the texts and the visible label from the Brown call
// remain.
TEST_F(RefferenceBFormTest, OtherBooksLeaveTheCaptionsAsTheyWere)
{
    design->SetBookType(BookType::Brown);
    Show();
    design->SetBookType(BookType::None);
    Show();
    EXPECT_EQ(Text(u"BookNameLabel(0)"), kGray + u"（引用）"_s);
    EXPECT_TRUE(UserPlantShown());
}

// B has one heading row, so plant n is in row n + 1 and the default index 1 highlights row 2. As
// in the A panel, a lone low value is a number, and a missing one is "-" even when the deepest
// depth is 2.
TEST_F(RefferenceBFormTest, PlantTableShowsTheDepths)
{
    Show();
    SpreadGrid &t = Plants();
    ASSERT_EQ(t.MaxRows(), 1 + 6);
    EXPECT_EQ(t.Text(1, 1), u"植物名"_s);
    EXPECT_EQ(t.Text(2, 1), u"発芽深(cm)"_s);
    EXPECT_EQ(t.Text(1, 2), u"ヤマハギ"_s);
    EXPECT_EQ(t.Text(2, 2), u"0.5～1"_s);                  // 0.5 to 1
    EXPECT_EQ(t.Kind(2, 3), SpreadGrid::CellKind::Number); // 1, no deepest depth
    EXPECT_EQ(t.Number(2, 3), 1.0);
    EXPECT_EQ(t.Text(2, 4), u"-"_s); // no shallowest depth, deepest 2
    EXPECT_EQ(t.Text(2, 5), u"0.5～1.5"_s);
    EXPECT_EQ(t.Text(2, 7), u"-"_s);
    EXPECT_EQ(t.BackColor(1, 2), QColor(208, 224, 255));
    EXPECT_EQ(t.BackColor(2, 3), QColor(255, 255, 255));
    EXPECT_EQ(t.BackColor(2, 1), QColor(224, 224, 224));
}

// Input for one calculation row and the work, with the three texts expected. Depth and b are
// strings because Currency::Parse reads them as decimals.
struct FormulaCase
{
    const char *name;
    const char16_t *depth;
    std::int16_t thickness;
    const char16_t *b;
    std::int16_t work;
    QString line1, process, result;
};

// A depth of 1 and thickness 3 give "1.00cm ÷ 3cm". A depth of zero or below leaves the words "[
// 発芽深 ]cm" in place of the figure, and an unset thickness of -999 is written "-". A b of 0.3 is
// shown as "0.30", one of -999 as an empty label. Work 0 has an empty name, unlike work -999,
// which is an error in the test further down.
const FormulaCase formulaCases[] = {
    {"depth_and_b", u"1", 3, u"0.33", 3, u"[ 発芽深 ]cm ÷ [ 吹付厚(植生基材吹付工) ]cm"_s, u"1.00cm ÷ 3cm"_s,
     u"0.33"_s},
    {"depth_1_5_thickness_5", u"1.5", 5, u"0.3", 2, u"[ 発芽深 ]cm ÷ [ 吹付厚(客土吹付工) ]cm"_s,
     u"1.50cm ÷ 5cm"_s, u"0.30"_s},
    {"no_depth_no_b", u"0", 3, u"-999", 3, u"[ 発芽深 ]cm ÷ [ 吹付厚(植生基材吹付工) ]cm"_s,
     u"[ 発芽深 ]cm ÷ 3cm"_s, QString()},
    {"negative_depth", u"-1", 10, u"-999", 1, u"[ 発芽深 ]cm ÷ [ 吹付厚(種子散布工) ]cm"_s,
     u"[ 発芽深 ]cm ÷ 10cm"_s, QString()},
    {"no_thickness", u"2", -999, u"-999", 0, u"[ 発芽深 ]cm ÷ [ 吹付厚() ]cm"_s, u"2.00cm ÷ -cm"_s,
     QString()},
};

class BFormulaTest : public RefferenceBFormTest, public ::testing::WithParamInterface<FormulaCase>
{
};

// Changes must be made before Show, which writes the labels; the values go into row 2 to match the
// index shown.
TEST_P(BFormulaTest, WritesTheThreeLines)
{
    const FormulaCase &c = GetParam();
    Row(2).SetGerminatingDepth(Currency::Parse(c.depth));
    Row(2).SetB(Currency::Parse(c.b));
    design->VegetationWorkInfo()->SetMaterialThickness(c.thickness);
    design->VegetationWorkInfo()->SetVegetationWorkID(c.work);
    Show(2);
    EXPECT_EQ(Text(u"FormulaB1Label"), c.line1);
    EXPECT_EQ(Text(u"FormulaBProcessLabel"), c.process);
    EXPECT_EQ(Text(u"CorrectionBLabel"), c.result);
}

INSTANTIATE_TEST_SUITE_P(Rows, BFormulaTest, ::testing::ValuesIn(formulaCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RefferenceBFormTest, UnsetWorkFailsAfterTheProcessLine)
{
    Show(1);
    EXPECT_EQ(Text(u"CorrectionBLabel"), u"0.33"_s);
    // Depth and thickness get new values so that the process line differs from the first call's
    // "1.00cm ÷ 3cm". Its change to "0.50cm ÷ 5cm" shows that it is written before the work name
    // is looked up and fails.
    Row(4).SetGerminatingDepth(Currency::Parse(u"0.5"));
    design->VegetationWorkInfo()->SetVegetationWorkID(-999);
    design->VegetationWorkInfo()->SetMaterialThickness(5);
    EXPECT_EQ(ErrorNumberOf([&] { Show(4); }), automation::errors::SubscriptOutOfRange);
    // The process line is new; the other lines and the highlight are as before.
    EXPECT_EQ(Text(u"FormulaBProcessLabel"), u"0.50cm ÷ 5cm"_s);
    EXPECT_EQ(Text(u"FormulaB1Label"), u"[ 発芽深 ]cm ÷ [ 吹付厚(植生基材吹付工) ]cm"_s);
    EXPECT_EQ(Text(u"CorrectionBLabel"), u"0.33"_s);
    // Index 4 would highlight row 5; the failed call does not get that far, so row 2 stays blue.
    EXPECT_EQ(Plants().BackColor(1, 2), QColor(208, 224, 255));
    EXPECT_EQ(Plants().BackColor(1, 5), QColor(255, 255, 255));
}

// The list grows to seven plants while the calculation table keeps six rows, so index 7 exists in
// one but not in the other. The A panel rejects such an index before writing; B fails later, with
// the catalogue caption and the seventh plant in row 8 already in place.
TEST_F(RefferenceBFormTest, IndexOutsideTheTableFailsAfterCaptionsAndPlants)
{
    Show(1);
    design->SetIsUsePelora(true);
    list->AddNew()->SetPlantName(u"追加の植物");
    EXPECT_EQ(ErrorNumberOf([&] { Show(7); }), automation::errors::SubscriptOutOfRange);
    EXPECT_EQ(Text(u"BookNameLabel(0)"), kCatalogue);
    EXPECT_EQ(Plants().MaxRows(), 1 + 7);
    EXPECT_EQ(Plants().Text(1, 8), u"追加の植物"_s);
    EXPECT_EQ(Text(u"FormulaBProcessLabel"), u"1.00cm ÷ 3cm"_s);
}

// A design without its work object raises the same error as no design at all.
TEST_F(RefferenceBFormTest, MissingObjectsAreObjectErrors)
{
    EXPECT_EQ(ErrorNumberOf([&] { panel.DispRefference(1, nullptr, list); }),
              automation::errors::ObjectVariableNotSet);
    design->SetVegetationWorkInfo(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { Show(); }), automation::errors::ObjectVariableNotSet);
}

} // namespace

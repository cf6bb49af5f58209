// The rules every panel shares: range texts, the book caption, the plant
// table's rows and the selected row. Seen through the A panel where a panel
// is needed.

#include "RefferenceAForm.h"

#include "MixviewSamples.h"
#include "PanelFrame.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;
using automation::Currency;
using controls::SpreadGrid;
using mixview::frame::RangeText;
using terracore::BookType;

// One pair of range ends and the text expected for it; -999 stands for an end that is not set.
struct RangeCase
{
    const char *name;
    std::int32_t low;
    std::int32_t high;
    QString text;
};

class RangeTextTest : public ::testing::TestWithParam<RangeCase>
{
};

// The low end decides the form. With -999 as low the text is "-", even when high is 200, while a
// missing high leaves the low value alone. Zero counts as a real value, so 0 and 5 give "0～5".
TEST_P(RangeTextTest, WritesThePair)
{
    EXPECT_EQ(RangeText(GetParam().low, GetParam().high), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Pairs, RangeTextTest,
                         ::testing::Values(RangeCase{"both", 50, 100, u"50～100"_s},
                                           RangeCase{"low_only", 100, -999, u"100"_s},
                                           RangeCase{"high_only", -999, 200, u"-"_s},
                                           RangeCase{"none", -999, -999, u"-"_s},
                                           RangeCase{"zero_low", 0, 5, u"0～5"_s}),
                         [](const auto &info) { return std::string(info.param.name); });

// The Currency form follows the same rules for -999 and drops padding: 0.80 is written "0.8", and
// 2 gets no decimal point.
TEST(RangeText, DecimalsWithoutTrailingZeros)
{
    EXPECT_EQ(RangeText(Currency::Parse(u"0.80"), Currency::Parse(u"2")), u"0.8～2"_s);
    EXPECT_EQ(RangeText(Currency(-999), Currency::Parse(u"2")), u"-"_s);
    EXPECT_EQ(RangeText(Currency::Parse(u"1.5"), Currency(-999)), u"1.5"_s);
}

// Cells are addressed column first, then row. A low value without a high one must stay a number,
// so 100 is stored as 100.0 and not as the text "100"; a missing low end stores the text "-".
TEST(SetRangeCell, LowAloneGoesInAsANumber)
{
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(1);
    mixview::frame::SetRangeCell(grid, 1, 1, 100, -999);
    mixview::frame::SetRangeCell(grid, 2, 1, -999, 200);
    mixview::frame::SetRangeCell(grid, 3, 1, Currency::Parse(u"0.5"), Currency(-999));
    EXPECT_EQ(grid.Kind(1, 1), SpreadGrid::CellKind::Number);
    EXPECT_EQ(grid.Number(1, 1), 100.0);
    EXPECT_EQ(grid.Kind(2, 1), SpreadGrid::CellKind::Text);
    EXPECT_EQ(grid.Text(2, 1), u"-"_s);
    EXPECT_EQ(grid.Number(3, 1), 0.5);
}

// The panel is a member, so it is constructed before SetUp runs. In the first test of the process
// the initialiser therefore comes after the panel, but before the first DispRefference.
class PanelFrameTest : public ::testing::Test
{
protected:
    void SetUp() override { InitOnce(); }

    // Builds a fresh design and list for each call but keeps the panel, so a second call shows
    // what the panel clears from the first. For a count of zero the design still gets the sample
    // plants: index 1 then exists in the design while the list is empty, and the call gets past
    // the index check.
    void Show(std::int16_t index, int plantCount, BookType book = BookType::Brown, bool pelora = false)
    {
        auto plants = mixview::sample::ManyPlants(plantCount);
        auto design =
            mixview::sample::MakeDesign(plants.empty() ? mixview::sample::SamplePlants() : plants, book);
        design->SetIsUsePelora(pelora);
        panel.DispRefference(index, design, mixview::sample::MakePropertiesList(plants));
    }

    SpreadGrid &Plants() { return Grid(panel, u"ElementASpread"_s); }

    mixview::RefferenceAForm panel;
};

TEST_F(PanelFrameTest, PanelHasItsDesignSize)
{
    EXPECT_EQ(panel.size(), QSize(826, 327));
}

// The A panel has two heading rows, so plant n stands in row n + 2: six plants need 8 rows, and
// the sixth is in row 8.
TEST_F(PanelFrameTest, RowCountIsHeaderRowsPlusPlants)
{
    Show(1, 6);
    EXPECT_EQ(Plants().MaxRows(), 8);
    EXPECT_EQ(Plants().Text(1, 3), u"植物1"_s);
    EXPECT_EQ(Plants().Text(1, 8), u"植物6"_s);
}

// Going from six plants to two on the same panel must cut the grid from 8 rows to 2 + 2 = 4.
TEST_F(PanelFrameTest, AShorterListRemovesTheRowsOfTheEarlierOne)
{
    Show(1, 6);
    Show(1, 2);
    EXPECT_EQ(Plants().MaxRows(), 4);
}

TEST_F(PanelFrameTest, AnEmptyListLeavesTheHeaderRows)
{
    Show(1, 6);
    Show(1, 0);
    EXPECT_EQ(Plants().MaxRows(), 2);
    EXPECT_EQ(Plants().Text(1, 1), u"植物名"_s);
    EXPECT_EQ(Plants().Text(2, 2), u"寒冷地"_s);
}

// Index 3 is grid row 3 + 2 = 5. The earlier call had highlighted row 4, which must be white
// again, and the heading rows keep their grey.
TEST_F(PanelFrameTest, SelectedRowIsLightBlueAcrossAllColumns)
{
    Show(2, 4);
    Show(3, 4);
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(Plants().BackColor(col, 3), QColor(255, 255, 255)) << col;
        EXPECT_EQ(Plants().BackColor(col, 4), QColor(255, 255, 255)) << col;
        EXPECT_EQ(Plants().BackColor(col, 5), QColor(208, 224, 255)) << col;
        EXPECT_EQ(Plants().BackColor(col, 6), QColor(255, 255, 255)) << col;
        EXPECT_EQ(Plants().BackColor(col, 1), QColor(224, 224, 224)) << col;
        EXPECT_EQ(Plants().BackColor(col, 2), QColor(224, 224, 224)) << col;
    }
}

// The plant caption is label (1) and the book caption is label (0); an empty QString means the
// label shows nothing.
struct CaptionCase
{
    const char *name;
    BookType book;
    bool pelora;
    QString plantCaption;
    QString bookCaption;
};

// The fixture comes from PanelFrameTest; WithParamInterface adds just the parameter, because the
// base fixture is not parameterised.
class BookCaptionTest : public PanelFrameTest, public ::testing::WithParamInterface<CaptionCase>
{
};

TEST_P(BookCaptionTest, NamesTheSourceOfTheValues)
{
    const CaptionCase &c = GetParam();
    Show(1, 3, c.book, c.pelora);
    EXPECT_EQ(LabelText(panel, u"SelectedBookNameLabel(1)"_s), c.plantCaption);
    EXPECT_EQ(LabelText(panel, u"SelectedBookNameLabel(0)"_s), c.bookCaption);
    EXPECT_EQ(LabelText(panel, u"UserPlantLabel"_s), u"および ユーザー登録植物"_s);
    const QLabel &caption = Child<QLabel>(panel, u"SelectedBookNameLabel(1)"_s);
    EXPECT_TRUE(caption.alignment() & Qt::AlignRight);
    EXPECT_EQ(caption.palette().color(QPalette::WindowText), QColor(64, 64, 64));
    EXPECT_EQ(caption.font().pointSizeF(), 9.0);
}

// The catalogue flag replaces the plant caption but leaves the book caption to the design's book.
// Green with the flag therefore shows two different sources, and None with the flag still names
// the catalogue while the book caption stays empty.
INSTANTIATE_TEST_SUITE_P(
    Books, BookCaptionTest,
    ::testing::Values(CaptionCase{"brown", BookType::Brown, false, u"道路土工　のり面工・斜面安定工指針"_s,
                                  u"道路土工　のり面工・斜面安定工指針"_s},
                      CaptionCase{"gray", BookType::Gray, false, u"新・斜面崩壊防止工事の設計と実例"_s,
                                  u"新・斜面崩壊防止工事の設計と実例"_s},
                      CaptionCase{"green_pelora", BookType::Green, true, u"ペローラ種苗カタログ"_s,
                                  u"のり面保護工施工管理技術テキスト"_s},
                      CaptionCase{"none", BookType::None, false, QString(), QString()},
                      CaptionCase{"none_pelora", BookType::None, true, u"ペローラ種苗カタログ"_s, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PanelFrameTest, FontsAreTheDesignFontsDrawnWithIpaFonts)
{
    EXPECT_EQ(panel.font().family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(panel.font().pointSizeF(), 11.25);
    // QFont reports the family that was asked for; QFontInfo reports the one Qt found to draw
    // with. The test needs both, since the substitution does not show in the font itself.
    const QString drawnWith = QFontInfo(panel.font()).family();
    EXPECT_TRUE(drawnWith.startsWith(u"IPA"_s)) << drawnWith.toStdString();
}

TEST_F(PanelFrameTest, SectionTitlesAreDarkBlue)
{
    EXPECT_EQ(Child<QLabel>(panel, u"ElementALabel"_s).palette().color(QPalette::WindowText),
              QColor(0, 0, 128));
}

} // namespace

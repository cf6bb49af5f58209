// The panels that ask the soil and show what it means: gravelly soil or
// other, fill material, soil family.

#include "ChoiceTestSupport.h"

#include <terracore/SiteCondition.h>

#include <QGroupBox>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;
using terracore::SoilType;

// Drives the soil panels from both sides: a soil stored in the document must select its option and
// light its box, and a clicked option must light the same box and reach the document when
// SetGreenDataFields is called. One table of soils serves both directions, with the rows that
// cannot be clicked filtered out for the second. The other tests cover captions, layout, refused
// documents and the special rules of Work15Form and Work20Form. This constant is the name of the
// option array, which is the same on all the panels used here, while the box arrays have names
// that differ.
const QString Soil = u"SoilTypeOptionButton"_s;

struct HighlightCase
{
    const char *name;
    const char *panel;
    // Must match the control name letter for letter. Work14Form and Work20Form use SoliType,
    // Work15Form uses SoilType.
    QString boxes;
    SoilType stored;
    QList<int> highlighted;
    // Kept apart from the highlight because an empty one does not settle it: with no soil stored,
    // Work14Form and Work15Form are not correct but Work20Form is.
    bool correct;
};

// Each panel groups the same six soils differently. Work14Form puts the first three in box 0 and
// the rocks in box 1. Work15Form does the same, except that soft and hard rock light nothing and
// are no valid answer. Work20Form has only cohesive soil in box 0 and the other five in box 1.
const HighlightCase highlightCases[] = {
    {"Work14_sandy", "Work14Form", u"SoliTypePictureBox"_s, SoilType::SandySoil, {0}, true},
    {"Work14_cohesive", "Work14Form", u"SoliTypePictureBox"_s, SoilType::CohesiveSoil, {0}, true},
    {"Work14_gravelly", "Work14Form", u"SoliTypePictureBox"_s, SoilType::ConglomeraticSoil, {0}, true},
    {"Work14_soft_rock", "Work14Form", u"SoliTypePictureBox"_s, SoilType::SoftRock, {1}, true},
    {"Work14_hard_rock", "Work14Form", u"SoliTypePictureBox"_s, SoilType::HardRock, {1}, true},
    {"Work14_crushed", "Work14Form", u"SoliTypePictureBox"_s, SoilType::BrokenRock, {1}, true},
    {"Work14_none", "Work14Form", u"SoliTypePictureBox"_s, SoilType::None, {}, false},
    {"Work15_sandy", "Work15Form", u"SoilTypePictureBox"_s, SoilType::SandySoil, {0}, true},
    {"Work15_cohesive", "Work15Form", u"SoilTypePictureBox"_s, SoilType::CohesiveSoil, {0}, true},
    {"Work15_gravelly", "Work15Form", u"SoilTypePictureBox"_s, SoilType::ConglomeraticSoil, {0}, true},
    {"Work15_soft_rock", "Work15Form", u"SoilTypePictureBox"_s, SoilType::SoftRock, {}, false},
    {"Work15_hard_rock", "Work15Form", u"SoilTypePictureBox"_s, SoilType::HardRock, {}, false},
    {"Work15_crushed", "Work15Form", u"SoilTypePictureBox"_s, SoilType::BrokenRock, {1}, true},
    {"Work15_none", "Work15Form", u"SoilTypePictureBox"_s, SoilType::None, {}, false},
    {"Work20_sandy", "Work20Form", u"SoliTypePictureBox"_s, SoilType::SandySoil, {1}, true},
    {"Work20_cohesive", "Work20Form", u"SoliTypePictureBox"_s, SoilType::CohesiveSoil, {0}, true},
    {"Work20_gravelly", "Work20Form", u"SoliTypePictureBox"_s, SoilType::ConglomeraticSoil, {1}, true},
    {"Work20_soft_rock", "Work20Form", u"SoliTypePictureBox"_s, SoilType::SoftRock, {1}, true},
    {"Work20_hard_rock", "Work20Form", u"SoliTypePictureBox"_s, SoilType::HardRock, {1}, true},
    {"Work20_crushed", "Work20Form", u"SoliTypePictureBox"_s, SoilType::BrokenRock, {1}, true},
    {"Work20_none", "Work20Form", u"SoliTypePictureBox"_s, SoilType::None, {}, true},
};

class SoilHighlightTest : public ::testing::TestWithParam<HighlightCase>
{
protected:
    // A new panel for each test, so no selection or highlight carries over from another row.
    void SetUp() override { panel = MakePanel(QString::fromLatin1(GetParam().panel)); }

    std::unique_ptr<slopepick::WorkPanel> panel;
};

// The rows a user can click: a soil, and on the fill panel no soft or hard rock.
std::vector<HighlightCase> ClickableCases()
{
    // Of the 21 rows, three have no soil and two are rock on the fill panel, which leaves 16. In
    // all of these the correct column is true, and the click test relies on that.
    std::vector<HighlightCase> clickable;
    for (const HighlightCase &c : highlightCases) {
        // These two options are disabled on Work15Form, and click() does nothing on a disabled
        // button.
        const bool fillRock = QString::fromLatin1(c.panel) == u"Work15Form"_s &&
                              (c.stored == SoilType::SoftRock || c.stored == SoilType::HardRock);
        if (c.stored != SoilType::None && !fillRock)
            clickable.push_back(c);
    }
    return clickable;
}

// Inherits the panel and its set-up. It is a suite of its own so that it can run on the shorter
// list of rows.
class SoilClickTest : public SoilHighlightTest
{
};

TEST_P(SoilHighlightTest, AStoredSoilIsSelectedAndHighlightsItsGroup)
{
    auto document = NewDocument();
    document->SiteCondition()->SetSoilType(GetParam().stored);
    panel->SetGreenData(document, 1);
    // Options count from 0 and soils from 1: HardRock is 5 and selects option 4. None gives -1,
    // which stands for an empty selection.
    const int option = static_cast<int>(GetParam().stored) - 1;
    EXPECT_EQ(SelectedOptions(*panel, Soil, 6), option >= 0 ? QList<int>{option} : QList<int>{});
    EXPECT_EQ(HighlightedBoxes(*panel, GetParam().boxes, 2), GetParam().highlighted);
    EXPECT_EQ(panel->IsCorrectValue(), GetParam().correct);
}

TEST_P(SoilClickTest, AClickedSoilHighlightsItsGroupAndIsWritten)
{
    auto document = NewDocument();
    // The document is new and holds no soil, so the highlight checked below can only come from the
    // click.
    panel->SetGreenData(document, 0);
    Option(*panel, Soil, static_cast<int>(GetParam().stored) - 1).click();
    EXPECT_EQ(HighlightedBoxes(*panel, GetParam().boxes, 2), GetParam().highlighted);
    EXPECT_TRUE(panel->IsCorrectValue());
    // The click changes the panel. The test reads the soil from the document only after this call.
    panel->SetGreenDataFields();
    EXPECT_EQ(document->SiteCondition()->SoilType(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Soils, SoilHighlightTest, ::testing::ValuesIn(highlightCases),
                         [](const auto &info) { return std::string(info.param.name); });
// ClickableCases reads highlightCases, which is defined above it in the same file and is therefore
// initialised first.
INSTANTIATE_TEST_SUITE_P(Soils, SoilClickTest, ::testing::ValuesIn(ClickableCases()),
                         [](const auto &info) { return std::string(info.param.name); });

struct SoilPanelCase
{
    const char *panel;
    QString boxes;
    // Captions of box 0 and box 1, in index order, which need not be the order on the screen.
    QStringList boxCaptions;
};

const SoilPanelCase soilPanels[] = {
    {"Work14Form", u"SoliTypePictureBox"_s, {u"礫質土"_s, u"礫質土以外"_s}},
    {"Work15Form", u"SoilTypePictureBox"_s, {u"一般的土質"_s, u"岩砕ズリ"_s}},
    {"Work20Form", u"SoliTypePictureBox"_s, {u"粘性系"_s, u"砂質系"_s}},
};

class SoilPanelTest : public ::testing::TestWithParam<SoilPanelCase>
{
protected:
    void SetUp() override { panel = MakePanel(QString::fromLatin1(GetParam().panel)); }

    std::unique_ptr<slopepick::WorkPanel> panel;
};

TEST_P(SoilPanelTest, OffersTheSixSoilsInTheFrameAndNamesTheBoxes)
{
    // In option order, so the position in this list is also the soil's value minus one.
    const QStringList soils = {u"砂質土"_s, u"粘性土"_s, u"礫質土"_s, u"軟岩"_s, u"硬岩"_s, u"岩砕ズリ"_s};
    for (int i = 0; i < 6; ++i) {
        QRadioButton &option = Option(*panel, Soil, i);
        EXPECT_EQ(option.text(), soils[i]) << i;
        auto *frame = qobject_cast<QGroupBox *>(option.parentWidget());
        // Ends the test here, because the next line would otherwise use a null frame.
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(frame->title(), u"土質"_s);
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Box(*panel, GetParam().boxes, i).Caption(), GetParam().boxCaptions[i]) << i;
}

TEST_P(SoilPanelTest, ANewChoiceMovesTheHighlightAndTheLatestIsWritten)
{
    auto document = NewDocument();
    panel->SetGreenData(document, 0);
    // Cohesive soil lights box 0 on all three panels and crushed rock lights box 1. The second
    // click must therefore light one box and also clear the other.
    Option(*panel, Soil, 1).click();
    Option(*panel, Soil, 5).click();
    EXPECT_EQ(SelectedOptions(*panel, Soil, 6), QList<int>{5});
    EXPECT_EQ(HighlightedBoxes(*panel, GetParam().boxes, 2), QList<int>{1});
    panel->SetGreenDataFields();
    EXPECT_EQ(document->SiteCondition()->SoilType(), SoilType::BrokenRock);
}

TEST_P(SoilPanelTest, WithoutAChoiceTheSoilTypeIsNotWritten)
{
    auto document = NewDocument();
    panel->SetGreenData(document, 0);
    // Set after the panel was shown, because showing a soil of 9 would be refused. The number
    // matches no option, so any write by the panel would replace it and be noticed.
    document->SiteCondition()->SetSoilType(static_cast<SoilType>(9));
    panel->SetGreenDataFields();
    EXPECT_EQ(static_cast<int>(document->SiteCondition()->SoilType()), 9);
}

TEST_P(SoilPanelTest, ASoilTypeBeyondTheOptionsIsRefusedAndChangesNothing)
{
    auto shown = NewDocument();
    shown->SiteCondition()->SetSoilType(SoilType::CohesiveSoil);
    panel->SetGreenData(shown, 0);
    // Recorded from the panel instead of taken from a table, since the test only asks that the
    // highlight stays as it was.
    const QList<int> highlighted = HighlightedBoxes(*panel, GetParam().boxes, 2);
    // 7 is the first value past the six options, as it would need option 6. 0 is left out because
    // it means no soil and is accepted.
    for (const std::int32_t soil : {7, -1, 2147483647, -2147483647 - 1}) {
        auto refused = NewDocument();
        refused->SiteCondition()->SetSoilType(static_cast<SoilType>(soil));
        const automation::Error error = testsupport::RaisedBy([&] { panel->SetGreenData(refused, 0); });
        EXPECT_EQ(error.Number(), automation::errors::ControlArrayElementDoesNotExist) << soil;
        // The message must name the option array, which shows that the lookup of the option failed
        // and not that of a box.
        EXPECT_NE(QString::fromStdU16String(error.Description()).indexOf(u"SoilTypeOptionButton"_s), -1)
            << soil;
        EXPECT_EQ(SelectedOptions(*panel, Soil, 6), QList<int>{1}) << soil;
        EXPECT_EQ(HighlightedBoxes(*panel, GetParam().boxes, 2), highlighted) << soil;
    }
}

TEST_P(SoilPanelTest, ADocumentWithoutSiteConditionsIsRefusedOrNotWritten)
{
    auto broken = NewDocument();
    broken->SetSiteCondition(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenData(broken, 0); }),
              automation::errors::ObjectVariableNotSet);
    auto document = NewDocument();
    panel->SetGreenData(document, 0);
    // Without a selection the soil is not written, so an option is clicked first to make the write
    // below need the site conditions.
    Option(*panel, Soil, 0).click();
    document->SetSiteCondition(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), automation::errors::ObjectVariableNotSet);
}

INSTANTIATE_TEST_SUITE_P(Panels, SoilPanelTest, ::testing::ValuesIn(soilPanels),
                         [](const auto &info) { return std::string(info.param.panel); });

// Soft and hard rock are no fill material: the user cannot reach them.
TEST(Work15FormTest, RockOptionsAreDisabledOutsideTheFrame)
{
    auto panel = MakePanel(u"Work15Form"_s);
    for (int i = 0; i < 6; ++i) {
        QRadioButton &option = Option(*panel, Soil, i);
        const bool rock = i == 3 || i == 4;
        EXPECT_EQ(option.isEnabled(), !rock) << i;
        // rect() and the geometry of a child share the coordinates of the frame, so they can be
        // compared directly.
        const QRect inside = option.parentWidget()->rect();
        EXPECT_EQ(inside.contains(option.geometry()), !rock) << i;
        if (rock) {
            // Stricter than the check above: an option cut by the edge of the frame is not
            // contained either, but would still be partly visible.
            EXPECT_FALSE(inside.intersects(option.geometry())) << i;
        }
    }
    // Crushed rock stands below gravelly soil, in the same column.
    EXPECT_EQ(Option(*panel, Soil, 5).x(), Option(*panel, Soil, 2).x());
    EXPECT_GT(Option(*panel, Soil, 5).y(), Option(*panel, Soil, 2).y());
}

TEST(Work15FormTest, AStoredHardRockIsSelectedWithBothBoxesPlainAndIsNoAnswer)
{
    auto panel = MakePanel(u"Work15Form"_s);
    auto document = NewDocument();
    document->SiteCondition()->SetSoilType(SoilType::BrokenRock);
    panel->SetGreenData(document, 0);
    // Makes sure that a box is lit before hard rock is shown. Otherwise two plain boxes at the end
    // would not prove that the highlight was cleared.
    ASSERT_EQ(HighlightedBoxes(*panel, u"SoilTypePictureBox"_s, 2), QList<int>{1});
    document->SiteCondition()->SetSoilType(SoilType::HardRock);
    panel->SetGreenData(document, 0);
    EXPECT_EQ(SelectedOptions(*panel, Soil, 6), QList<int>{4});
    EXPECT_EQ(HighlightedBoxes(*panel, u"SoilTypePictureBox"_s, 2), QList<int>{});
    EXPECT_FALSE(panel->IsCorrectValue());
}

TEST(Work20FormTest, WithNothingSelectedTheAnswerIsCorrectAndNothingIsWritten)
{
    auto panel = MakePanel(u"Work20Form"_s);
    auto document = NewDocument();
    panel->SetGreenData(document, 0);
    EXPECT_EQ(SelectedOptions(*panel, Soil, 6), QList<int>{});
    // Differs from Work14Form and Work15Form, where a missing soil is not a correct answer.
    EXPECT_TRUE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(document->SiteCondition()->SoilType(), SoilType::None);
}

TEST(Work20FormTest, TheSandyBoxStandsLeftOfTheCohesiveBox)
{
    auto panel = MakePanel(u"Work20Form"_s);
    // The index order is the reverse of the screen order. Comparing the right edge of box 1 with
    // the left edge of box 0 also rules out an overlap.
    EXPECT_LT(Box(*panel, u"SoliTypePictureBox"_s, 1).geometry().right(),
              Box(*panel, u"SoliTypePictureBox"_s, 0).x());
}

// The soils stand in the left column of the frame, the rocks in the right.
TEST(SoilFrameTest, SoilsLeftAndRocksRightInTwoColumns)
{
    // Work15Form is left out because its soft and hard rock options lie outside the frame and
    // crushed rock stands in the left column.
    for (const char *name : {"Work13Form", "Work14Form", "Work20Form"}) {
        auto panel = MakePanel(QString::fromLatin1(name));
        for (int row = 0; row < 3; ++row) {
            QRadioButton &soil = Option(*panel, Soil, row);
            // Pairs options 0 and 3, 1 and 4, 2 and 5, which must share a line.
            QRadioButton &rock = Option(*panel, Soil, row + 3);
            EXPECT_EQ(soil.x(), Option(*panel, Soil, 0).x()) << name << row;
            EXPECT_EQ(rock.x(), Option(*panel, Soil, 3).x()) << name << row;
            EXPECT_LT(soil.geometry().right(), rock.x()) << name << row;
            EXPECT_EQ(soil.y(), rock.y()) << name << row;
        }
    }
}

} // namespace

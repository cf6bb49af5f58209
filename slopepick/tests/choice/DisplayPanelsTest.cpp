// The panels that only show what an earlier step decided: the greening
// target, cut or fill, natural succession or sowing, pioneer plants or not.

#include "ChoiceTestSupport.h"

#include "PanelLook.h"

#include <terracore/SiteCondition.h>
#include <terracore/VegetationWorkInfo.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;
using terracore::GreenData;

// Puts one document at a time into a panel and compares the highlighted picture boxes with what a
// table row expects. A row supplies a function that changes a new document; the test runs it
// first, then calls SetGreenData, then reads the boxes through HighlightedBoxes. Further tests
// call SetGreenDataFields to prove that these panels leave the document as it was, check the
// captions, and show documents that the panel must refuse. The refusal tests look at the boxes
// again after the error, because a refused document must leave no trace on the panel.
struct BoxCase
{
    const char *name;
    const char *panel;
    QString arrayName;
    int boxCount;
    // Runs before the panel gets the document, so the panel sees the finished value.
    std::function<void(GreenData &)> store;
    // Zero-based and ascending, because HighlightedBoxes scans from 0 upwards and list comparison
    // respects order. An empty list means that no box is lit.
    QList<int> highlighted;
};

void Target(GreenData &doc, std::int32_t value)
{
    doc.SetTargetType(static_cast<terracore::TargetType>(value));
}

void Kirimori(GreenData &doc, std::int32_t value)
{
    // The cast accepts numbers without a box of their own, which the Work10_unknown row uses to
    // store 3.
    doc.SiteCondition()->SetKirimoriClass(static_cast<terracore::KirimoriClass>(value));
}

// On Work9Form the box index is the stored value minus one, so 3 lights box 2. Work10Form runs the
// other way: 2 lights box 0 and 1 lights box 1. For the two boolean panels true lights box 0 and
// false box 1. A Kirimori value of 0 or 3 lights nothing and raises no error, whereas Work9Form
// refuses a target of 4.
const BoxCase boxCases[] = {
    {"Work9_tree", "Work9Form", u"TargetPictureBox"_s, 3, [](GreenData &d) { Target(d, 1); }, {0}},
    {"Work9_shrub", "Work9Form", u"TargetPictureBox"_s, 3, [](GreenData &d) { Target(d, 2); }, {1}},
    {"Work9_grass", "Work9Form", u"TargetPictureBox"_s, 3, [](GreenData &d) { Target(d, 3); }, {2}},
    {"Work9_none", "Work9Form", u"TargetPictureBox"_s, 3, [](GreenData &d) { Target(d, 0); }, {}},
    {"Work10_fill", "Work10Form", u"KirimoriClassPictureBox"_s, 2, [](GreenData &d) { Kirimori(d, 2); }, {0}},
    {"Work10_cut", "Work10Form", u"KirimoriClassPictureBox"_s, 2, [](GreenData &d) { Kirimori(d, 1); }, {1}},
    {"Work10_none", "Work10Form", u"KirimoriClassPictureBox"_s, 2, [](GreenData &d) { Kirimori(d, 0); }, {}},
    {"Work10_unknown",
     "Work10Form",
     u"KirimoriClassPictureBox"_s,
     2,
     [](GreenData &d) { Kirimori(d, 3); },
     {}},
    {"Work16_succession",
     "Work16Form",
     u"NaturalSuccessionPictureBox"_s,
     2,
     [](GreenData &d) { d.SetIsNaturalSuccession(true); },
     {0}},
    {"Work16_sowing",
     "Work16Form",
     u"NaturalSuccessionPictureBox"_s,
     2,
     [](GreenData &d) { d.SetIsNaturalSuccession(false); },
     {1}},
    {"Work17_pioneer",
     "Work17Form",
     u"NaturalSuccessionPictureBox"_s,
     2,
     [](GreenData &d) { d.VegetationWorkInfo()->SetIsPionnerPlant(true); },
     {0}},
    {"Work17_other",
     "Work17Form",
     u"NaturalSuccessionPictureBox"_s,
     2,
     [](GreenData &d) { d.VegetationWorkInfo()->SetIsPionnerPlant(false); },
     {1}},
};

class DisplayPanelTest : public ::testing::TestWithParam<BoxCase>
{
};

// Checks the highlight twice, as a state and as a colour, so a box that reports itself lit but is
// not painted so fails too.
TEST_P(DisplayPanelTest, HighlightsTheBoxOfTheStoredValue)
{
    const BoxCase &c = GetParam();
    auto panel = MakePanel(QString::fromLatin1(c.panel));
    auto document = NewDocument();
    c.store(*document);
    panel->SetGreenData(document, 0);
    EXPECT_EQ(HighlightedBoxes(*panel, c.arrayName, c.boxCount), c.highlighted);
    for (int i = 0; i < c.boxCount; ++i) {
        // A box outside the expected list must have the plain button face colour, which also
        // catches a box tinted by mistake.
        const QColor expected =
            c.highlighted.contains(i) ? QColor(208, 224, 255) : slopepick::look::ButtonFaceColor();
        EXPECT_EQ(Box(*panel, c.arrayName, i).BackColor(), expected) << i;
    }
    // Holds for the rows with no lit box as well: a display panel asks nothing, so an undecided
    // value does not make its answer incorrect.
    EXPECT_TRUE(panel->IsCorrectValue());
}

TEST_P(DisplayPanelTest, WritesNothing)
{
    const BoxCase &c = GetParam();
    auto panel = MakePanel(QString::fromLatin1(c.panel));
    auto document = NewDocument();
    c.store(*document);
    panel->SetGreenData(document, 0);
    // The snapshot is taken between showing and writing, so the comparisons below isolate the
    // effect of SetGreenDataFields.
    const auto before = document->GetClone();
    panel->SetGreenDataFields();
    // The four fields are compared whichever panel is under test, so a panel that writes another
    // panel's field fails as well.
    EXPECT_EQ(document->TargetType(), before->TargetType());
    EXPECT_EQ(document->IsNaturalSuccession(), before->IsNaturalSuccession());
    EXPECT_EQ(document->SiteCondition()->KirimoriClass(), before->SiteCondition()->KirimoriClass());
    EXPECT_EQ(document->VegetationWorkInfo()->IsPionnerPlant(),
              before->VegetationWorkInfo()->IsPionnerPlant());
}

// The name column becomes part of the test name. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, DisplayPanelTest, ::testing::ValuesIn(boxCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct CaptionCase
{
    const char *panel;
    QString arrayName;
    // In the order of the box indexes. The length of the list also states how many boxes the panel
    // must have.
    QStringList captions;
};

const CaptionCase captionCases[] = {
    {"Work9Form", u"TargetPictureBox"_s, {u"高木林型"_s, u"低木林型"_s, u"草地型"_s}},
    {"Work10Form", u"KirimoriClassPictureBox"_s, {u"盛土のり面"_s, u"切土のり面"_s}},
    {"Work16Form", u"NaturalSuccessionPictureBox"_s, {u"草地からの自然遷移"_s, u"播種工"_s}},
    {"Work17Form", u"NaturalSuccessionPictureBox"_s, {u"先駆性植物"_s, u"先駆性植物以外"_s}},
};

class DisplayCaptionTest : public ::testing::TestWithParam<CaptionCase>
{
};

TEST_P(DisplayCaptionTest, NamesEachAlternativeAndStartsPlain)
{
    // No document is given to the panel here, so the boxes are seen in their initial state.
    auto panel = MakePanel(QString::fromLatin1(GetParam().panel));
    for (int i = 0; i < GetParam().captions.size(); ++i) {
        EXPECT_EQ(Box(*panel, GetParam().arrayName, i).Caption(), GetParam().captions[i]) << i;
        EXPECT_FALSE(Box(*panel, GetParam().arrayName, i).IsHighlighted()) << i;
    }
    // Looks for the index just past the last caption. With the three captions of Work9Form this is
    // TargetPictureBox(3), which must not exist.
    EXPECT_EQ(panel->findChild<QWidget *>(GetParam().arrayName + u'(' +
                                          QString::number(GetParam().captions.size()) + u')'),
              nullptr);
}

// The panel name serves as the test name here, so a panel can have only one row in this table.
INSTANTIATE_TEST_SUITE_P(Panels, DisplayCaptionTest, ::testing::ValuesIn(captionCases),
                         [](const auto &info) { return std::string(info.param.panel); });

// Showing adds a highlight and takes none away.
TEST(Work9FormTest, TwoDocumentsOneAfterTheOtherLeaveBothHighlighted)
{
    auto panel = MakePanel(u"Work9Form"_s);
    auto first = NewDocument();
    first->SetTargetType(terracore::TargetType::Tree);
    auto second = NewDocument();
    second->SetTargetType(terracore::TargetType::Grass);
    panel->SetGreenData(first, 0);
    panel->SetGreenData(second, 0);
    // Tree lights box 0 and Grass box 2. Box 0 stays lit although the second document does not ask
    // for it.
    EXPECT_EQ(HighlightedBoxes(*panel, u"TargetPictureBox"_s, 3), (QList<int>{0, 2}));
}

TEST(Work9FormTest, ATargetBeyondTheBoxesIsRefusedAndChangesNothing)
{
    auto panel = MakePanel(u"Work9Form"_s);
    auto shown = NewDocument();
    shown->SetTargetType(terracore::TargetType::Shrub);
    panel->SetGreenData(shown, 0);
    // 4 is the first value past the three boxes, -1 lies below them, and the last two are the ends
    // of the 32-bit range. The lowest is written as a subtraction because 2147483648 does not fit
    // an int, and the loop can deduce its list type only if the elements share one type.
    for (const std::int32_t target : {4, -1, 2147483647, -2147483647 - 1}) {
        auto refused = NewDocument();
        refused->SetTargetType(static_cast<terracore::TargetType>(target));
        const automation::Error error = testsupport::RaisedBy([&] { panel->SetGreenData(refused, 0); });
        EXPECT_EQ(error.Number(), automation::errors::ControlArrayElementDoesNotExist) << target;
        EXPECT_NE(QString::fromStdU16String(error.Description()).indexOf(u"TargetPictureBox"_s), -1)
            << target;
        // Box 1 belongs to the Shrub document shown first. The same panel serves all rounds, so a
        // change left behind by one refused value would still be seen in the next.
        EXPECT_EQ(HighlightedBoxes(*panel, u"TargetPictureBox"_s, 3), QList<int>{1}) << target;
    }
}

TEST(Work16FormTest, ShowsSowingForANewDocument)
{
    auto panel = MakePanel(u"Work16Form"_s);
    // No setter is called, so this fixes the default: a new document counts as sowing, box 1.
    panel->SetGreenData(NewDocument(), 0);
    EXPECT_EQ(HighlightedBoxes(*panel, u"NaturalSuccessionPictureBox"_s, 2), QList<int>{1});
}

struct MissingPartCase
{
    const char *panel;
    // Removes the part of the document from which the panel reads its value.
    std::function<void(GreenData &)> drop;
};

const MissingPartCase missingPartCases[] = {
    {"Work10Form", [](GreenData &d) { d.SetSiteCondition(nullptr); }},
    {"Work17Form", [](GreenData &d) { d.SetVegetationWorkInfo(nullptr); }},
};

class DisplayMissingPartTest : public ::testing::TestWithParam<MissingPartCase>
{
};

TEST_P(DisplayMissingPartTest, ADocumentWithoutThePartIsRefusedAndChangesNothing)
{
    auto panel = MakePanel(QString::fromLatin1(GetParam().panel));
    auto broken = NewDocument();
    GetParam().drop(*broken);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenData(broken, 0); }),
              automation::errors::ObjectVariableNotSet);
    // Searches by type instead of by array name, so one loop serves both panels without knowing
    // what their boxes are called.
    for (const slopepick::PictureBox *box : panel->findChildren<slopepick::PictureBox *>())
        EXPECT_FALSE(box->IsHighlighted()) << box->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Panels, DisplayMissingPartTest, ::testing::ValuesIn(missingPartCases),
                         [](const auto &info) { return std::string(info.param.panel); });

} // namespace

// The yes-or-no panels: erodibility, tamping of covering soil, fertile soil
// and low fill. One frame, two options side by side, one field each.

#include "ChoiceTestSupport.h"

#include <terracore/VegetationWorkInfo.h>

#include <QGroupBox>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;
using terracore::ErosionResistance;
using terracore::VegetationWorkInfo;
using terracore::YesNo;

// Runs the same tests over four panels that differ only in captions, control names and the field
// they edit. A table row carries these differences, including a getter and a setter that treat the
// field as a plain number. The fixture makes a panel and a document for each test; the tests store
// a number or click an option, pass the document through SetGreenData and SetGreenDataFields, and
// read the result back. Two closing tests repeat the main path with literal control names and enum
// values, independent of the table.
struct TwoOptionCase
{
    const char *name;
    QString frameCaption;
    QString arrayName;
    QString leftCaption, rightCaption; // options 0 and 1
    // The numbers stored for options 0 and 1. They do not follow from the index: Work11Form has 2
    // on the left and 1 on the right.
    std::int32_t leftValue, rightValue;
    // A common signature in plain integers lets fields of different enum types share one table.
    std::function<std::int32_t(const VegetationWorkInfo &)> get;
    std::function<void(VegetationWorkInfo &, std::int32_t)> set;
};

template <class Enum>
std::function<std::int32_t(const VegetationWorkInfo &)> Getter(Enum (VegetationWorkInfo::*get)() const)
{
    // The lambda holds its own copy of the member pointer, so it stays valid after Getter has
    // returned. Enum is deduced from that pointer.
    return [get](const VegetationWorkInfo &info) { return static_cast<std::int32_t>((info.*get)()); };
}

template <class Enum>
std::function<void(VegetationWorkInfo &, std::int32_t)> Setter(void (VegetationWorkInfo::*set)(Enum))
{
    // The cast does not check the number, so tests can store values that belong to neither option,
    // such as 7 or -999.
    return [set](VegetationWorkInfo &info, std::int32_t value) { (info.*set)(static_cast<Enum>(value)); };
}

// Captions are compared character by character, so the full-width letters of Work12Form must stay
// full-width.
const TwoOptionCase cases[] = {
    // "No" on the left: a Hard surface; "Yes" on the right: an Easy one.
    {"Work11Form", u"浸食を受けやすいか"_s, u"ErosionOptionButton"_s, u"No"_s, u"Yes"_s, 2, 1,
     Getter(&VegetationWorkInfo::ErosionResistance), Setter(&VegetationWorkInfo::SetErosionResistance)},
    {"Work12Form", u"土羽土を打てるか"_s, u"SoilTampingOptionButton"_s, u"Ｙｅｓ"_s, u"Ｎｏ"_s, 1, 2,
     Getter(&VegetationWorkInfo::CanSoilTamping), Setter(&VegetationWorkInfo::SetCanSoilTamping)},
    {"Work18Form", u"肥沃な土か"_s, u"SoilImplovingOptionButton"_s, u"Yes"_s, u"No"_s, 1, 2,
     Getter(&VegetationWorkInfo::HasSoilImproving), Setter(&VegetationWorkInfo::SetHasSoilImproving)},
    {"Work19Form", u"低い盛土か"_s, u"IsLowSlopeOptionButton"_s, u"Yes"_s, u"No"_s, 1, 2,
     Getter(&VegetationWorkInfo::IsLowSlope), Setter(&VegetationWorkInfo::SetIsLowSlope)},
};

class TwoOptionPanelTest : public ::testing::TestWithParam<TwoOptionCase>
{
protected:
    void SetUp() override
    {
        // The document is not yet given to the panel. Each test does this itself, after storing
        // the value it needs.
        panel = MakePanel(QString::fromLatin1(GetParam().name));
        document = NewDocument();
    }

    QRadioButton &Left() { return Option(*panel, GetParam().arrayName, 0); }
    QRadioButton &Right() { return Option(*panel, GetParam().arrayName, 1); }
    QList<int> Selected() { return SelectedOptions(*panel, GetParam().arrayName, 2); }
    // Reads the document at the moment of the call and dereferences its work information, so it
    // must not be used once that has been set to null.
    std::int32_t Stored() const { return GetParam().get(*document->VegetationWorkInfo()); }
    void Store(std::int32_t value) { GetParam().set(*document->VegetationWorkInfo(), value); }

    std::unique_ptr<slopepick::WorkPanel> panel;
    std::shared_ptr<terracore::GreenData> document;
};

TEST_P(TwoOptionPanelTest, AsksInAFrameWithTheOptionsSideBySide)
{
    auto *frame = qobject_cast<QGroupBox *>(Left().parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), GetParam().frameCaption);
    // Both options must have the same parent. This also makes their positions comparable in the
    // checks below.
    EXPECT_EQ(Right().parentWidget(), frame);
    EXPECT_EQ(Left().text(), GetParam().leftCaption);
    EXPECT_EQ(Right().text(), GetParam().rightCaption);
    EXPECT_LT(Left().geometry().right(), Right().x());
    EXPECT_EQ(Left().y(), Right().y());
}

TEST_P(TwoOptionPanelTest, ShowsTheStoredAnswer)
{
    // The right answer is shown first and the left one second on the same panel, so the selection
    // has to move and not just appear.
    Store(GetParam().rightValue);
    panel->SetGreenData(document, 0);
    EXPECT_EQ(Selected(), QList<int>{1});
    EXPECT_TRUE(panel->IsCorrectValue());
    Store(GetParam().leftValue);
    panel->SetGreenData(document, 0);
    EXPECT_EQ(Selected(), QList<int>{0});
}

TEST_P(TwoOptionPanelTest, AnUnansweredOrUnknownValueSelectsNothing)
{
    // 0 is the unanswered state and the others match no option. Unlike a soil or target out of
    // range, they raise no error here.
    for (const std::int32_t value : {0, 3, -1, -999}) {
        // A new panel for each value, because a panel keeps its earlier selection when it is shown
        // a document without an answer.
        auto fresh = MakePanel(QString::fromLatin1(GetParam().name));
        Store(value);
        fresh->SetGreenData(document, 0);
        EXPECT_EQ(SelectedOptions(*fresh, GetParam().arrayName, 2), QList<int>{}) << value;
        EXPECT_FALSE(fresh->IsCorrectValue()) << value;
    }
}

TEST_P(TwoOptionPanelTest, ShowingAnUnansweredDocumentKeepsTheEarlierSelection)
{
    Store(GetParam().leftValue);
    panel->SetGreenData(document, 0);
    auto other = NewDocument();
    panel->SetGreenData(other, 0);
    // The new document has no answer, so the left option selected by the first document stays
    // selected.
    EXPECT_EQ(Selected(), QList<int>{0});
}

TEST_P(TwoOptionPanelTest, WritesTheClickedOption)
{
    panel->SetGreenData(document, 0);
    Right().click();
    EXPECT_EQ(Selected(), QList<int>{1});
    ASSERT_TRUE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), GetParam().rightValue);
    // Going back to the left shows that a second write replaces the first.
    Left().click();
    EXPECT_EQ(Selected(), QList<int>{0});
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), GetParam().leftValue);
}

TEST_P(TwoOptionPanelTest, ClickingTheSelectedOptionKeepsIt)
{
    panel->SetGreenData(document, 0);
    Left().click();
    // Radio buttons do not toggle: a second click on the selected one must not clear it.
    Left().click();
    EXPECT_EQ(Selected(), QList<int>{0});
}

TEST_P(TwoOptionPanelTest, WithoutAnAnswerWritesNothing)
{
    // 7 belongs to neither option, so nothing gets selected, and a write of 1 or 2 would be
    // visible afterwards.
    Store(7);
    panel->SetGreenData(document, 0);
    ASSERT_FALSE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), 7);
}

TEST_P(TwoOptionPanelTest, ADocumentWithoutWorkInformationIsRefusedAndChangesNothing)
{
    // A selection is needed first, so that the test can tell an untouched panel from an empty one.
    Store(GetParam().leftValue);
    panel->SetGreenData(document, 0);
    auto broken = NewDocument();
    broken->SetVegetationWorkInfo(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenData(broken, 0); }),
              automation::errors::ObjectVariableNotSet);
    EXPECT_EQ(Selected(), QList<int>{0});
    // The panel still writes into the document it was given before.
    Right().click();
    // Stored() reads the first document, so the changed value there proves that the refused
    // document did not take its place.
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), GetParam().rightValue);
}

TEST_P(TwoOptionPanelTest, WorkInformationRemovedLaterRaisesObjectNotSet)
{
    panel->SetGreenData(document, 0);
    // An unanswered panel writes nothing, so a selection is made to force access to the missing
    // part.
    Left().click();
    document->SetVegetationWorkInfo(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), automation::errors::ObjectVariableNotSet);
}

INSTANTIATE_TEST_SUITE_P(Panels, TwoOptionPanelTest, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The erodibility panel reverses the order: a stored Easy is "Yes", on the
// right, and choosing "No" means a hardly eroded surface.
TEST(Work11FormTest, YesIsEasyOnTheRightAndNoWritesHard)
{
    auto panel = MakePanel(u"Work11Form"_s);
    auto document = NewDocument();
    document->VegetationWorkInfo()->SetErosionResistance(ErosionResistance::Easy);
    panel->SetGreenData(document, 0);
    // The option is addressed by its full control name, so this check does not depend on the left
    // and right columns of the table.
    EXPECT_TRUE(Child<QRadioButton>(*panel, u"ErosionOptionButton(1)"_s).isChecked());
    EXPECT_EQ(Child<QRadioButton>(*panel, u"ErosionOptionButton(1)"_s).text(), u"Yes"_s);
    Child<QRadioButton>(*panel, u"ErosionOptionButton(0)"_s).click();
    panel->SetGreenDataFields();
    // The click on option 0 replaces the stored Easy, although that option has the lower index and
    // Easy the lower number.
    EXPECT_EQ(document->VegetationWorkInfo()->ErosionResistance(), ErosionResistance::Hard);
}

TEST(Work12FormTest, WritesYesFromTheLeftFullWidthOption)
{
    auto panel = MakePanel(u"Work12Form"_s);
    auto document = NewDocument();
    panel->SetGreenData(document, 0);
    Child<QRadioButton>(*panel, u"SoilTampingOptionButton(0)"_s).click();
    panel->SetGreenDataFields();
    // Option 0 stores yes here, while on Work11Form option 0 is the "No" answer.
    EXPECT_EQ(document->VegetationWorkInfo()->CanSoilTamping(), YesNo::yes);
}

} // namespace

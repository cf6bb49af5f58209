// The crack interval: a threshold and two comparisons chosen by the variant.

#include "Work3Form.h"

#include "WorkPanelTestSupport.h"

#include <fixes/Fixes.h>

#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;
using terracore::SignType;

// SetUp creates the panel but does not give it the document. Each test first stores what it needs
// in the record and then calls SetGreenData, because the selection is taken from the record during
// that call.
class Work3FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel = MakePanel(u"Work3Form"_s);
        form = qobject_cast<slopepick::Work3Form *>(panel.get());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use form
        // without checking it.
        ASSERT_NE(form, nullptr);
        document = NewDocument();
    }

    QRadioButton &Option(int i)
    {
        return Child<QRadioButton>(*panel, u"CrackIntervalOptionButton(%1)"_s.arg(i));
    }
    // Dereferences the record, so it may be called only while the document has one.
    terracore::VegetationWorkInfo &Work() { return *document->VegetationWorkInfo(); }

    std::unique_ptr<slopepick::WorkPanel> panel;
    // The same object as panel, seen as its own class for Threshold, SignA and SignB; panel owns
    // it.
    slopepick::Work3Form *form = nullptr;
    std::shared_ptr<terracore::GreenData> document;
};

struct VariantCase
{
    std::int16_t subNo;
    std::int16_t threshold;
    // signA belongs to option 0 with the caption left, signB to option 1 with the caption right.
    SignType signA, signB;
    QString left, right;
};

class Work3VariantTest : public Work3FormTest, public ::testing::WithParamInterface<VariantCase>
{
};

TEST_P(Work3VariantTest, TheVariantGivesThresholdComparisonsAndCaptions)
{
    const VariantCase &c = GetParam();
    panel->SetGreenData(document, c.subNo);
    EXPECT_EQ(form->Threshold(), c.threshold);
    EXPECT_EQ(form->SignA(), c.signA);
    EXPECT_EQ(form->SignB(), c.signB);
    EXPECT_EQ(Option(0).text(), c.left);
    EXPECT_EQ(Option(1).text(), c.right);
    // The index order must also be the order on screen, or left and right in the table would mean
    // nothing.
    EXPECT_LT(Option(0).x(), Option(1).x());
}

// Variants 3 and 5 share the threshold 50 but differ at the boundary: an interval of exactly 50 cm
// belongs to the right option in variant 3 (50 or more) and to the left one in variant 5 (50 or
// less). Variants 4 and 6 differ in the same way at 20.
INSTANTIATE_TEST_SUITE_P(
    Variants, Work3VariantTest,
    ::testing::Values(
        VariantCase{1, 10, SignType::LessThan, SignType::OrMore, u"10cm未満"_s, u"10cm以上"_s},
        VariantCase{2, 10, SignType::LessThan, SignType::OrMore, u"10cm未満"_s, u"10cm以上"_s},
        VariantCase{3, 50, SignType::LessThan, SignType::OrMore, u"50cm未満"_s, u"50cm以上"_s},
        VariantCase{4, 20, SignType::LessThan, SignType::OrMore, u"20cm未満"_s, u"20cm以上"_s},
        VariantCase{5, 50, SignType::OrLess, SignType::MoreThan, u"50cm以内"_s, u"50cmより大きい"_s},
        VariantCase{6, 20, SignType::OrLess, SignType::MoreThan, u"20cm以内"_s, u"20cmより大きい"_s}));

// The known variants are 1 to 6. Both 9 and 0 fall outside, so the threshold 50, the comparisons
// and the captions of variant 5 stay.
TEST_F(Work3FormTest, AnUnknownVariantKeepsThePreviousOne)
{
    panel->SetGreenData(document, 5);
    panel->SetGreenData(document, 9);
    EXPECT_EQ(form->Threshold(), 50);
    EXPECT_EQ(form->SignA(), SignType::OrLess);
    EXPECT_EQ(form->SignB(), SignType::MoreThan);
    EXPECT_EQ(Option(0).text(), u"50cm以内"_s);
    EXPECT_EQ(Option(1).text(), u"50cmより大きい"_s);
    panel->SetGreenData(document, 0);
    EXPECT_EQ(form->Threshold(), 50);
}

TEST_F(Work3FormTest, AnUnknownFirstVariantHasNoThresholdAndSelectsNothing)
{
    panel->SetGreenData(document, 7);
    EXPECT_EQ(form->Threshold(), 0);
    EXPECT_EQ(form->SignA(), SignType::None);
    EXPECT_EQ(form->SignB(), SignType::None);
    // With no earlier variant to keep, the caption is the threshold 0 and the unit, with no word
    // for the comparison.
    EXPECT_EQ(Option(0).text(), u"0cm"_s);
    EXPECT_FALSE(Option(0).isChecked());
    EXPECT_FALSE(Option(1).isChecked());
    EXPECT_FALSE(panel->IsCorrectValue());
}

// The stored 50 differs from variant 4's threshold of 20, yet option 0 is selected because the
// comparison alone is matched. Writing then replaces the 50 with 20.
TEST_F(Work3FormTest, TheStoredComparisonSelectsItsOptionWhateverTheNumber)
{
    Work().SetCrackIntervalSign(SignType::LessThan);
    Work().SetCrackIntervalNumeric(50);
    panel->SetGreenData(document, 4);
    EXPECT_TRUE(Option(0).isChecked());
    EXPECT_FALSE(Option(1).isChecked());
    EXPECT_TRUE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Work().CrackIntervalNumeric(), 20);
    EXPECT_EQ(Work().CrackIntervalSign(), SignType::LessThan);
}

TEST_F(Work3FormTest, TheSecondComparisonSelectsTheRightOption)
{
    Work().SetCrackIntervalSign(SignType::MoreThan);
    panel->SetGreenData(document, 6);
    EXPECT_FALSE(Option(0).isChecked());
    EXPECT_TRUE(Option(1).isChecked());
}

// OrLess is a comparison of variants 5 and 6. Variant 1 knows LessThan and OrMore, and the near
// match must not count.
TEST_F(Work3FormTest, AComparisonOfAnotherVariantSelectsNothing)
{
    Work().SetCrackIntervalSign(SignType::OrLess);
    panel->SetGreenData(document, 1);
    EXPECT_FALSE(Option(0).isChecked());
    EXPECT_FALSE(Option(1).isChecked());
}

// OrLess is not a comparison of variant 3, so nothing is selected. Writing still stores the
// threshold 50 but leaves the old comparison in place; IsCorrectValue is what tells a caller that
// there is no answer.
TEST_F(Work3FormTest, WithoutAnAnswerOnlyTheThresholdIsWritten)
{
    Work().SetCrackIntervalSign(SignType::OrLess);
    panel->SetGreenData(document, 3);
    EXPECT_FALSE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Work().CrackIntervalNumeric(), 50);
    EXPECT_EQ(Work().CrackIntervalSign(), SignType::OrLess);
}

TEST_F(Work3FormTest, TheUsersChoiceIsWritten)
{
    panel->SetGreenData(document, 5);
    Option(1).click();
    EXPECT_TRUE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Work().CrackIntervalNumeric(), 50);
    EXPECT_EQ(Work().CrackIntervalSign(), SignType::MoreThan);
    // The options exclude each other, so choosing the left one clears the right one, and the next
    // write replaces MoreThan with OrLess.
    Option(0).click();
    EXPECT_FALSE(Option(1).isChecked());
    panel->SetGreenDataFields();
    EXPECT_EQ(Work().CrackIntervalSign(), SignType::OrLess);
}

// The click is not written to the first document and nothing is stored in the second, so the
// selection lives in the panel itself.
TEST_F(Work3FormTest, ShowingAnotherDocumentKeepsTheSelection)
{
    panel->SetGreenData(document, 2);
    Option(1).click();
    panel->SetGreenData(NewDocument(), 2);
    EXPECT_TRUE(Option(1).isChecked());
}

// The library's texts live once per process, and any test before this one
// may have filled them: the check runs in a fresh process of this program
// that runs this test alone.
TEST_F(Work3FormTest, FillsTheLibrarysFixedTextsWhenGivenADocument)
{
    // The "fast" style would fork this process and inherit texts that are already filled;
    // "threadsafe" starts the program again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // SetUp runs in the new process too, so filledBefore is read after the panel exists: creating
    // a panel must not fill the texts, giving it a document must. Any other outcome exits with 1
    // and fails.
    EXPECT_EXIT(
        {
            const bool filledBefore = fixes::IsFixesInitialized();
            panel->SetGreenData(document, 1);
            std::exit(!filledBefore && fixes::IsFixesInitialized() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Work3FormTest, WithoutTheWorkRecordNothingChanges)
{
    Work().SetCrackIntervalSign(SignType::LessThan);
    panel->SetGreenData(document, 4);
    auto bare = NewDocument();
    bare->SetVegetationWorkInfo(nullptr);
    // Variant 5 would bring the threshold 50. That 20 and its caption remain shows that the
    // missing record is noticed before any part of the new variant is taken over.
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenData(bare, 5); }), automation::errors::ObjectVariableNotSet);
    EXPECT_EQ(form->Threshold(), 20);
    EXPECT_EQ(Option(0).text(), u"20cm未満"_s);
    // Now neither document has a record, so writing must raise whichever of the two the panel
    // holds.
    document->SetVegetationWorkInfo(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), automation::errors::ObjectVariableNotSet);
}

} // namespace

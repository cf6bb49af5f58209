/*
 * Checks how the tables read before InitFixes. The flag and the tables are shared by the whole
 * process, so these tests fail if anything in the same run has called InitFixes first.
 */
#include <fixes/Fixes.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

// Before InitFixes every entry reads as the empty text or zero, without error.
TEST(FixesBeforeInit, EntriesAreEmptyAndFlagIsFalse)
{
    EXPECT_FALSE(fixes::IsFixesInitialized());
    EXPECT_TRUE(fixes::BookTitle(1).isEmpty());
    EXPECT_TRUE(fixes::TargetTypeName(3).isEmpty());
    EXPECT_TRUE(fixes::WorkName(9).isEmpty());
    EXPECT_TRUE(fixes::ButtonToolTip(fixes::PointButtonToolTip).isEmpty());
    EXPECT_TRUE(fixes::HelpDocFile(33).isEmpty());
    EXPECT_EQ(fixes::PlantClassNumber(1), 0);
    EXPECT_FALSE(fixes::WorkUsesThickness(2));
    EXPECT_TRUE(fixes::AdviceTexts.SuccessionNote.isEmpty());
    EXPECT_TRUE(fixes::AdviceTexts.TargetCommunityText(2, 2).isEmpty());
    EXPECT_EQ(fixes::AdviceTexts.OrderTable(2, 0), 0);
    EXPECT_EQ(fixes::AdviceTexts.ThicknessChoice(11), fixes::ThicknessChoiceInfo{});
}

// The index is checked against the table's size, not against what has been filled, so -999 fails
// here too.
TEST(FixesBeforeInit, OutOfRangeIsAnErrorEvenWhenEmpty)
{
    testsupport::ExpectError([] { (void)fixes::WorkName(-999); }, automation::errors::SubscriptOutOfRange);
}

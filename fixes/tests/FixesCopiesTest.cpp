#include "FixesProbe.h"

#include <gtest/gtest.h>

// Each library that links the fixed texts has tables of its own: filling
// or changing one library's copy leaves the other's as it was.
TEST(FixesCopies, InitialisingOneLibraryLeavesTheOtherEmpty)
{
    ASSERT_FALSE(ProbeAIsInitialized());
    ASSERT_FALSE(ProbeBIsInitialized());

    ProbeAInit();

    EXPECT_TRUE(ProbeAIsInitialized());
    EXPECT_EQ(ProbeABookTitle(2), u"新・斜面崩壊防止工事の設計と実例");
    EXPECT_FALSE(ProbeBIsInitialized());
    EXPECT_EQ(ProbeBBookTitle(2), u"");

    ProbeBInit();
    ProbeBSetBookTitle(2, u"変更");
    EXPECT_EQ(ProbeBBookTitle(2), u"変更");
    EXPECT_EQ(ProbeABookTitle(2), u"新・斜面崩壊防止工事の設計と実例");
}

/*
 * Checks the library's free routines directly, without creating a panel: how a soil number is
 * classified, which vegetation work numbers count as turf work, and which title a question gets.
 * The expected values stand in tables that feed parameterised tests, so a new case is usually a
 * new row. Titles that depend on the variant have rows of their own; the others are reached by
 * walking WorkPanelTable, so a panel added there without a title fails here. Failing calls are run
 * through helpers that hand back the error raised, which is compared by number.
 */
#include "SlopepickModule.h"
#include "WorkPanelTable.h"

#include <terracore/GreenData.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::SlopepickModule;
using terracore::SoilFamily;
using terracore::SoilType;

struct SoilCase
{
    // Kept as a plain number and cast in the test, so that the table can list 7 and -999 beside
    // the ordinary values.
    std::int32_t soil;
    SoilFamily family;
    bool isSoil;
    std::int32_t fillGroup;
};

class SoilRoutinesTest : public ::testing::TestWithParam<SoilCase>
{
};

// The three answers cannot be derived from one another: 4 is in the sandy family but is no soil,
// and 6 is no soil either yet has fill group 1.
TEST_P(SoilRoutinesTest, ClassifyTheSoil)
{
    const SoilCase &c = GetParam();
    const auto soil = static_cast<SoilType>(c.soil);
    EXPECT_EQ(GetSoilFamily(soil), c.family);
    EXPECT_EQ(IsSoil(soil), c.isSoil);
    EXPECT_EQ(GetFillMaterialGroup(soil), c.fillGroup);
}

INSTANTIATE_TEST_SUITE_P(SoilTypes, SoilRoutinesTest,
                         ::testing::Values(SoilCase{0, SoilFamily::None, false, 0},
                                           SoilCase{1, SoilFamily::SandySoilFamily, true, 2},
                                           SoilCase{2, SoilFamily::CohesiveSoilFamily, true, 2},
                                           SoilCase{3, SoilFamily::SandySoilFamily, true, 2},
                                           SoilCase{4, SoilFamily::SandySoilFamily, false, 0},
                                           SoilCase{5, SoilFamily::SandySoilFamily, false, 0},
                                           SoilCase{6, SoilFamily::SandySoilFamily, false, 1},
                                           SoilCase{7, SoilFamily::None, false, 0},
                                           SoilCase{-999, SoilFamily::None, false, 0}));

class TurfWorkTest : public ::testing::TestWithParam<std::pair<std::int16_t, bool>>
{
};

TEST_P(TurfWorkTest, StripTurfingAndTurfLayingAreTurfWork)
{
    auto document = std::make_shared<terracore::GreenData>();
    document->VegetationWorkInfo()->SetVegetationWorkID(GetParam().first);
    EXPECT_EQ(IsTurfWork(*document), GetParam().second);
}

// The two turf numbers, 4 and 7, are not adjacent; 3, 5, 6 and 9 around them would catch a range
// comparison.
INSTANTIATE_TEST_SUITE_P(
    WorkIds, TurfWorkTest,
    ::testing::Values(std::pair<std::int16_t, bool>{1, false}, std::pair<std::int16_t, bool>{3, false},
                      std::pair<std::int16_t, bool>{4, true}, std::pair<std::int16_t, bool>{5, false},
                      std::pair<std::int16_t, bool>{6, false}, std::pair<std::int16_t, bool>{7, true},
                      std::pair<std::int16_t, bool>{9, false}, std::pair<std::int16_t, bool>{-999, false}));

// The plain test can share the fixture's name because the parameterised instances run under the
// prefix WorkIds.
TEST(TurfWorkTest, ADocumentWithoutAWorkRecordIsAnError)
{
    auto document = std::make_shared<terracore::GreenData>();
    document->SetVegetationWorkInfo(nullptr);
    EXPECT_EQ(testsupport::ErrorNumberOf([&] { IsTurfWork(*document); }),
              automation::errors::ObjectVariableNotSet);
}

struct TitleCase
{
    std::int16_t no, subNo;
    QString title;
};

class JudgeTitleTest : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(JudgeTitleTest, NamesTheQuestion)
{
    EXPECT_EQ(GetJudgeTitle({GetParam().no, GetParam().subNo, 0}), GetParam().title);
}

// Question 14 has a title of its own for variant 1 alone among these rows, while question 3
// changes its title between variants 2 and 3.
INSTANTIATE_TEST_SUITE_P(Questions, JudgeTitleTest,
                         ::testing::Values(TitleCase{14, 1, u"岩質"_s}, TitleCase{14, 0, u"礫質土か"_s},
                                           TitleCase{14, 2, u"礫質土か"_s}, TitleCase{3, 1, u"亀裂間隔"_s},
                                           TitleCase{3, 2, u"亀裂間隔"_s}, TitleCase{3, 3, u"岩の亀裂間隔"_s},
                                           TitleCase{3, 6, u"岩の亀裂間隔"_s}));

// The question of every other panel of the library has a title of its own,
// whatever its variant.
TEST(JudgeTitleTest, EveryOtherPanelsQuestionHasATitle)
{
    const std::int16_t titledByVariant[] = {3, 14}; // the rows of JudgeTitleTest above
    for (const slopepick::WorkPanelRow &row : slopepick::WorkPanelTable()) {
        if (std::find(std::begin(titledByVariant), std::end(titledByVariant), row.number) !=
            std::end(titledByVariant))
            continue;
        // Variants 1 and 5 stand for all variants here, which is why the questions titled by
        // variant are skipped above.
        const QString title = GetJudgeTitle({row.number, 1, 0});
        EXPECT_FALSE(title.isEmpty()) << row.number;
        EXPECT_EQ(GetJudgeTitle({row.number, 5, 0}), title) << row.number;
    }
    EXPECT_EQ(GetJudgeTitle({11, 0, 0}), u"浸食を受けやすいか"_s);
    EXPECT_EQ(GetJudgeTitle({91, 0, 0}), u"勾配修正または緑化目標の変更を検討する"_s);
}

TEST(JudgeTitleTest, AQuestionWithoutATitleIsAnError)
{
    // 4, 8, 21 and 89 lie right beside the numbers of existing panels (3, 9, 20 and 90), so a
    // lookup that rounds to a neighbour would be noticed.
    for (std::int16_t no : {0, 4, 8, 21, 89, -1}) {
        const automation::Error error = testsupport::RaisedBy([&] { GetJudgeTitle({no, 0, 0}); });
        EXPECT_EQ(error.Number(), automation::errors::ResourceNotFound) << no;
        EXPECT_FALSE(error.Description().empty()) << no;
    }
}

} // namespace

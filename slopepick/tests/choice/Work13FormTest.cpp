// The degree-of-weathering panel: the soil decides which grades are
// offered and clears the grade chosen before.

#include "ChoiceTestSupport.h"

#include <terracore/SiteCondition.h>
#include <terracore/VegetationWorkInfo.h>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;
using terracore::SoilType;
using terracore::WeatherType;

// Option indices run from 0 within each group, while the stored enum value is the index plus 1:
// soil option 0 is SandySoil, option 3 is SoftRock.
const QString Soil = u"SoilTypeOptionButton"_s;
const QString Weather = u"WeatherOptionButton"_s;

struct OfferCase
{
    const char *name;
    std::int16_t subNo;
    int soil;            // option clicked
    QList<bool> offered; // 新鮮, 亀裂面風化, 弱風化, 強風化
};

// The flags stand in the order of the weather options, so index 0 is 新鮮. These expected lists
// serve both soil and variant checks below.
const QList<bool> soilsOnly = {false, false, true, true};
const QList<bool> noFresh = {false, true, true, true};
const QList<bool> all = {true, true, true, true};

// Variants 1 and 2 differ only for soils 3 and 4: variant 1 withholds 新鮮 from them, variant 2
// offers them all four grades. Crushed rock loses 新鮮 in both. The rows for 0, 3 and -1 use soils
// that variants 1 and 2 restrict, so a full offer there shows that the soil has no effect.
const OfferCase offerCases[] = {
    {"v1_sandy", 1, 0, soilsOnly},    {"v1_cohesive", 1, 1, soilsOnly}, {"v1_gravelly", 1, 2, soilsOnly},
    {"v1_soft_rock", 1, 3, noFresh},  {"v1_hard_rock", 1, 4, noFresh},  {"v1_crushed", 1, 5, noFresh},
    {"v2_sandy", 2, 0, soilsOnly},    {"v2_cohesive", 2, 1, soilsOnly}, {"v2_gravelly", 2, 2, soilsOnly},
    {"v2_soft_rock", 2, 3, all},      {"v2_hard_rock", 2, 4, all},      {"v2_crushed", 2, 5, noFresh},
    {"v0_sandy", 0, 0, all},          {"v0_crushed", 0, 5, all},        {"v3_sandy", 3, 0, all},
    {"vminus1_gravelly", -1, 2, all},
};

class Work13OfferTest : public ::testing::TestWithParam<OfferCase>
{
};

TEST_P(Work13OfferTest, TheClickedSoilDecidesTheOfferedGrades)
{
    auto panel = MakePanel(u"Work13Form"_s);
    // The variant arrives with the document, so this call has to come before the click. The new
    // document holds no soil, which makes the click the first choice.
    panel->SetGreenData(NewDocument(), GetParam().subNo);
    Option(*panel, Soil, GetParam().soil).click();
    EXPECT_EQ(EnabledOptions(*panel, Weather, 4), GetParam().offered);
}

TEST_P(Work13OfferTest, AStoredSoilOffersTheSameGrades)
{
    auto panel = MakePanel(u"Work13Form"_s);
    auto document = NewDocument();
    // Turns the option index into the stored value, for example index 3 into 4, SoftRock. The soil
    // is set before the document is shown, so the offer has to come from loading and not from a
    // click.
    document->SiteCondition()->SetSoilType(static_cast<SoilType>(GetParam().soil + 1));
    panel->SetGreenData(document, GetParam().subNo);
    EXPECT_EQ(SelectedOptions(*panel, Soil, 6), QList<int>{GetParam().soil});
    EXPECT_EQ(EnabledOptions(*panel, Weather, 4), GetParam().offered);
}

// The case name becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and needs the names to be unique, hence "vminus1" for -1.
INSTANTIATE_TEST_SUITE_P(Matrix, Work13OfferTest, ::testing::ValuesIn(offerCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Work13FormTest, ANewSoilClearsTheGradeAndARockOffersCrackWeatheringAgain)
{
    auto panel = MakePanel(u"Work13Form"_s);
    panel->SetGreenData(NewDocument(), 1);
    // No soil is chosen yet, so every grade is enabled and this click takes effect. A grade alone
    // already makes the panel's answer correct.
    Option(*panel, Weather, 3).click(); // 強風化
    ASSERT_TRUE(panel->IsCorrectValue());
    Option(*panel, Soil, 0).click(); // 砂質土
    // Sandy soil still offers option 3, so the selection goes because the soil changed, not
    // because the grade became unavailable.
    EXPECT_EQ(SelectedOptions(*panel, Weather, 4), QList<int>{});
    EXPECT_EQ(EnabledOptions(*panel, Weather, 4), soilsOnly);
    EXPECT_FALSE(panel->IsCorrectValue());
    Option(*panel, Soil, 4).click(); // 硬岩
    EXPECT_TRUE(Option(*panel, Weather, 1).isEnabled());
}

// The user sees which grades a soil does not offer.
TEST(Work13FormTest, AGradeNotOfferedIsDrawnGrey)
{
    auto panel = MakePanel(u"Work13Form"_s);
    panel->SetGreenData(NewDocument(), 1);
    Option(*panel, Soil, 0).click();
    const QRadioButton &fresh = Option(*panel, Weather, 0);
    ASSERT_FALSE(fresh.isEnabled());
    // The two colours come from the palette's disabled and active groups. Qt draws with the
    // disabled group only while the widget is disabled, which is why that is asserted first.
    EXPECT_NE(fresh.palette().color(QPalette::Disabled, QPalette::WindowText),
              fresh.palette().color(QPalette::Active, QPalette::WindowText));
}

// Soft rock chosen with the grade 新鮮 (variant 2 offers every grade for
// both rocks), then one more step: only a soil that really changes by the
// user's hand, or a document shown again, clears the grade.
struct ClearingCase
{
    const char *name;
    // The step receives the document too, because two of the cases show it again and one of those
    // edits it first.
    std::function<void(slopepick::WorkPanel &panel, const std::shared_ptr<terracore::GreenData> &document)>
        step;
    // Indices of the weather options selected after the step; an empty list means none.
    QList<int> grade;
};

const ClearingCase clearingCases[] = {
    {"click_on_the_chosen_soil_keeps_the_grade",
     [](slopepick::WorkPanel &panel, const auto &) {
         // Qt emits clicked even when a radio button is already checked, so a panel that cleared
         // the grade on every click would fail here.
         QTest::mouseClick(&Option(panel, Soil, 3), Qt::LeftButton);
     },
     {0}},
    {"space_on_the_chosen_soil_keeps_the_grade",
     [](slopepick::WorkPanel &panel, const auto &) {
         QTest::keyClick(&Option(panel, Soil, 3), Qt::Key_Space);
     },
     {0}},
    {"another_soil_clears_the_grade",
     [](slopepick::WorkPanel &panel, const auto &) {
         // Hard rock also offers 新鮮 in variant 2, so only the change of soil can explain the lost
         // selection.
         QTest::mouseClick(&Option(panel, Soil, 4), Qt::LeftButton);
     },
     {}},
    {"the_document_shown_again_without_a_grade_clears_it",
     [](slopepick::WorkPanel &panel, const auto &document) { panel.SetGreenData(document, 2); },
     {}},
    {"the_document_shown_again_with_a_grade_selects_it",
     [](slopepick::WorkPanel &panel, const auto &document) {
         // The grade clicked during setup is never written to the document, so showing it again
         // displays the stored value. Hard corresponds to option 3, which replaces the clicked
         // option 0.
         document->VegetationWorkInfo()->SetWeatherType(WeatherType::Hard);
         panel.SetGreenData(document, 2);
     },
     {3}},
};

class Work13ClearingTest : public ::testing::TestWithParam<ClearingCase>
{
};

TEST_P(Work13ClearingTest, OnlyANewSoilClearsTheGrade)
{
    auto panel = MakePanel(u"Work13Form"_s);
    panel->show();
    auto document = NewDocument();
    // Variant 2 is needed here: in variant 1 soft rock disables option 0, and click() does nothing
    // on a disabled button.
    document->SiteCondition()->SetSoilType(SoilType::SoftRock);
    panel->SetGreenData(document, 2);
    Option(*panel, Weather, 0).click();
    ASSERT_EQ(SelectedOptions(*panel, Weather, 4), QList<int>{0});
    GetParam().step(*panel, document);
    EXPECT_EQ(SelectedOptions(*panel, Weather, 4), GetParam().grade);
}

INSTANTIATE_TEST_SUITE_P(Steps, Work13ClearingTest, ::testing::ValuesIn(clearingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Work13FormTest, AnOmittedVariantOffersEveryGrade)
{
    auto panel = MakePanel(u"Work13Form"_s);
    auto document = NewDocument();
    document->SiteCondition()->SetSoilType(SoilType::SandySoil);
    // Sandy soil would disable options 0 and 1 in variants 1 and 2, so the default variant must
    // behave like neither.
    panel->SetGreenData(document);
    EXPECT_EQ(EnabledOptions(*panel, Weather, 4), all);
}

TEST(Work13FormTest, WithoutASoilEveryGradeIsOffered)
{
    auto panel = MakePanel(u"Work13Form"_s);
    // Variant 1 restricts the grades for each of the six soils, so the full offer here comes from
    // the missing soil.
    panel->SetGreenData(NewDocument(), 1);
    EXPECT_EQ(SelectedOptions(*panel, Soil, 6), QList<int>{});
    EXPECT_EQ(EnabledOptions(*panel, Weather, 4), all);
}

TEST(Work13FormTest, AStoredGradeIsShownEvenWhenTheSoilDoesNotOfferIt)
{
    auto panel = MakePanel(u"Work13Form"_s);
    auto document = NewDocument();
    document->SiteCondition()->SetSoilType(SoilType::SandySoil);
    document->VegetationWorkInfo()->SetWeatherType(WeatherType::Fresh);
    // Loading keeps a stored grade that the soil rules out: the option is checked and disabled at
    // once. IsCorrectValue looks at the selection and does not require the grade to be offered.
    panel->SetGreenData(document, 1);
    EXPECT_EQ(SelectedOptions(*panel, Weather, 4), QList<int>{0});
    EXPECT_FALSE(Option(*panel, Weather, 0).isEnabled());
    EXPECT_TRUE(panel->IsCorrectValue());
}

// In these cases the answer is correct exactly when a grade is clicked; the soil is optional. A
// group without a selection leaves its stored value alone.
struct WriteCase
{
    const char *name;
    int soil;    // option clicked, -1 none
    int weather; // option clicked, -1 none
    bool correct;
    SoilType soilType;       // stored afterwards
    WeatherType weatherType; // stored afterwards
};

// The document holds cohesive soil and hard weathering before the write.
const WriteCase writeCases[] = {
    {"soil_and_grade", 3, 2, true, SoilType::SoftRock, WeatherType::Soft},
    {"grade_only", -1, 0, true, SoilType::CohesiveSoil, WeatherType::Fresh},
    {"soil_only", 5, -1, false, SoilType::BrokenRock, WeatherType::Hard},
    {"nothing", -1, -1, false, SoilType::CohesiveSoil, WeatherType::Hard},
};

class Work13WriteTest : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(Work13WriteTest, WritesWhatIsSelected)
{
    const WriteCase &c = GetParam();
    auto panel = MakePanel(u"Work13Form"_s);
    auto document = NewDocument();
    // The document is shown while still empty and filled afterwards. Filled first, it would
    // preselect both groups, and the "nothing" case could not show that unselected groups keep the
    // stored values.
    panel->SetGreenData(document, 0);
    document->SiteCondition()->SetSoilType(SoilType::CohesiveSoil);
    document->VegetationWorkInfo()->SetWeatherType(WeatherType::Hard);
    if (c.soil >= 0)
        Option(*panel, Soil, c.soil).click();
    if (c.weather >= 0)
        Option(*panel, Weather, c.weather).click();
    EXPECT_EQ(panel->IsCorrectValue(), c.correct);
    // Writing does not depend on a correct answer: "soil_only" is incorrect, yet its soil is
    // stored while the grade stays Hard.
    panel->SetGreenDataFields();
    EXPECT_EQ(document->SiteCondition()->SoilType(), c.soilType);
    EXPECT_EQ(document->VegetationWorkInfo()->WeatherType(), c.weatherType);
}

INSTANTIATE_TEST_SUITE_P(Answers, Work13WriteTest, ::testing::ValuesIn(writeCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    std::int32_t soil, weather;
    QString missing; // the control named in the error
};

// The index named in the error is the stored value minus 1, so 7 gives 6 and -1 gives -2. The
// other value in each row is acceptable, with 0 meaning no selection, so only one control can be
// at fault.
const RefusedCase refusedCases[] = {
    {"soil_7", 7, 0, u"SoilTypeOptionButton(6)"_s},
    {"soil_minus_1", -1, 1, u"SoilTypeOptionButton(-2)"_s},
    {"weather_5", 1, 5, u"WeatherOptionButton(4)"_s},
    {"weather_minus_1", 0, -1, u"WeatherOptionButton(-2)"_s},
};

class Work13RefusedTest : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(Work13RefusedTest, AValueBeyondTheOptionsIsRefusedAndChangesNothing)
{
    auto panel = MakePanel(u"Work13Form"_s);
    auto shown = NewDocument();
    shown->SiteCondition()->SetSoilType(SoilType::HardRock);
    shown->VegetationWorkInfo()->SetWeatherType(WeatherType::CrackedFace);
    panel->SetGreenData(shown, 1);
    auto refused = NewDocument();
    refused->SiteCondition()->SetSoilType(static_cast<SoilType>(GetParam().soil));
    refused->VegetationWorkInfo()->SetWeatherType(static_cast<WeatherType>(GetParam().weather));
    // The refused document comes with variant 2, unlike the 1 in use, so that the checks below can
    // tell which variant the panel kept.
    const automation::Error error = testsupport::RaisedBy([&] { panel->SetGreenData(refused, 2); });
    EXPECT_EQ(error.Number(), automation::errors::ControlArrayElementDoesNotExist);
    EXPECT_NE(QString::fromStdU16String(error.Description()).indexOf(GetParam().missing), -1)
        << automation::ToUtf8(error.Description());
    EXPECT_EQ(SelectedOptions(*panel, Soil, 6), QList<int>{4});
    EXPECT_EQ(SelectedOptions(*panel, Weather, 4), QList<int>{1});
    EXPECT_EQ(EnabledOptions(*panel, Weather, 4), noFresh);
    // The panel keeps the earlier document and its variant.
    panel->SetGreenDataFields();
    // Had the panel taken over the refused document, the write would have stored the selected
    // HardRock in it.
    EXPECT_EQ(refused->SiteCondition()->SoilType(), static_cast<SoilType>(GetParam().soil));
    Option(*panel, Soil, 3).click();
    // Soft rock tells the variants apart: variant 1 withholds 新鮮, variant 2 would offer all four
    // grades.
    EXPECT_EQ(EnabledOptions(*panel, Weather, 4), noFresh);
}

INSTANTIATE_TEST_SUITE_P(Values, Work13RefusedTest, ::testing::ValuesIn(refusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Work13FormTest, MissingPartsRaiseObjectNotSetAndChangeNothing)
{
    auto panel = MakePanel(u"Work13Form"_s);
    auto document = NewDocument();
    panel->SetGreenData(document, 0);
    Option(*panel, Soil, 1).click();
    Option(*panel, Weather, 2).click();
    // Keeps the part alive so that the same object can be put back and inspected at the end.
    auto site = document->SiteCondition();
    document->SetSiteCondition(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), automation::errors::ObjectVariableNotSet);
    // The clicks alone write nothing, and the failed call must not store the grade either.
    // Removing each part in turn shows that both are checked before the first write, whichever is
    // written first.
    EXPECT_EQ(document->VegetationWorkInfo()->WeatherType(), WeatherType::None);
    document->SetSiteCondition(site);
    document->SetVegetationWorkInfo(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), automation::errors::ObjectVariableNotSet);
    EXPECT_EQ(site->SoilType(), SoilType::None);
}

} // namespace

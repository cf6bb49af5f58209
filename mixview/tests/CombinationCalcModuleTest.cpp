/*
 * Checks the site correction, the slope angle beneath it and the conversion from radians to
 * degrees. A table of cases drives the main test: each row becomes a design through Site, and the
 * result is compared with the row's four sub-factors and product. Separate tests cover the two
 * inputs that raise an error. Decimal values are written as text and parsed, so expected figures
 * do not pass through binary floating point.
 */
#include <mixview/CombinationCalcModule.h>
#include <mixview/MathFuncs.h>

#include <automation/Error.h>

#include <terracore/GreenData.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using automation::Currency;
using mixview::CombinationCalcModule::CalcSiteCorrection;
using mixview::CombinationCalcModule::SiteCorrection;
using terracore::Direction;
using terracore::SoilType;

Currency Dec(const char16_t *text)
{
    return Currency::Parse(text);
}

// Builds a design with just the four inputs that the cases vary. It relies on a new GreenData
// already holding its site condition and observation info, since both are dereferenced at once.
std::shared_ptr<terracore::GreenData> Site(const char16_t *pitch, SoilType soil, Direction direction,
                                           const char16_t *precipitation)
{
    auto design = std::make_shared<terracore::GreenData>();
    design->SiteCondition()->SetSlopePitch(Dec(pitch));
    design->SiteCondition()->SetSoilType(soil);
    design->SiteCondition()->SetDirection(direction);
    design->ObservationInfo()->SetPrecipitarion(Dec(precipitation));
    return design;
}

struct Case
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores; hence "pitch_0_84" for a pitch of 0.84.
    const char *name;
    const char16_t *pitch;
    SoilType soil;
    Direction direction;
    const char16_t *precipitation;
    // The expected results: the four sub-factors, then their product rounded to two decimals. For
    // steep_rock_dry, 0.9 × 0.9 × 1 × 0.7 = 0.567 gives 0.57; for gentle_south_rock_dry, 0.9 × 0.8
    // × 0.7 = 0.504 gives 0.5.
    const char16_t *c1;
    const char16_t *c2;
    const char16_t *c3;
    const char16_t *c4;
    const char16_t *C;
};

// The twelve possible results, then the borders of each sub-factor.
const Case cases[] = {
    {"gentle_soil_wet", u"1.0", SoilType::CohesiveSoil, Direction::North, u"1500", u"1", u"1", u"1", u"1",
     u"1"},
    {"gentle_soil_dry", u"1.0", SoilType::CohesiveSoil, Direction::North, u"800", u"1", u"1", u"1", u"0.7",
     u"0.7"},
    {"steep_soil_wet", u"0.5", SoilType::SandySoil, Direction::East, u"1500", u"0.9", u"1", u"1", u"1",
     u"0.9"},
    {"steep_soil_dry", u"0.5", SoilType::SandySoil, Direction::East, u"800", u"0.9", u"1", u"1", u"0.7",
     u"0.63"},
    {"gentle_rock_wet", u"1.0", SoilType::HardRock, Direction::North, u"1500", u"1", u"0.9", u"1", u"1",
     u"0.9"},
    {"gentle_rock_dry", u"1.0", SoilType::HardRock, Direction::West, u"800", u"1", u"0.9", u"1", u"0.7",
     u"0.63"},
    {"steep_rock_wet", u"0.5", SoilType::HardRock, Direction::East, u"1500", u"0.9", u"0.9", u"1", u"1",
     u"0.81"},
    {"steep_rock_dry", u"0.5", SoilType::HardRock, Direction::None, u"800", u"0.9", u"0.9", u"1", u"0.7",
     u"0.57"},
    {"gentle_south_rock_wet", u"1.0", SoilType::HardRock, Direction::South, u"1500", u"1", u"0.9", u"0.8",
     u"1", u"0.72"},
    {"gentle_south_rock_dry", u"1.0", SoilType::HardRock, Direction::South, u"800", u"1", u"0.9", u"0.8",
     u"0.7", u"0.5"},
    {"steep_south_rock_wet", u"0.5", SoilType::HardRock, Direction::South, u"1500", u"0.9", u"0.9", u"0.8",
     u"1", u"0.65"},
    {"steep_south_rock_dry", u"0.5", SoilType::HardRock, Direction::South, u"800", u"0.9", u"0.9", u"0.8",
     u"0.7", u"0.45"},
    // 49.97° rounds to 50.0 and counts as steep; 49.6° does not.
    {"pitch_0_84", u"0.84", SoilType::CohesiveSoil, Direction::North, u"1500", u"0.9", u"1", u"1", u"1",
     u"0.9"},
    {"pitch_0_85", u"0.85", SoilType::CohesiveSoil, Direction::North, u"1500", u"1", u"1", u"1", u"1", u"1"},
    {"precipitation_999", u"1.0", SoilType::CohesiveSoil, Direction::North, u"999", u"1", u"1", u"1", u"0.7",
     u"0.7"},
    {"precipitation_1000", u"1.0", SoilType::CohesiveSoil, Direction::North, u"1000", u"1", u"1", u"1", u"1",
     u"1"},
    {"hard_rock_north", u"1.0", SoilType::HardRock, Direction::North, u"1500", u"1", u"0.9", u"1", u"1",
     u"0.9"},
    {"soft_rock_south", u"1.0", SoilType::SoftRock, Direction::South, u"1500", u"1", u"1", u"1", u"1", u"1"},
    // Unset values take the mild side: an unset pitch gives a small negative angle.
    {"unset_site", u"-999", SoilType::None, Direction::None, u"-999", u"1", u"1", u"1", u"0.7", u"0.7"},
};

class CalcSiteCorrectionTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(CalcSiteCorrectionTest, GivesTheSubFactorsAndTheRoundedProduct)
{
    const Case &c = GetParam();
    const SiteCorrection result = CalcSiteCorrection(*Site(c.pitch, c.soil, c.direction, c.precipitation));
    // All five values are compared as one object and exactly, so a right product with a wrong
    // sub-factor still fails.
    EXPECT_EQ(result, (SiteCorrection{Dec(c.c1), Dec(c.c2), Dec(c.c3), Dec(c.c4), Dec(c.C)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcSiteCorrectionTest, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The angle comes from the reciprocal of the pitch, so zero has no result. The other inputs are
// ordinary values, which leaves the pitch as the cause of the error.
TEST(CalcSiteCorrection, PitchZeroIsADivisionByZero)
{
    testsupport::ExpectError(
        [] { CalcSiteCorrection(*Site(u"0", SoilType::HardRock, Direction::South, u"800")); },
        automation::errors::DivisionByZero);
}

TEST(CalcSiteCorrection, MissingSiteIsAnObjectError)
{
    terracore::GreenData design;
    // The site condition has to be removed explicitly, because a new design comes with one.
    design.SetSiteCondition(nullptr);
    testsupport::ExpectError([&] { CalcSiteCorrection(design); }, automation::errors::ObjectVariableNotSet);
}

TEST(SlopeAngle, RoundsToOneDecimal)
{
    using mixview::CombinationCalcModule::SlopeAngle;
    // The angle is the arctangent of 1 / pitch: 1 / 0.8 = 1.25 gives 51.34°, rounded to 51.3.
    EXPECT_EQ(SlopeAngle(Dec(u"0.8")), Dec(u"51.3"));
    // This and the next line enclose the 50 degree limit: 49.97° rounds up to 50, while 49.64°
    // becomes 49.6 and stays below it.
    EXPECT_EQ(SlopeAngle(Dec(u"0.84")), Dec(u"50"));
    EXPECT_EQ(SlopeAngle(Dec(u"0.85")), Dec(u"49.6"));
    EXPECT_EQ(SlopeAngle(Dec(u"1")), Dec(u"45"));
}

TEST(RadianToDegree, UsesPiToFourteenDecimals)
{
    using mixview::MathFuncs::RadianToDegree;
    EXPECT_EQ(RadianToDegree(1.0), 180.0 / 3.14159265358979);
    // Guards the shortened constant. It differs from M_PI by about 3.2e-15, which moves this
    // result by about 5.9e-14, enough for an exact comparison to notice. Replacing the constant
    // with M_PI would fail here.
    EXPECT_NE(RadianToDegree(1.0), 180.0 / M_PI);
    EXPECT_DOUBLE_EQ(RadianToDegree(3.14159265358979 / 4), 45.0);
    EXPECT_EQ(RadianToDegree(0.0), 0.0);
}

} // namespace

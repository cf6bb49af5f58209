/*
 * Derives the correction factors B to G of a plant from the site, the work method, the sowing
 * month and the plant's own data, and compares them with values worked out by hand. Single factors
 * are tested on blank designs holding only the inputs they need; the two samples then show them
 * together. A factor that cannot be derived, or does not apply, is UnsetCurrency, never 0.
 * ApplyFactors puts the results and the user's overrides into the calculation table, and
 * MissingFactors explains the gaps. Plants are counted from 1 in DeriveFactorsOf and the table,
 * from 0 in the overrides.
 */
#include "FactorDerivation.h"
#include "DesignReader.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using automation::Currency;
using automation::UnsetCurrency;

TEST(FactorDerivation, TreeSampleFactorsFollowTheReferencePanels)
{
    const HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    // ヤシャブシ: depth 0.5～1 → 0.75 cm; B = 0.75 ÷ 5 cm = 0.15. C: pitch 1:0.8 is
    // 51.3° (0.9), hard rock (0.9) facing south (0.8), 890 mm (0.7): 0.4536 → 0.45.
    // July is outside its season 3～6; woody plants in July: 0.7. E 30 % → 0.3,
    // F 1200 grains per gram, G 60 % → 0.6.
    const FactorValues f = DeriveFactorsOf(h, 1);
    // The mean of the two depths, (0.5 + 1) ÷ 2. With a single depth given, as for plant 4, that
    // depth is used as it stands.
    EXPECT_EQ(f.germinatingDepth, Cy(u"0.75"));
    EXPECT_EQ(f.Of(Factor::B), Cy(u"0.15"));
    EXPECT_EQ(f.Of(Factor::C), Cy(u"0.45"));
    EXPECT_EQ(f.Of(Factor::D), Cy(u"0.7"));
    EXPECT_EQ(f.Of(Factor::E), Cy(u"0.3"));
    EXPECT_EQ(f.Of(Factor::F), Currency(1200));
    EXPECT_EQ(f.Of(Factor::G), Cy(u"0.6"));
    // コマツナギ sows from 4 to 7: in season, D = 1. ヨモギ (herbaceous, 3～5 and
    // 9～10) in July: 0.8. Its one depth 0.5 gives B = 0.1.
    EXPECT_EQ(DeriveFactorsOf(h, 3).Of(Factor::D), Currency(1));
    EXPECT_EQ(DeriveFactorsOf(h, 4).Of(Factor::D), Cy(u"0.8"));
    EXPECT_EQ(DeriveFactorsOf(h, 4).Of(Factor::B), Cy(u"0.1"));
}

TEST(FactorDerivation, GrassSampleHasNoThicknessCorrection)
{
    const HostDesign h = ReadDesignFile(SamplePath("grass-fill-slope.json"));
    // Seed spraying: no sprayed base material, so B does not apply; 1:1.8,
    // sandy soil, 1540 mm: C = 1.00; April is in every plant's season.
    const FactorValues f = DeriveFactorsOf(h, 1);
    // Unset rather than 1: the method has no layer to relate the depth to, which is different from
    // a depth that needs no correction.
    EXPECT_EQ(f.Of(Factor::B), UnsetCurrency);
    EXPECT_EQ(f.Of(Factor::C), Currency(1));
    EXPECT_EQ(f.Of(Factor::D), Currency(1));
    EXPECT_EQ(f.Of(Factor::E), Cy(u"0.8"));
    EXPECT_EQ(f.Of(Factor::G), Cy(u"0.95"));
}

// One row of the thickness table. The numbers are kept as text for Cy, so that decimals such as
// 0.3333 are exact and do not pass through a binary double.
struct ThicknessCase
{
    const char *name;
    // 3 is spraying of base material and 2 soil spraying, which have a layer; 1 is seed spraying
    // and 5 a mat, which have none. -999 means not set, here and in the other fields.
    std::int16_t method;
    // In centimetres, like the depth, so that B is a plain ratio.
    std::int16_t thickness;
    const char16_t *depth;
    const char16_t *b;
};

class ThicknessCorrectionCases : public ::testing::TestWithParam<ThicknessCase>
{
};

TEST_P(ThicknessCorrectionCases, IsDepthOverThickness)
{
    const ThicknessCase &c = GetParam();
    terracore::GreenData design;
    // The method and the thickness are the only things set on an otherwise blank design, so the
    // result rests on these two and the depth.
    design.VegetationWorkInfo()->SetVegetationWorkID(c.method);
    design.VegetationWorkInfo()->SetMaterialThickness(c.thickness);
    EXPECT_EQ(ThicknessCorrection(design, Cy(c.depth)), Cy(c.b));
}

// Results are rounded to four decimals: 1 ÷ 3 = 0.3333 and 2 ÷ 3 = 0.6667. A seed deeper than the
// layer, 2 ÷ 1, is held at 1. A depth of 0 counts as no depth and gives unset, since B = 0 would
// end up as a divisor when the seed quantity is computed.
INSTANTIATE_TEST_SUITE_P(Table, ThicknessCorrectionCases,
                         ::testing::Values(ThicknessCase{"base_material_1_5_over_5", 3, 5, u"1.5", u"0.3"},
                                           ThicknessCase{"soil_spraying_1_over_3", 2, 3, u"1", u"0.3333"},
                                           ThicknessCase{"two_thirds_rounds_up", 3, 3, u"2", u"0.6667"},
                                           ThicknessCase{"thirty_centimetres", 3, 30, u"0.75", u"0.025"},
                                           ThicknessCase{"deeper_than_layer_is_1", 3, 1, u"2", u"1"},
                                           ThicknessCase{"seed_spraying_has_none", 1, 5, u"1", u"-999"},
                                           ThicknessCase{"mat_has_none", 5, 5, u"1", u"-999"},
                                           ThicknessCase{"no_thickness", 3, -999, u"1", u"-999"},
                                           ThicknessCase{"no_depth", 3, 5, u"-999", u"-999"},
                                           ThicknessCase{"zero_depth", 3, 5, u"0", u"-999"},
                                           ThicknessCase{"no_method", -999, 5, u"1", u"-999"}),
                         [](const auto &info) { return std::string(info.param.name); });

// One row of the season table: a sowing month, a plant class and up to two sowing periods, with
// the D expected from them.
struct SeasonCase
{
    const char *name;
    std::int16_t month;
    terracore::PlantClass plantClass;
    // Months from 1 to 12, both ends included. A begin after its end runs over the new year: 11 to
    // 2 holds January. A begin without an end still covers its own month, and -999 in both means
    // that there is no such period.
    std::int16_t begin1, end1, begin2, end2;
    const char16_t *d;
};

class SeasonCases : public ::testing::TestWithParam<SeasonCase>
{
};

// The season is looked at before the class: a plant without a class gets 1 inside its season, and
// unset outside it, where the class is needed to choose the value.
TEST_P(SeasonCases, InSeasonIsOneElseTheGuideline)
{
    const SeasonCase &c = GetParam();
    terracore::GreenData design;
    design.SetSeedingMonth(c.month);
    terracore::PlantProperties plant;
    plant.SetPlantClass(c.plantClass);
    plant.SetSeedingSeasonBegin1(c.begin1);
    plant.SetSeedingSeasonEnd1(c.end1);
    plant.SetSeedingSeasonBegin2(c.begin2);
    plant.SetSeedingSeasonEnd2(c.end2);
    EXPECT_EQ(SeedingSeasonCorrection(design, plant), Cy(c.d));
}

using PC = terracore::PlantClass;
// Outside the season the value depends on the month and on woody or herbaceous, with native and
// exotic grass both herbaceous: August gives 0.7 or 0.8. A result of 1 need not mean in season:
// herb_september lies outside 3 to 5, yet the herbaceous value for September is 1 itself. Without
// a month nothing can be said, and D is unset.
INSTANTIATE_TEST_SUITE_P(
    Table, SeasonCases,
    ::testing::Values(SeasonCase{"in_first_period", 4, PC::ArboreousPlant, 3, 5, -999, -999, u"1"},
                      SeasonCase{"in_second_period", 10, PC::NativeGrass, 3, 5, 9, 10, u"1"},
                      SeasonCase{"woody_august", 8, PC::ArboreousPlant, 3, 5, -999, -999, u"0.7"},
                      SeasonCase{"herb_august", 8, PC::ExoticGrass, 3, 5, -999, -999, u"0.8"},
                      SeasonCase{"woody_september", 9, PC::ArboreousPlant, 3, 5, -999, -999, u"0.5"},
                      SeasonCase{"herb_september", 9, PC::NativeGrass, 3, 5, -999, -999, u"1"},
                      SeasonCase{"woody_november", 11, PC::ArboreousPlant, 3, 5, -999, -999, u"0.5"},
                      SeasonCase{"herb_october", 10, PC::NativeGrass, 3, 5, -999, -999, u"0.7"},
                      SeasonCase{"woody_january", 1, PC::ArboreousPlant, 3, 5, -999, -999, u"0.8"},
                      SeasonCase{"herb_december", 12, PC::NativeGrass, 3, 5, -999, -999, u"0.9"},
                      SeasonCase{"period_over_new_year", 1, PC::ArboreousPlant, 11, 2, -999, -999, u"1"},
                      SeasonCase{"single_month_period", 9, PC::ArboreousPlant, -999, -999, 9, -999, u"1"},
                      SeasonCase{"no_periods_is_out_of_season", 7, PC::ExoticGrass, -999, -999, -999, -999,
                                 u"0.8"},
                      SeasonCase{"no_month", -999, PC::ExoticGrass, 3, 5, -999, -999, u"-999"},
                      SeasonCase{"no_class_out_of_season", 7, PC::None, 3, 5, -999, -999, u"-999"},
                      SeasonCase{"no_class_in_season", 4, PC::None, 3, 5, -999, -999, u"1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FactorDerivation, PercentagesBecomeFractions)
{
    terracore::PlantProperties plant;
    // A new plant has to give unset for each of the three, not a fraction made from its
    // placeholder values.
    EXPECT_EQ(GerminationFactor(plant), UnsetCurrency);
    EXPECT_EQ(GrainFactor(plant), UnsetCurrency); // a new plant holds −1 grains per gram
    EXPECT_EQ(PurityFactor(plant), UnsetCurrency);
    plant.SetGerminatingRateLow(Cy(u"85.5"));
    // Differs from the low rate on purpose: E must be 85.5 ÷ 100 = 0.855. Using the mean of the
    // two rates would give 0.9025 and fail.
    plant.SetGerminatingRateHigh(Currency(95));
    plant.SetGrainPerGram(Cy(u"450"));
    plant.SetPurity(98);
    EXPECT_EQ(GerminationFactor(plant), Cy(u"0.855"));
    EXPECT_EQ(GrainFactor(plant), Currency(450));
    EXPECT_EQ(PurityFactor(plant), Cy(u"0.98"));
}

TEST(FactorDerivation, SiteCorrectionNeedsPitchAndPrecipitation)
{
    terracore::GreenData design;
    // The inputs are added step by step: nothing, then the pitch alone, both still unset. Only
    // with the precipitation as well is there a value.
    EXPECT_EQ(SiteCorrection(design), UnsetCurrency);
    design.SiteCondition()->SetSlopePitch(Cy(u"0.5"));
    EXPECT_EQ(SiteCorrection(design), UnsetCurrency);
    design.ObservationInfo()->SetPrecipitarion(Currency(800));
    design.SiteCondition()->SetSoilType(terracore::SoilType::HardRock);
    design.SiteCondition()->SetDirection(terracore::Direction::South);
    // The pitch 1:0.5 is arctan(1 ÷ 0.5) = 63.4°. On south-facing hard rock this comes to the same
    // 0.45 as the tree sample with 51.3° and 890 mm.
    EXPECT_EQ(SiteCorrection(design), Cy(u"0.45"));
}

TEST(FactorDerivation, OverridesWinAndADepthOverrideChangesB)
{
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    // The first plant gets a factor override and the second a depth override, so that the checks
    // also show that neither reaches the other plant.
    h.overrides[0].Of(Factor::D) = Cy(u"0.9");
    h.overrides[1].germinatingDepth = Currency(2);
    // The overrides take effect in the table only through this call, so it has to come after they
    // are set.
    ApplyFactors(h);
    const auto &table = *h.design->CombinationCalcTable();
    EXPECT_EQ(table.Item(1)->D(), Cy(u"0.9"));
    EXPECT_EQ(table.Item(1)->GerminatingDepth(), Cy(u"0.75"));
    EXPECT_EQ(table.Item(2)->GerminatingDepth(), Currency(2));
    // B follows the overridden depth: 2 cm ÷ 5 cm = 0.4. The depth therefore has to be settled
    // before B is derived.
    EXPECT_EQ(table.Item(2)->B(), Cy(u"0.4"));
    EXPECT_EQ(table.Item(2)->D(), Cy(u"0.7"));
}

TEST(FactorDerivation, ACompleteDesignLacksNothing)
{
    EXPECT_TRUE(MissingFactors(ReadDesignFile(SamplePath("tree-cut-slope.json"))).isEmpty());
    // The grass sample has no B, yet nothing is reported: a factor that the work method does not
    // use is not a missing one.
    EXPECT_TRUE(MissingFactors(ReadDesignFile(SamplePath("grass-fill-slope.json"))).isEmpty());
}

// A table of "-" says why: what every plant lacks first, then plant by plant.
TEST(FactorDerivation, WhatIsMissingIsSaidPlantByPlant)
{
    // The design lacks precipitation and thickness, which concern each plant. ススキ has its own data
    // complete: August is outside 3 to 5, but its class still gives a D. ヤマハギ lacks depth, class
    // and purity. イタドリ has no germination rate either, but its override of E stands in for it.
    const HostDesign h = ReadDesignJson(R"({
        "vegetationWork": {"vegetationWorkID": "Syokuseikizaifukitukekou"},
        "site": {"slopePitch": 1.5},
        "seedingMonth": 8,
        "plants": [
          {"plantName": "ススキ", "plantClass": "NativeGrass", "expectedCount": 10,
           "properties": {"germinatingDepthLow": 0.5, "germinatingRateLow": 50, "grainPerGram": 900, "purity": 80,
                          "seedingSeasonBegin1": 3, "seedingSeasonEnd1": 5}},
          {"plantName": "ヤマハギ", "expectedCount": 10,
           "properties": {"germinatingRateLow": 40, "grainPerGram": 150, "seedingSeasonBegin1": 3,
                          "seedingSeasonEnd1": 5}},
          {"plantName": "イタドリ", "properties": {"grainPerGram": 400, "purity": 90}, "overrides": {"E": 0.5}}
        ]})",
                                        QStringLiteral("m.json"));
    // The order is part of the result: shared gaps first, then one line per plant with its gaps in
    // letter order. Plant 1 has no line because nothing of its own is missing, and the numbers
    // still count it. B can appear in both places, for the thickness of the design and for the
    // depth of a plant. The absent soil type and direction are not reported, as C does not wait
    // for them.
    EXPECT_EQ(
        MissingFactors(h),
        QStringList({
            QStringLiteral("C: 降水量（observation.precipitarion）がありません"),
            QStringLiteral("B: 吹付厚（vegetationWork.materialThickness）がありません"),
            QStringLiteral(
                "植物 2「ヤマハギ」: B: 発芽深（properties.germinatingDepthLow、germinatingDepthHigh）"
                "がありません、D: 8月は播種適期の外で、分類（plantClass）がありません、"
                "G: 純度（properties.purity）がありません"),
            QStringLiteral("植物 3「イタドリ」: A: 発生期待本数（expectedCount）がありません、B: 発芽深"
                           "（properties.germinatingDepthLow、germinatingDepthHigh）がありません、D: 播種適期"
                           "（properties.seedingSeasonBegin1 など）も分類（plantClass）もありません"),
        }));
}

} // namespace
} // namespace host::tests

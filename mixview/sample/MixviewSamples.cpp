/*
 * Builds made-up designs together with the properties list that belongs to them. A vector of Plant
 * is the single source: SamplePlants or ManyPlants makes it, then MakeDesign and
 * MakePropertiesList each walk it once from front to back. Because both append one entry per plant
 * in that order, a plant has the same position in UsedPlants, CombinationCalcTable and the
 * properties list, as the single index of ReferencePanel::DispRefference requires. Pass the same
 * unchanged vector to both functions, or the lists no longer match.
 */
#include "MixviewSamples.h"

#include <terracore/CombinationCalcTable.h>
#include <terracore/ObservationInfo.h>
#include <terracore/PlantProperties.h>
#include <terracore/SiteCondition.h>
#include <terracore/UsedPlantInfo.h>
#include <terracore/UsedPlantInfoList.h>
#include <terracore/VegetationWorkInfo.h>

#include <string>

namespace mixview::sample {

std::vector<Plant> SamplePlants()
{
    using automation::Currency;
    // For the Currency members; the integer members take -999 directly. The rows below fill Plant
    // by position, so a member inserted or moved in the struct shifts the values after it. The
    // second plant has a cold low of 100 without a high, the third a high of 200 without a low,
    // the last no cold figures at all.
    const Currency unset(-999);
    // name, cold and warm counts, depths, rates, seasons, grains per gram,
    // purity, row depth, row B
    return {
        {u"ヤマハギ", 50, 100, 30, 80, Currency::Parse(u"0.5"), 1, 60, 80, 3, 5, 9, 10,
         Currency::Parse(u"150"), 90, 1, Currency::Parse(u"0.33")},
        {u"イタチハギ", 100, -999, 80, 150, 1, unset, 70, unset, 3, 6, -999, -999, Currency::Parse(u"85.5"),
         95, 1, Currency::Parse(u"0.33")},
        {u"コマツナギ", -999, 200, -999, -999, unset, 2, unset, 90, -999, -999, 9, -999, 190, -999, 0, unset},
        {u"ヤシャブシ", 20, 50, 10, 30, Currency::Parse(u"0.5"), Currency::Parse(u"1.5"), 30, 50, -999, 4,
         -999, -999, 1000, 50, Currency::Parse(u"0.5"), Currency::Parse(u"0.17")},
        {u"トールフェスク（ＫＹ－３１）", 1000, 2000, 800, 1500, Currency::Parse(u"0.5"), 1, 85, unset, 3, 6,
         9, 10, 450, 98, Currency::Parse(u"0.5"), Currency::Parse(u"0.17")},
        {u"ヨモギ", -999, -999, 200, -999, unset, unset, unset, unset, -999, -999, -999, -999, unset, -999, 0,
         unset},
    };
}

std::vector<Plant> ManyPlants(int count)
{
    std::vector<Plant> plants;
    // A negative count would become a huge size here and make reserve throw; 0 gives an empty
    // list.
    plants.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        Plant plant;
        const std::string digits = std::to_string(i);
        plant.name = u"植物" + std::u16string(digits.begin(), digits.end());
        // Three kinds of plant take turns: i = 3, 6, 9 get full ranges, i = 1, 4, 7 single values,
        // and i = 2, 5, 8 keep a name only, with Plant's defaults for the rest.
        switch (i % 3) {
        case 0:
            // The braces build a whole new Plant, so a member not listed goes back to its default;
            // the assignments below must follow this one. For i = 51 the cold pair is 510 % 500 =
            // 10 and 60, the warm pair 255 and 295.
            plant = {plant.name, 10 * i % 500, 10 * i % 500 + 50, 5 * i % 300, 5 * i % 300 + 40};
            plant.depthLow = automation::Currency::FromRaw(5000);
            plant.depthHigh = 1 + i % 3;
            // The low rate is at most 79 and the high one at least 85, so the pair is in order for
            // every i.
            plant.rateLow = 60 + i % 20;
            plant.rateHigh = 85 + i % 10;
            plant.seasonBegin1 = 3;
            plant.seasonEnd1 = 5;
            plant.seasonBegin2 = 9;
            plant.seasonEnd2 = 10;
            // Raw values count ten-thousandths: i = 51 gives 510000 + 5000, which is 51.5.
            plant.grainPerGram = automation::Currency::FromRaw(10000LL * (i % 2000) + 5000);
            plant.purity = 90 + i % 10;
            plant.rowDepth = 1;
            plant.rowB = automation::Currency::FromRaw(3300);
            break;
        case 1:
            plant = {plant.name, 100, -999, -999, -999};
            plant.depthLow = 1;
            plant.rateLow = 80;
            // With only this begin and the second season's end given, both seasons are half set.
            plant.seasonBegin1 = 4;
            plant.seasonEnd2 = 10;
            plant.grainPerGram = 450;
            plant.purity = 98;
            break;
        default:
            break;
        }
        plants.push_back(std::move(plant));
    }
    return plants;
}

std::shared_ptr<terracore::GreenData> MakeDesign(const std::vector<Plant> &plants, terracore::BookType book,
                                                 terracore::TargetType target)
{
    auto design = std::make_shared<terracore::GreenData>();
    design->SetBookType(book);
    design->SetTargetType(target);
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(8000));
    design->SiteCondition()->SetSoilType(terracore::SoilType::SoftRock);
    design->SiteCondition()->SetDirection(terracore::Direction::South);
    design->ObservationInfo()->SetPrecipitarion(automation::Currency(1200));
    design->VegetationWorkInfo()->SetVegetationWorkID(3);
    design->VegetationWorkInfo()->SetMaterialThickness(3);
    design->SetSeedingMonth(8);
    for (const Plant &plant : plants) {
        auto used = design->UsedPlants()->AddNew();
        used->SetPlantName(plant.name);
        used->SetUsedType(terracore::UsedType::Main);
        // Added in the same pass as the used plant, which keeps both lists equal in order and
        // length. The row's depth and B exist only here; MakePropertiesList does not carry them.
        auto row = design->CombinationCalcTable()->AddNew();
        row->SetPlantName(plant.name);
        row->SetGerminatingDepth(plant.rowDepth);
        row->SetB(plant.rowB);
    }
    return design;
}

std::shared_ptr<terracore::PlantPropertiesList> MakePropertiesList(const std::vector<Plant> &plants)
{
    auto list = std::make_shared<terracore::PlantPropertiesList>();
    for (const Plant &plant : plants) {
        auto properties = list->AddNew();
        properties->SetPlantName(plant.name);
        properties->SetColdGeLow(plant.coldLow);
        properties->SetColdGeHigh(plant.coldHigh);
        properties->SetWarmGeLow(plant.warmLow);
        properties->SetWarmGeHigh(plant.warmHigh);
        properties->SetGerminatingDepthLow(plant.depthLow);
        properties->SetGerminatingDepthHigh(plant.depthHigh);
        properties->SetGerminatingRateLow(plant.rateLow);
        properties->SetGerminatingRateHigh(plant.rateHigh);
        properties->SetSeedingSeasonBegin1(plant.seasonBegin1);
        properties->SetSeedingSeasonEnd1(plant.seasonEnd1);
        properties->SetSeedingSeasonBegin2(plant.seasonBegin2);
        properties->SetSeedingSeasonEnd2(plant.seasonEnd2);
        properties->SetGrainPerGram(plant.grainPerGram);
        properties->SetPurity(plant.purity);
    }
    return list;
}

} // namespace mixview::sample

/*
 * Builds small designs and the matching properties list from one vector of Plant, which here holds
 * only a name and the expected numbers. MakeDesign and MakePropertiesList both append one entry
 * per plant in the vector's order, so an index means the same plant in all the lists. That holds
 * only when both are given the same vector.
 */
#include "SampleDesign.h"

#include <terracore/CombinationCalcTable.h>
#include <terracore/ObservationInfo.h>
#include <terracore/PlantProperties.h>
#include <terracore/SiteCondition.h>
#include <terracore/UsedPlantInfo.h>
#include <terracore/UsedPlantInfoList.h>

#include <string>

namespace mixview::sample {

std::vector<Plant> SamplePlants()
{
    // Positional: name, cold low and high, warm low and high. The third plant has a high without a
    // low, the last a warm low only.
    return {
        {u"ヤマハギ", 50, 100, 30, 80},
        {u"イタチハギ", 100, -999, 80, 150},
        {u"コマツナギ", -999, 200, -999, -999},
        {u"ヤシャブシ", 20, 50, 10, 30},
        {u"トールフェスク（ＫＹ－３１）", 1000, 2000, 800, 1500},
        {u"ヨモギ", -999, -999, 200, -999},
    };
}

std::vector<Plant> ManyPlants(int count)
{
    std::vector<Plant> plants;
    plants.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        Plant plant;
        const std::string digits = std::to_string(i);
        plant.name = u"植物" + std::u16string(digits.begin(), digits.end());
        // Every third plant gets two full ranges, the one after it a cold low only, and the next
        // no numbers at all.
        switch (i % 3) {
        case 0:
            // The remainder is taken before the addition, so high stays above low: i = 60 gives
            // cold 100 and 150, warm 0 and 40. A low of 0 is a given value, not an unset one.
            plant = {plant.name, 10 * i % 500, 10 * i % 500 + 50, 5 * i % 300, 5 * i % 300 + 40};
            break;
        case 1:
            plant = {plant.name, 100, -999, -999, -999};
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
    for (const Plant &plant : plants) {
        auto used = design->UsedPlants()->AddNew();
        used->SetPlantName(plant.name);
        used->SetUsedType(terracore::UsedType::Main);
        // The row takes the name alone; its other figures keep what AddNew gave them.
        design->CombinationCalcTable()->AddNew()->SetPlantName(plant.name);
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
    }
    return list;
}

} // namespace mixview::sample

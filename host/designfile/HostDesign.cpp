#include "HostDesign.h"

#include <terracore/CombinationCalcTable.h>
#include <terracore/GreenData.h>
#include <terracore/PlantPropertiesList.h>
#include <terracore/UsedPlantInfoList.h>

namespace host {

using namespace Qt::StringLiterals;

QLatin1StringView FactorKey(Factor factor)
{
    static constexpr QLatin1StringView keys[] = {"B"_L1, "C"_L1, "D"_L1, "E"_L1, "F"_L1, "G"_L1};
    return keys[static_cast<std::size_t>(factor)];
}

HostDesign NewHostDesign()
{
    return {
        std::make_shared<terracore::GreenData>(), std::make_shared<terracore::PlantPropertiesList>(), {}, {}};
}

PlantRecord AddPlant(HostDesign &host)
{
    PlantRecord plant;
    plant.properties = host.plantProperties->AddNew().get();
    plant.row = host.design->CombinationCalcTable()->AddNew().get();
    plant.used = host.design->UsedPlants()->AddNew().get();
    plant.overrides = &host.overrides.emplace_back();
    return plant;
}

} // namespace host

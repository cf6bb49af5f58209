#pragma once

// Umbrella header of the design data library: the design document, its
// records and lists, the enumerations and the seeding-rate calculation.
#include <terracore/CombinationCalcTable.h>
#include <terracore/CombinationElement.h>
#include <terracore/FoundationWorkInfo.h>
#include <terracore/GreenData.h>
#include <terracore/GreenDataConsts.h>
#include <terracore/GreenDataStructs.h>
#include <terracore/IntegerList.h>
#include <terracore/MaterialInfo.h>
#include <terracore/MaterialInfoList.h>
#include <terracore/ObservationInfo.h>
#include <terracore/PlantInfoForWork.h>
#include <terracore/PlantInfoForWorkList.h>
#include <terracore/PlantProperties.h>
#include <terracore/PlantPropertiesList.h>
#include <terracore/ReportInfo.h>
#include <terracore/SiteCondition.h>
#include <terracore/UsedPlantInfo.h>
#include <terracore/UsedPlantInfoList.h>
#include <terracore/VegetationWorkInfo.h>
#include <terracore/WorkInfo.h>
#include <terracore/YearMonth.h>

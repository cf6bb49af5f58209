/*
 * Publishes the library's classes by name: a table of creatable classes is built once, during
 * static initialisation, and handed to a registration object that lives as long as the library is
 * loaded.
 */
#include <terracore/Terracore.h>

#include <automation/Registry.h>

#include <vector>

// Every class of the library is creatable as "Terracore." + its class name
// while the library is loaded.
namespace terracore {

namespace {

using automation::Creatable;

// Each class appears twice, as a type and as a string, and nothing ties the two together, so a
// rename must change both. A new class cannot be created by name through this table until it has
// an entry.
std::vector<automation::CreatableClass> Classes()
{
    return {
        Creatable<GreenDataConsts>(u"GreenDataConsts"),
        Creatable<GreenDataStructs>(u"GreenDataStructs"),
        Creatable<CombinationElement>(u"CombinationElement"),
        Creatable<CombinationCalcTable>(u"CombinationCalcTable"),
        Creatable<IntegerList>(u"IntegerList"),
        Creatable<MaterialInfoList>(u"MaterialInfoList"),
        Creatable<PlantInfoForWorkList>(u"PlantInfoForWorkList"),
        Creatable<UsedPlantInfoList>(u"UsedPlantInfoList"),
        Creatable<PlantPropertiesList>(u"PlantPropertiesList"),
        Creatable<PlantProperties>(u"PlantProperties"),
        Creatable<PlantInfoForWork>(u"PlantInfoForWork"),
        Creatable<UsedPlantInfo>(u"UsedPlantInfo"),
        Creatable<YearMonth>(u"YearMonth"),
        Creatable<WorkInfo>(u"WorkInfo"),
        Creatable<SiteCondition>(u"SiteCondition"),
        Creatable<ObservationInfo>(u"ObservationInfo"),
        Creatable<VegetationWorkInfo>(u"VegetationWorkInfo"),
        Creatable<MaterialInfo>(u"MaterialInfo"),
        Creatable<FoundationWorkInfo>(u"FoundationWorkInfo"),
        Creatable<ReportInfo>(u"ReportInfo"),
        Creatable<GreenData>(u"GreenData"),
    };
}

// No other code here refers to this object; it exists for its construction and destruction.
// Calling Classes() in the initialiser avoids depending on the initialisation order of another
// static table.
const automation::ClassRegistration registration(u"Terracore", Classes());

} // namespace

} // namespace terracore

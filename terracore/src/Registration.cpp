#include <terracore/Terracore.h>

#include <automation/Registry.h>

#include <string>
#include <string_view>
#include <vector>

// Makes every class of the library creatable as "Terracore." + its class name
// when the library is loaded, and withdraws the classes when it is unloaded.
namespace terracore {

namespace {

std::vector<std::u16string> &RegisteredIds()
{
    static std::vector<std::u16string> ids;
    return ids;
}

template <class T> void Register(std::u16string_view className)
{
    auto progId = std::u16string(u"Terracore.").append(className);
    automation::RegisterCreatable<T>(progId);
    RegisteredIds().push_back(std::move(progId));
}

void RegisterAll()
{
    Register<GreenDataConsts>(u"GreenDataConsts");
    Register<GreenDataStructs>(u"GreenDataStructs");
    Register<CombinationElement>(u"CombinationElement");
    Register<CombinationCalcTable>(u"CombinationCalcTable");
    Register<IntegerList>(u"IntegerList");
    Register<MaterialInfoList>(u"MaterialInfoList");
    Register<PlantInfoForWorkList>(u"PlantInfoForWorkList");
    Register<UsedPlantInfoList>(u"UsedPlantInfoList");
    Register<PlantPropertiesList>(u"PlantPropertiesList");
    Register<PlantProperties>(u"PlantProperties");
    Register<PlantInfoForWork>(u"PlantInfoForWork");
    Register<UsedPlantInfo>(u"UsedPlantInfo");
    Register<YearMonth>(u"YearMonth");
    Register<WorkInfo>(u"WorkInfo");
    Register<SiteCondition>(u"SiteCondition");
    Register<ObservationInfo>(u"ObservationInfo");
    Register<VegetationWorkInfo>(u"VegetationWorkInfo");
    Register<MaterialInfo>(u"MaterialInfo");
    Register<FoundationWorkInfo>(u"FoundationWorkInfo");
    Register<ReportInfo>(u"ReportInfo");
    Register<GreenData>(u"GreenData");
}

/// Withdraws the registrations when the library is unloaded, so that no
/// factory of an unloaded library stays behind in the registry.
struct Withdrawal
{
    Withdrawal() = default;
    Withdrawal(const Withdrawal &) = delete;
    Withdrawal &operator=(const Withdrawal &) = delete;
    ~Withdrawal()
    {
        for (const auto &progId : RegisteredIds())
            automation::UnregisterClass(progId);
    }
};

const automation::ClassRegistrar registrar(&RegisterAll);
const Withdrawal withdrawal;

} // namespace

} // namespace terracore

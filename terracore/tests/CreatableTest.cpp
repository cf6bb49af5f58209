/*
 * Checks that the library's classes can be created under their programmatic identifiers. The
 * Creatables table pairs each identifier with a type test, and two tests read it: one creates
 * every class twice, the other compares the table with the registry's own list, so a class missing
 * on either side fails. The last test creates a document and then asks for one under the
 * identifier of another class.
 */
#include "TerracoreTesting.h"

#include <terracore/Terracore.h>

#include <automation/Registry.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace terracore;

namespace {

struct Creatable
{
    const char16_t *progId;
    std::function<bool(const automation::CreatedObject &)> isOfItsClass;
};

template <class T> Creatable Class(const char16_t *progId)
{
    // The lambda captures nothing but fixes T, which lets one table hold the checks for different
    // classes.
    return {progId, [](const automation::CreatedObject &created) { return created.As<T>() != nullptr; }};
}

const Creatable Creatables[] = {
    Class<GreenDataConsts>(u"Terracore.GreenDataConsts"),
    Class<GreenDataStructs>(u"Terracore.GreenDataStructs"),
    Class<CombinationElement>(u"Terracore.CombinationElement"),
    Class<CombinationCalcTable>(u"Terracore.CombinationCalcTable"),
    Class<IntegerList>(u"Terracore.IntegerList"),
    Class<MaterialInfoList>(u"Terracore.MaterialInfoList"),
    Class<PlantInfoForWorkList>(u"Terracore.PlantInfoForWorkList"),
    Class<UsedPlantInfoList>(u"Terracore.UsedPlantInfoList"),
    Class<PlantPropertiesList>(u"Terracore.PlantPropertiesList"),
    Class<PlantProperties>(u"Terracore.PlantProperties"),
    Class<PlantInfoForWork>(u"Terracore.PlantInfoForWork"),
    Class<UsedPlantInfo>(u"Terracore.UsedPlantInfo"),
    Class<YearMonth>(u"Terracore.YearMonth"),
    Class<WorkInfo>(u"Terracore.WorkInfo"),
    Class<SiteCondition>(u"Terracore.SiteCondition"),
    Class<ObservationInfo>(u"Terracore.ObservationInfo"),
    Class<VegetationWorkInfo>(u"Terracore.VegetationWorkInfo"),
    Class<MaterialInfo>(u"Terracore.MaterialInfo"),
    Class<FoundationWorkInfo>(u"Terracore.FoundationWorkInfo"),
    Class<ReportInfo>(u"Terracore.ReportInfo"),
    Class<GreenData>(u"Terracore.GreenData"),
};

TEST(CreatableTest, EveryClassIsCreatableByItsProgrammaticIdentifier)
{
    for (const auto &creatable : Creatables) {
        const auto first = automation::CreateObject(creatable.progId);
        const auto second = automation::CreateObject(creatable.progId);
        EXPECT_TRUE(creatable.isOfItsClass(first)) << automation::ToUtf8(creatable.progId);
        // Each call must build a new object; with a shared instance one caller would change
        // another's data.
        EXPECT_NE(first.object, second.object) << automation::ToUtf8(creatable.progId);
    }
}

TEST(CreatableTest, ExactlyTheLibrarysClassesAreRegistered)
{
    std::vector<std::u16string> ours;
    // The registry may hold classes of other libraries, so only names with this prefix are
    // compared.
    for (const auto &progId : automation::RegisteredClasses())
        if (progId.starts_with(u"Terracore."))
            ours.push_back(progId);
    std::vector<std::u16string> expected;
    for (const auto &creatable : Creatables)
        expected.emplace_back(creatable.progId);
    // Only the expected names are sorted: the registry has to deliver its own in ascending order,
    // while the order of the table is free.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ours, expected);
}

TEST(CreatableTest, CreatedDocumentIsANewCompleteDocument)
{
    const auto doc = automation::CreateObjectAs<GreenData>(u"Terracore.GreenData");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->SeedingMonth(), -999);
    ASSERT_NE(doc->CombinationCalcTable(), nullptr);
    EXPECT_EQ(doc->CombinationCalcTable()->Count(), 0);
    // The class exists but is no GreenData, so the error is a type mismatch and names the
    // identifier asked for.
    terracore::testing::ExpectError([] { automation::CreateObjectAs<GreenData>(u"Terracore.SiteCondition"); },
                                    automation::errors::TypeMismatch, u"Terracore.SiteCondition");
}

} // namespace

/*
 * Binds the document class GreenData, two small companion classes and CreateObject, which makes a
 * library object from its identifier. Deep copies of a document go through UnshareDocument, which
 * the copying of a whole host design uses too.
 */
#include "Bindings.h"

#include <terracore/Terracore.h>

#include <automation/Registry.h>

namespace pyterracore {

namespace {

using namespace terracore;

// The Python object of an object made by identifier, of whichever class of
// the library it is.
template <class... Classes> py::object AsPython(const automation::CreatedObject &created)
{
    // The fold tries the classes from left to right: the first whose type matches exactly fills
    // result, and the rest are then skipped. As is called for the matching class alone.
    py::object result;
    ((result ? void()
             : (created.type == typeid(Classes) ? void(result = py::cast(created.As<Classes>())) : void())),
     ...);
    if (!result)
        throw py::type_error("the object made is of a class this module does not know");
    return result;
}

} // namespace

// Changes the clone in place, so it must be given the copy and not the original. A document may
// lack either part, hence the tests.
void UnshareDocument(GreenData &clone)
{
    if (const auto work = clone.WorkInfo())
        UnshareWorkInfo(*work);
    if (const auto report = clone.ReportInfo())
        UnshareReportInfo(*report);
}

void BindDocument(py::module_ &m)
{
    {
        auto cls = BindCopyable<GreenData>(m, "GreenData", docs::GreenData, docs::GreenData_GetClone,
                                           docs::GreenData_Copy);
        BindDeepCopy(cls, UnshareDocument);
        PYTERRACORE_BIND_PROPERTIES(GreenData)
    }
    Class<GreenDataConsts>(m, "GreenDataConsts", docs::GreenDataConsts).def(py::init<>());
    Class<GreenDataStructs>(m, "GreenDataStructs", docs::GreenDataStructs).def(py::init<>());
    m.def(
        "CreateObject",
        [](const std::u16string &progId) {
            // A class that CreateObject can make has to be in this list, or the call ends in the
            // TypeError of AsPython.
            return AsPython<GreenData, CombinationCalcTable, CombinationElement, FoundationWorkInfo,
                            GreenDataConsts, GreenDataStructs, IntegerList, MaterialInfo, MaterialInfoList,
                            ObservationInfo, PlantInfoForWork, PlantInfoForWorkList, PlantProperties,
                            PlantPropertiesList, ReportInfo, SiteCondition, UsedPlantInfo, UsedPlantInfoList,
                            VegetationWorkInfo, WorkInfo, YearMonth>(automation::CreateObject(progId));
        },
        py::arg("progId"),
        "Creates an object of the library by its programmatic identifier, \"Terracore.\" + class name "
        "(\"Terracore.GreenData\"); an unknown identifier is the run time's error 429.");
}

} // namespace pyterracore

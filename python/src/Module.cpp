#include "Bindings.h"

PYBIND11_MODULE(_terracore, m)
{
    using namespace pyterracore;
    // The classes belong to the package terracore, which is what their
    // names and the signatures in their docstrings say.
    m.attr("__name__") = "terracore";
    m.doc() = "The design data library and the seeding-rate calculation, with the sample host's design "
              "file (terracore.greenhost).";
    py::module_ host = m.def_submodule(
        "greenhost", "Designs as the sample host greenhost keeps them, read from and written to its JSON "
                     "design files with the same checks.");
    py::class_<automation::Variant::NullTag>(m, "NullType", "The type of Null, the variant value Null.")
        .def("__repr__", [](const automation::Variant::NullTag &) { return "terracore.Null"; });
    m.attr("Null") = automation::Variant::NullTag{};
    m.attr("UnsetValue") = automation::UnsetValue;
    BindErrors(m, host);
    BindEnumerations(m);
    BindStructs(m);
    BindPlantRecords(m);
    BindIntegerList(m);
    BindSiteRecords(m);
    BindCalculation(m);
    BindObjectLists(m);
    BindDocument(m);
    BindSiteCorrection(m);
    BindDesignFile(host);
    BindWorkSelection(host);
    BindHostCalculation(host);
    BindEntryChecks(host);
    m.attr("__name__") = "terracore._terracore";
}

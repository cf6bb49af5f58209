#include "Bindings.h"
#include "QtConversions.h"

#include <TableEntry.h>

#include <pybind11/stl.h>

namespace pyterracore {

namespace {

using host::Factor;
using host::TableEntry;
using Verdict = TableEntry::Verdict;

// The Python class of the verdicts, made once by BindEntryChecks.
PyObject *verdicts = nullptr;

// The factor of its letter, as the module names factors everywhere else
// (row.B, overrides.G, the letters of `overridden`).
Factor FactorOfLetter(const std::string &letter)
{
    for (const Factor f : host::DerivedFactors) {
        if (FactorLetter(f) == letter)
            return f;
    }
    throw py::value_error("no factor " + letter + ": one of B, C, D, E, F and G");
}

} // namespace

} // namespace pyterracore

namespace pybind11::detail {

// A verdict as the member of terracore.greenhost.Verdict (given only).
template <> struct type_caster<pyterracore::Verdict>
{
    PYBIND11_TYPE_CASTER(pyterracore::Verdict, const_name("terracore.greenhost.Verdict"));
    bool load(handle, bool) { return false; }
    static handle cast(pyterracore::Verdict value, return_value_policy, handle)
    {
        return PyObject_CallFunction(pyterracore::verdicts, "i", static_cast<int>(value));
    }
};

} // namespace pybind11::detail

namespace pyterracore {

void BindEntryChecks(py::module_ &g)
{
    verdicts = MakeEnum(g, "Verdict", "What the table does with a typed figure (TableEntry.verdict).",
                        {{"Accepted", static_cast<std::int32_t>(Verdict::Accepted)},
                         {"Unusual", static_cast<std::int32_t>(Verdict::Unusual)},
                         {"Refused", static_cast<std::int32_t>(Verdict::Refused)}})
                   .release()
                   .ptr();
    py::class_<TableEntry>(g, "TableEntry", docs::TableEntry)
        .def_readonly(
            "verdict", &TableEntry::verdict,
            "Whether the figure is taken (Accepted), taken but unusual (Unusual) or refused (Refused).")
        .def_readonly("value", &TableEntry::value, docs::TableEntry_value)
        .def_readonly("message", &TableEntry::message, docs::TableEntry_message);
    g.def("CheckExpectedCount", &host::CheckExpectedCount, py::arg("text"), docs::CheckExpectedCount);
    g.def(
        "CheckFactor",
        [](const std::string &factor, const QString &text) {
            return host::CheckFactor(FactorOfLetter(factor), text);
        },
        py::arg("factor"), py::arg("text"),
        "Checks a text typed for factor `factor` (its letter, B to G): a factor at or below zero is refused, "
        "B, E or G above 1 is unusual.");
}

} // namespace pyterracore

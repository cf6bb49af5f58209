#include "Bindings.h"
#include "QtConversions.h"

#include <HostDesign.h>
#include <ReportFacts.h>
#include <SelectionFlow.h>

#include <terracore/GreenData.h>

#include <pybind11/stl.h>

namespace pyterracore {

void BindWorkSelection(py::module_ &g)
{
    using host::ReportFact;
    py::class_<ReportFact>(g, "ReportFact", docs::ReportFact)
        .def_readonly("caption", &ReportFact::caption)
        .def_readonly("value", &ReportFact::value)
        .def_readonly("unit", &ReportFact::unit);

    using host::WorkStep;
    py::class_<WorkStep>(g, "WorkStep", docs::WorkStep)
        .def_readonly("panel", &WorkStep::panel)
        .def_readonly("subNo", &WorkStep::subNo, docs::WorkStep_subNo)
        .def_readonly("answeredIn", &WorkStep::answeredIn, docs::WorkStep_answeredIn)
        .def("Key", &WorkStep::Key, docs::WorkStep_Key);
    g.def("WorkFlowOf", OnParts(&host::WorkFlowOf), py::arg("design"), docs::WorkFlowOf);
    g.def("SelectionAnswers", OnParts(&host::SelectionAnswers), py::arg("design"), docs::SelectionAnswers);
    g.def("DesignSummary", OnWhole(&host::DesignSummary), py::arg("host"), docs::DesignSummary);
}

} // namespace pyterracore

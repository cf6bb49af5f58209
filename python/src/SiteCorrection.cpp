#include "Bindings.h"

#include <mixview/CombinationCalcModule.h>

#include <terracore/GreenData.h>

#include <pybind11/operators.h>

namespace pyterracore {

void BindSiteCorrection(py::module_ &m)
{
    using mixview::CombinationCalcModule::SiteCorrection;
    py::class_<SiteCorrection> cls(m, "SiteCorrection", docs::SiteCorrection);
    cls.def_readonly("c1", &SiteCorrection::c1)
        .def_readonly("c2", &SiteCorrection::c2)
        .def_readonly("c3", &SiteCorrection::c3)
        .def_readonly("c4", &SiteCorrection::c4)
        .def_readonly("C", &SiteCorrection::C)
        .def(py::self == py::self);
    m.def("SlopeAngle", &mixview::CombinationCalcModule::SlopeAngle, py::arg("aSlopePitch"),
          docs::SlopeAngle);
    m.def("CalcSiteCorrection", &mixview::CombinationCalcModule::CalcSiteCorrection, py::arg("greenData"),
          docs::CalcSiteCorrection);
}

} // namespace pyterracore

/*
 * Registers CombinationElement with Python: construction and copying come from the shared
 * templates, the properties from the class's own macro list, and the calculating methods are bound
 * by hand.
 */
#include "Bindings.h"

#include <terracore/CombinationElement.h>

namespace pyterracore {

void BindCalculation(py::module_ &m)
{
    using terracore::CombinationElement;
    auto cls =
        BindCopyable<CombinationElement>(m, "CombinationElement", docs::CombinationElement,
                                         docs::CombinationElement_GetClone, docs::CombinationElement_Copy);
    BindDeepCopy(cls);
    // The macro expands to BindProperty calls that name a variable cls, so the local above must
    // keep that name.
    PYTERRACORE_BIND_PROPERTIES(CombinationElement)
    // The variant always holds a currency value; it reaches Python as its Decimal.
    cls.def(
        "GetWm2WithoutDepth",
        [](const CombinationElement &self) { return self.GetWm2WithoutDepth().ToCurrency(); },
        docs::CombinationElement_GetWm2WithoutDepth);
    cls.def("GetWm2", &CombinationElement::GetWm2, docs::CombinationElement_GetWm2);
    cls.def("GetWm3", &CombinationElement::GetWm3, py::arg("aMaterialThickness"),
            docs::CombinationElement_GetWm3);
}

} // namespace pyterracore

// Every panel of the library is creatable by "Slopepick." and its name once
// the library is loaded.

#include "ChoicePanels.h"
#include "PanelRegistry.h"
#include "Work1Form.h"
#include "Work2Form.h"
#include "Work3Form.h"
#include "Work90Form.h"
#include "Work91Form.h"

namespace slopepick {

namespace {
void RegisterPanels()
{
    RegisterPanel<Work1Form>(u"Work1Form");
    RegisterPanel<Work2Form>(u"Work2Form");
    RegisterPanel<Work3Form>(u"Work3Form");
    RegisterChoicePanels();
    RegisterPanel<Work90Form>(u"Work90Form");
    RegisterPanel<Work91Form>(u"Work91Form");
}

const struct Registration
{
    Registration() { RegisterPanels(); }
} registration;
} // namespace

} // namespace slopepick

/*
 * Makes Work9Form to Work20Form creatable by name, each through a function that builds the panel
 * only when it is called.
 */
#include "ChoicePanels.h"

#include "PanelRegistry.h"

#include "Work10Form.h"
#include "Work11Form.h"
#include "Work12Form.h"
#include "Work13Form.h"
#include "Work14Form.h"
#include "Work15Form.h"
#include "Work16Form.h"
#include "Work17Form.h"
#include "Work18Form.h"
#include "Work19Form.h"
#include "Work20Form.h"
#include "Work9Form.h"

namespace slopepick {

void RegisterChoicePanels()
{
    // The name is passed apart from the class, so the compiler does not notice when the two
    // differ; this line yields "Slopepick.Work9Form".
    RegisterPanel<Work9Form>(u"Work9Form");
    RegisterPanel<Work10Form>(u"Work10Form");
    RegisterPanel<Work11Form>(u"Work11Form");
    RegisterPanel<Work12Form>(u"Work12Form");
    RegisterPanel<Work13Form>(u"Work13Form");
    RegisterPanel<Work14Form>(u"Work14Form");
    RegisterPanel<Work15Form>(u"Work15Form");
    RegisterPanel<Work16Form>(u"Work16Form");
    RegisterPanel<Work17Form>(u"Work17Form");
    RegisterPanel<Work18Form>(u"Work18Form");
    RegisterPanel<Work19Form>(u"Work19Form");
    RegisterPanel<Work20Form>(u"Work20Form");
}

} // namespace slopepick

#include "ChoicePanels.h"

#include "PanelRegistry.h"

namespace slopepick {

void RegisterChoicePanels()
{
}

} // namespace slopepick

#pragma once

namespace slopepick {

/// Registers the choice panels Work9Form to Work20Form.
void RegisterChoicePanels();

} // namespace slopepick

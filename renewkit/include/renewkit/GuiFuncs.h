#pragma once

namespace renewkit {

/// `restore` false: remembers the application's current mouse pointer and
/// shows the hourglass; true: shows the remembered pointer again (the
/// default pointer when none was remembered). Either way the pending
/// events are processed before it returns, so that changed labels paint.
void SetWaitCursor(bool restore);

} // namespace renewkit

#pragma once

namespace slopepick {

/// Makes Qt ask this library how assistive technology reads its widgets: a
/// work panel as a group named by its caption, a picture box as a check box
/// (PictureBoxAccessible). Once per process, however often it is called.
void InstallAccessibleFactory();

} // namespace slopepick

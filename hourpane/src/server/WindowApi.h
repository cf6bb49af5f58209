#pragma once

#include <QSize>
#include <QtGlobal>

#include <memory>

class QImage;
class QWidget;
class QWindow;

namespace hourpane::WindowApi {

/// Keeps the window above all others. Call before the window is shown.
void SetTopMost(QWidget *window);

/// Makes the X11 window ownerId the owner of the shown window, at once
/// (its WM_TRANSIENT_FOR names the owner) and for every later show (the
/// owner is the window's transient parent). Returns the foreign window
/// handle that must live as long as the attachment; null when the platform
/// has no X11 windows, ownerId is 0 or names no window: a window that does
/// not exist cannot own one, and the owner check finds it gone.
std::unique_ptr<QWindow> AttachOwner(QWidget *window, quint32 ownerId);

/// Whether the X11 window ownerId still exists. A window is gone only when
/// the X server answers with an error for it; without an X server nothing
/// can report it gone.
bool IsOwnerAlive(quint32 ownerId);

/// Copies the frame picture onto the animation surface at 0, 0 with the
/// given size in pixels. A copy of the whole frame shares the frame's
/// pixels instead of drawing them again.
void DrawFrame(QImage &surface, const QImage &frame, QSize size);

} // namespace hourpane::WindowApi

#pragma once

#include <QRect>
#include <QtGlobal>

#include <memory>

class QImage;
class QPixmap;
class QWidget;
class QWindow;

namespace hourpane::WindowApi {

/// Screen resolution of the form layout: 15 twips per pixel (96 dpi).
constexpr double TwipsPerPixel = 15.0;

/// Makes the form's font names "ＭＳ Ｐゴシック" and "ＭＳ ゴシック" resolve to
/// IPAPGothic and IPAGothic, which share their metrics.
void InstallFontSubstitutes();

/// Twips to whole pixels.
int ToPixels(double twips);

/// A rectangle given in twips, in pixels.
QRect TwipsRect(double left, double top, double width, double height);

/// Keeps the window above all others. Call before the window is shown.
void SetTopMost(QWidget *window);

/// Makes the X11 window ownerId the owner (transient parent) of the shown
/// window. Returns the foreign window handle that must live as long as the
/// attachment; null when the platform has no X11 windows or ownerId is 0.
std::unique_ptr<QWindow> AttachOwner(QWidget *window, quint32 ownerId);

/// Whether the X11 window ownerId still exists. A window is gone only when
/// the X server answers with an error for it; without an X server nothing
/// can report it gone.
bool IsOwnerAlive(quint32 ownerId);

/// Copies the frame picture onto the animation surface at 0, 0 with the
/// given size in pixels.
void DrawFrame(QPixmap &surface, const QImage &frame, QSize size);

} // namespace hourpane::WindowApi

#pragma once

#include <QRect>
#include <QSize>

class QSettings;
class QWidget;

namespace host {

/// The size the window asks for on a screen whose free area is `available`:
/// `preferred`, made smaller where the screen is smaller, centred.
QRect DefaultPlacement(const QRect &available, const QSize &preferred);

/// Puts the window where it was when it was last closed, when that still
/// lies within a screen's free area (no panel, no dock); otherwise at its
/// default place on the screen it opens on. Call before showing it.
void PlaceWindow(QWidget &window, QSettings &settings, const QSize &preferred);

/// Remembers the window's size and position for the next PlaceWindow.
void RememberPlacement(const QWidget &window, QSettings &settings);

} // namespace host

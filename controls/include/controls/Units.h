#pragma once

#include <controls/ControlsExport.h>

#include <QRect>

#include <cstdint>

class QWidget;

namespace controls {

/// Twips per pixel of the screen (96 dpi).
inline constexpr int TwipsPerPixel = 15;

/// Twips to pixels, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

/// A rectangle given in twips, in pixels.
CONTROLS_EXPORT QRect TwipsToPixels(int left, int top, int width, int height);

/// Places a widget on its parent by a geometry in twips.
CONTROLS_EXPORT void SetGeometryTwips(QWidget *widget, int left, int top, int width, int height);
CONTROLS_EXPORT void MoveTwips(QWidget *widget, int left, int top);
CONTROLS_EXPORT void ResizeTwips(QWidget *widget, int width, int height);
/// A widget's geometry on its parent in twips (left, top, width, height).
CONTROLS_EXPORT QRect GeometryTwips(const QWidget *widget);

} // namespace controls

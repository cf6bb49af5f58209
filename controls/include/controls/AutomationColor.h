#pragma once

#include <controls/ControlsExport.h>

#include <QColor>

#include <cstdint>

namespace controls {

/// The automation colour 0x00BBGGRR as a QColor.
CONTROLS_EXPORT QColor ColorFromAutomation(std::uint32_t bgr);
/// A QColor as the automation colour 0x00BBGGRR (alpha dropped).
CONTROLS_EXPORT std::uint32_t ColorToAutomation(const QColor &color);
/// The automation colour of red, green and blue (the platform's RGB()).
constexpr std::uint32_t Rgb(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red & 0xFF) | (static_cast<std::uint32_t>(green & 0xFF) << 8) |
           (static_cast<std::uint32_t>(blue & 0xFF) << 16);
}

} // namespace controls

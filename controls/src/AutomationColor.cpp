/*
 * Red sits in the low byte, so QColor(255, 128, 0) becomes 0x000080FF; the way back ignores the
 * top byte.
 */
#include <controls/AutomationColor.h>

namespace controls {

QColor ColorFromAutomation(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t ColorToAutomation(const QColor &color)
{
    return Rgb(color.red(), color.green(), color.blue());
}

} // namespace controls

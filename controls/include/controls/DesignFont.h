#pragma once

#include <controls/ControlsExport.h>

#include <QFont>
#include <QString>

namespace controls {

/// The font names of the screen designs.
inline constexpr char16_t PGothicName[] = u"ＭＳ Ｐゴシック";
inline constexpr char16_t GothicName[] = u"ＭＳ ゴシック";

/// Lets Qt find the design fonts on this system: "ＭＳ Ｐゴシック" is drawn
/// with IPAPGothic and "ＭＳ ゴシック" with IPAGothic, which share their
/// metrics. Safe to call any number of times; the controls library calls it
/// when it is loaded, and every panel library may call it again.
CONTROLS_EXPORT void ApplyFontSubstitutions();

/// The font of a design by name and size in points (11.25, 9, 12).
CONTROLS_EXPORT QFont DesignFont(const QString &family, double points, bool bold = false);
/// "ＭＳ Ｐゴシック" of the given size.
CONTROLS_EXPORT QFont PGothicFont(double points, bool bold = false);
/// "ＭＳ ゴシック" (fixed pitch) of the given size.
CONTROLS_EXPORT QFont GothicFont(double points, bool bold = false);

} // namespace controls

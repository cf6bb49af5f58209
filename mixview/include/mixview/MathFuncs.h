#pragma once

#include <mixview/MixviewExport.h>

namespace mixview::MathFuncs {

/// The value of π the angle conversion works with. The site-correction
/// borders (pitch 0.84 → 50.0°) were set with it, so it stays at fourteen
/// decimals rather than the full double precision.
inline constexpr double Pi = 3.14159265358979;

/// Degrees of an angle given in radians: 180 ÷ π × x.
MIXVIEW_EXPORT double RadianToDegree(double x);

} // namespace mixview::MathFuncs

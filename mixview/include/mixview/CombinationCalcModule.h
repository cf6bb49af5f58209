#pragma once

#include <mixview/MixviewExport.h>

#include <automation/Currency.h>

namespace terracore {
class GreenData;
}

namespace mixview::CombinationCalcModule {

/// The site-condition correction of a design: its four sub-factors and
/// their product C = c1 × c2 × c3 × c4 rounded to two decimals.
struct SiteCorrection
{
    automation::Currency c1;
    automation::Currency c2;
    automation::Currency c3;
    automation::Currency c4;
    automation::Currency C;

    friend bool operator==(const SiteCorrection &, const SiteCorrection &) = default;
};

/// The slope angle in degrees of a pitch 1 : aSlopePitch, rounded to one
/// decimal. A pitch of 0 raises "division by zero".
MIXVIEW_EXPORT automation::Currency SlopeAngle(automation::Currency aSlopePitch);

/// The site-condition correction of a design: c1 0.9 from a slope angle of
/// 50.0° on, c2 0.9 on hard rock, c3 0.8 on hard rock facing south, c4 0.7
/// below 1000 mm of precipitation, each 1.0 otherwise. Errors of the design's
/// parts (a missing SiteCondition, a pitch of 0) reach the caller.
MIXVIEW_EXPORT SiteCorrection CalcSiteCorrection(const terracore::GreenData &greenData);

} // namespace mixview::CombinationCalcModule

/*
 * Derives the site correction C of a design as the product of four factors, taken from slope,
 * soil, direction and precipitation. SlopeAngle turns the pitch into degrees first, and the
 * finished product is rounded to two places.
 */
#include <mixview/CombinationCalcModule.h>

#include <mixview/MathFuncs.h>

#include <automation/Error.h>
#include <automation/Format.h>

#include <terracore/GreenData.h>
#include <terracore/ObservationInfo.h>
#include <terracore/SiteCondition.h>

#include <cmath>

namespace mixview::CombinationCalcModule {

namespace {
using automation::Currency;

// Rounds as the display form does, as the design's tables were computed.
Currency RoundThrough(Currency value, std::u16string_view pattern)
{
    return Currency::Parse(automation::FormatNumber(value, pattern));
}

// Raw values count ten-thousandths, so 10000 is 1.
const Currency One = Currency::FromRaw(10000);
const Currency c0_9 = Currency::FromRaw(9000);
const Currency c0_8 = Currency::FromRaw(8000);
const Currency c0_7 = Currency::FromRaw(7000);
} // namespace

Currency SlopeAngle(Currency aSlopePitch)
{
    if (aSlopePitch == Currency())
        automation::Raise(automation::errors::DivisionByZero);
    // The pitch is the horizontal run per unit of height: 0.8 gives atan(1.25), rounded to 51.3
    // degrees.
    const double angle = MathFuncs::RadianToDegree(std::atan(1.0 / aSlopePitch.ToDouble()));
    return automation::RoundToPlaces(angle, 1);
}

SiteCorrection CalcSiteCorrection(const terracore::GreenData &greenData)
{
    const auto &site = automation::Require(greenData.SiteCondition());
    const auto &observation = automation::Require(greenData.ObservationInfo());
    const bool hardRock = site.SoilType() == terracore::SoilType::HardRock;

    SiteCorrection result;
    // Compares the rounded angle: a pitch of 0.84 gives about 49.97, which becomes 50.0 and takes
    // 0.9.
    result.c1 = SlopeAngle(site.SlopePitch()) < Currency(50) ? One : c0_9;
    result.c2 = hardRock ? c0_9 : One;
    result.c3 = hardRock && site.Direction() == terracore::Direction::South ? c0_8 : One;
    result.c4 = observation.Precipitarion() < Currency(1000) ? c0_7 : One;
    // The lowest product is 0.9 × 0.9 × 0.8 × 0.7 = 0.4536, stored as 0.45.
    result.C = RoundThrough(result.c1 * result.c2 * result.c3 * result.c4, u"0.00");
    return result;
}

} // namespace mixview::CombinationCalcModule

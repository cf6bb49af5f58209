/*
 * Builds a new, independent document on each call, filled with fixed answers for the work panels,
 * and maps a panel's name to the variant that suits it.
 */
#include "SampleDocument.h"

using namespace Qt::StringLiterals;

namespace slopepick::sample {

std::shared_ptr<terracore::GreenData> AnsweredDocument()
{
    auto document = std::make_shared<terracore::GreenData>();
    document->SetTargetType(terracore::TargetType::Shrub);
    document->SetIsNaturalSuccession(true);
    terracore::SiteCondition &site = *document->SiteCondition();
    // Raw currency counts ten-thousandths, so 15000 is a pitch of 1.5.
    site.SetSlopePitch(automation::Currency::FromRaw(15000));
    site.SetSoilHardness(automation::Currency(23));
    site.SetSoilType(terracore::SoilType::SandySoil);
    site.SetKirimoriClass(terracore::KirimoriClass::Morido);
    terracore::VegetationWorkInfo &work = *document->VegetationWorkInfo();
    work.SetCrackIntervalSign(terracore::SignType::LessThan);
    work.SetCrackIntervalNumeric(20);
    work.SetErosionResistance(terracore::ErosionResistance::Easy);
    work.SetCanSoilTamping(terracore::YesNo::yes);
    work.SetWeatherType(terracore::WeatherType::Soft);
    work.SetIsPionnerPlant(true);
    work.SetHasSoilImproving(terracore::YesNo::No);
    work.SetIsLowSlope(terracore::YesNo::yes);
    return document;
}

std::int16_t SubNoFor(const QString &panelName)
{
    if (panelName == u"Work3Form"_s)
        return 4;
    // In variant 1 of Work13Form, sandy soil still offers the Soft grade stored above.
    if (panelName == u"Work13Form"_s || panelName == u"Work14Form"_s)
        return 1;
    // Any other name, even an unknown one, gets variant 0.
    return 0;
}

} // namespace slopepick::sample

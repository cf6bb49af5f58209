/*
 * Copies and clones a plant's seeding properties. Each value is carried over on its own, with no
 * recalculation and no comparison between the low and high ends of a range.
 */
#include <terracore/PlantProperties.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"PlantProperties";

} // namespace

std::shared_ptr<PlantProperties> PlantProperties::GetClone() const
{
    return detail::MakeClone(*this);
}

// Every low and high value has its own setter call, so a property added as a pair needs two lines;
// with one missing, the destination would mix new and old ends of a range.
void PlantProperties::Copy(const std::shared_ptr<PlantProperties> &obj) const
{
    auto &to = detail::Require(obj, Source);
    to.SetSavingType(m_savingType);
    to.SetUsedType(m_usedType);
    to.SetPlantID(m_plantID);
    to.SetPlantName(m_plantName);
    to.SetPlantClass(m_plantClass);
    to.SetColdGeLow(m_coldGeLow);
    to.SetColdGeHigh(m_coldGeHigh);
    to.SetWarmGeLow(m_warmGeLow);
    to.SetWarmGeHigh(m_warmGeHigh);
    to.SetGerminatingDepthLow(m_germinatingDepthLow);
    to.SetGerminatingDepthHigh(m_germinatingDepthHigh);
    to.SetGerminatingRateLow(m_germinatingRateLow);
    to.SetGerminatingRateHigh(m_germinatingRateHigh);
    to.SetSeedingSeasonBegin1(m_seedingSeasonBegin1);
    to.SetSeedingSeasonEnd1(m_seedingSeasonEnd1);
    to.SetSeedingSeasonBegin2(m_seedingSeasonBegin2);
    to.SetSeedingSeasonEnd2(m_seedingSeasonEnd2);
    to.SetGrainPerGram(m_grainPerGram);
    to.SetPurity(m_purity);
}

} // namespace terracore

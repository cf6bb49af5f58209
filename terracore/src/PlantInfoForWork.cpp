/*
 * Copies and clones the full record of a plant offered for the work, from its names and tolerances
 * to its seeding data. Copy reads the members directly but writes through the destination's
 * setters, so whatever a setter does also applies to copied values.
 */
#include <terracore/PlantInfoForWork.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"PlantInfoForWork";

} // namespace

std::shared_ptr<PlantInfoForWork> PlantInfoForWork::GetClone() const
{
    return detail::MakeClone(*this);
}

void PlantInfoForWork::Copy(const std::shared_ptr<PlantInfoForWork> &obj) const
{
    // The destination is resolved before the first setter runs, so all the assignments go to one
    // object.
    auto &to = detail::Require(obj, Source);
    to.SetSavingType(m_savingType);
    to.SetPlantClassID(m_plantClassID);
    to.SetPlantID(m_plantID);
    to.SetPlantName(m_plantName);
    to.SetSterileSoilResistance(m_sterileSoilResistance);
    to.SetDroughtResistance(m_droughtResistance);
    to.SetShadeTolerance(m_shadeTolerance);
    to.SetHeatTolerance(m_heatTolerance);
    to.SetColdResistance(m_coldResistance);
    to.SetAcidTolerance(m_acidTolerance);
    to.SetCharacteristic(m_characteristic);
    to.SetNote(m_note);
    to.SetFamilyName(m_familyName);
    to.SetPlantHeightLow(m_plantHeightLow);
    to.SetPlantHeightHigh(m_plantHeightHigh);
    to.SetGrowthAreaStart(m_growthAreaStart);
    to.SetGrowthAreaTerminal(m_growthAreaTerminal);
    // The input growth area is held apart from the growth area above; both pairs must be copied,
    // since neither is derived from the other here.
    to.SetInputGrowthAreaStart(m_inputGrowthAreaStart);
    to.SetInputGrowthAreaTerminal(m_inputGrowthAreaTerminal);
    to.SetWarmthIndexLow(m_warmthIndexLow);
    to.SetWarmthIndexHigh(m_warmthIndexHigh);
    to.SetFormName(m_formName);
    to.SetFormClass(m_formClass);
    // The two seeding seasons are four independent values, copied without checking that a begin
    // precedes its end.
    to.SetSeedingSeasonBegin1(m_seedingSeasonBegin1);
    to.SetSeedingSeasonEnd1(m_seedingSeasonEnd1);
    to.SetSeedingSeasonBegin2(m_seedingSeasonBegin2);
    to.SetSeedingSeasonEnd2(m_seedingSeasonEnd2);
    to.SetGrainPerGram(m_grainPerGram);
    to.SetGerminatingRateLow(m_germinatingRateLow);
    to.SetGerminatingRateHigh(m_germinatingRateHigh);
    to.SetPurity(m_purity);
    to.SetGerminatingDepthLow(m_germinatingDepthLow);
    to.SetGerminatingDepthHigh(m_germinatingDepthHigh);
}

} // namespace terracore

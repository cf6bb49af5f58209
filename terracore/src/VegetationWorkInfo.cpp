/*
 * Writes the object's fields one by one into an existing object through its setters, and builds
 * clones by running that copy on a fresh one. A field added to the class has to be added to Copy
 * as well, or clones keep its initial value.
 */
#include <terracore/VegetationWorkInfo.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"VegetationWorkInfo";

} // namespace

std::shared_ptr<VegetationWorkInfo> VegetationWorkInfo::GetClone() const
{
    return detail::MakeClone(*this);
}

void VegetationWorkInfo::Copy(const std::shared_ptr<VegetationWorkInfo> &obj) const
{
    // Raises on null before the first setter runs.
    auto &to = detail::Require(obj, Source);
    to.SetVegetationWorkID(m_vegetationWorkID);
    to.SetMaterialThickness(m_materialThickness);
    to.SetErosionResistance(m_erosionResistance);
    to.SetHasSoilImproving(m_hasSoilImproving);
    to.SetWeatherType(m_weatherType);
    to.SetCanSoilTamping(m_canSoilTamping);
    to.SetGrassType(m_grassType);
    to.SetMaxMaterialThickness(m_maxMaterialThickness);
    to.SetMinMaterialThickness(m_minMaterialThickness);
    to.SetIsLowSlope(m_isLowSlope);
    to.SetCrackIntervalNumeric(m_crackIntervalNumeric);
    to.SetCrackIntervalSign(m_crackIntervalSign);
    to.SetIsPionnerPlant(m_isPionnerPlant);
}

} // namespace terracore

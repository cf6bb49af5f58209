#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// The chosen vegetation work method and the answers given for it. Numbers
/// start unset (−999), enumerations at None.
class TERRACORE_EXPORT VegetationWorkInfo
{
public:
    VegetationWorkInfo() = default;
    VegetationWorkInfo(const VegetationWorkInfo &) = delete;
    VegetationWorkInfo &operator=(const VegetationWorkInfo &) = delete;

    /// A new object holding this object's values.
    std::shared_ptr<VegetationWorkInfo> GetClone() const;
    /// Writes every value of this object into `obj` through its setters.
    void Copy(const std::shared_ptr<VegetationWorkInfo> &obj) const;

    /// Chosen method, a VegetationWorkID value; any 16-bit value is stored.
    std::int16_t VegetationWorkID() const { return m_vegetationWorkID; }
    void SetVegetationWorkID(std::int16_t value) { m_vegetationWorkID = value; }
    /// Thickness of the sprayed material (cm).
    std::int16_t MaterialThickness() const { return m_materialThickness; }
    void SetMaterialThickness(std::int16_t value) { m_materialThickness = value; }
    terracore::ErosionResistance ErosionResistance() const { return m_erosionResistance; }
    void SetErosionResistance(terracore::ErosionResistance value) { m_erosionResistance = value; }
    /// Whether the soil is fertile.
    terracore::YesNo HasSoilImproving() const { return m_hasSoilImproving; }
    void SetHasSoilImproving(terracore::YesNo value) { m_hasSoilImproving = value; }
    terracore::WeatherType WeatherType() const { return m_weatherType; }
    void SetWeatherType(terracore::WeatherType value) { m_weatherType = value; }
    /// Whether covering soil can be tamped on the face.
    terracore::YesNo CanSoilTamping() const { return m_canSoilTamping; }
    void SetCanSoilTamping(terracore::YesNo value) { m_canSoilTamping = value; }
    terracore::GrassType GrassType() const { return m_grassType; }
    void SetGrassType(terracore::GrassType value) { m_grassType = value; }
    std::int16_t MaxMaterialThickness() const { return m_maxMaterialThickness; }
    void SetMaxMaterialThickness(std::int16_t value) { m_maxMaterialThickness = value; }
    std::int16_t MinMaterialThickness() const { return m_minMaterialThickness; }
    void SetMinMaterialThickness(std::int16_t value) { m_minMaterialThickness = value; }
    /// Whether the face is a low fill slope.
    terracore::YesNo IsLowSlope() const { return m_isLowSlope; }
    void SetIsLowSlope(terracore::YesNo value) { m_isLowSlope = value; }
    /// Crack spacing limit of the answer.
    std::int16_t CrackIntervalNumeric() const { return m_crackIntervalNumeric; }
    void SetCrackIntervalNumeric(std::int16_t value) { m_crackIntervalNumeric = value; }
    /// Comparison that goes with CrackIntervalNumeric.
    terracore::SignType CrackIntervalSign() const { return m_crackIntervalSign; }
    void SetCrackIntervalSign(terracore::SignType value) { m_crackIntervalSign = value; }
    /// Whether pioneer plants are used.
    bool IsPionnerPlant() const { return m_isPionnerPlant; }
    void SetIsPionnerPlant(bool value) { m_isPionnerPlant = value; }

private:
    std::int16_t m_vegetationWorkID = automation::UnsetValue;
    std::int16_t m_materialThickness = automation::UnsetValue;
    terracore::ErosionResistance m_erosionResistance = terracore::ErosionResistance::None;
    terracore::YesNo m_hasSoilImproving = terracore::YesNo::None;
    terracore::WeatherType m_weatherType = terracore::WeatherType::None;
    terracore::YesNo m_canSoilTamping = terracore::YesNo::None;
    terracore::GrassType m_grassType = terracore::GrassType::None;
    std::int16_t m_maxMaterialThickness = automation::UnsetValue;
    std::int16_t m_minMaterialThickness = automation::UnsetValue;
    terracore::YesNo m_isLowSlope = terracore::YesNo::None;
    std::int16_t m_crackIntervalNumeric = automation::UnsetValue;
    terracore::SignType m_crackIntervalSign = terracore::SignType::None;
    bool m_isPionnerPlant = false;
};

} // namespace terracore

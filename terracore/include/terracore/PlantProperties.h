#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// The numeric properties of one candidate plant from which the reference
/// panels read the seeding-rate factors. The host fills a PlantPropertiesList
/// with them; numbers start unset (−999), GrainPerGram at −1.
class TERRACORE_EXPORT PlantProperties
{
public:
    PlantProperties() = default;
    PlantProperties(const PlantProperties &) = delete;
    PlantProperties &operator=(const PlantProperties &) = delete;

    /// A new object holding this object's values.
    std::shared_ptr<PlantProperties> GetClone() const;
    /// Writes every value of this object into `obj` through its setters.
    void Copy(const std::shared_ptr<PlantProperties> &obj) const;

    /// Source of the record.
    terracore::SavingType SavingType() const { return m_savingType; }
    void SetSavingType(terracore::SavingType value) { m_savingType = value; }
    /// Role of the plant in the mix.
    terracore::UsedType UsedType() const { return m_usedType; }
    void SetUsedType(terracore::UsedType value) { m_usedType = value; }
    std::int32_t PlantID() const { return m_plantID; }
    void SetPlantID(std::int32_t value) { m_plantID = value; }
    const std::u16string &PlantName() const { return m_plantName; }
    void SetPlantName(std::u16string value) { m_plantName = std::move(value); }
    terracore::PlantClass PlantClass() const { return m_plantClass; }
    void SetPlantClass(terracore::PlantClass value) { m_plantClass = value; }
    /// Expected plants per m² in cold regions, lower guideline.
    std::int32_t ColdGeLow() const { return m_coldGeLow; }
    void SetColdGeLow(std::int32_t value) { m_coldGeLow = value; }
    /// Upper guideline, cold regions.
    std::int32_t ColdGeHigh() const { return m_coldGeHigh; }
    void SetColdGeHigh(std::int32_t value) { m_coldGeHigh = value; }
    /// Expected plants per m² in warm regions, lower guideline.
    std::int32_t WarmGeLow() const { return m_warmGeLow; }
    void SetWarmGeLow(std::int32_t value) { m_warmGeLow = value; }
    /// Upper guideline, warm regions.
    std::int32_t WarmGeHigh() const { return m_warmGeHigh; }
    void SetWarmGeHigh(std::int32_t value) { m_warmGeHigh = value; }
    /// Shallowest germinating depth (cm).
    automation::Currency GerminatingDepthLow() const { return m_germinatingDepthLow; }
    void SetGerminatingDepthLow(automation::Currency value) { m_germinatingDepthLow = value; }
    /// Deepest germinating depth (cm).
    automation::Currency GerminatingDepthHigh() const { return m_germinatingDepthHigh; }
    void SetGerminatingDepthHigh(automation::Currency value) { m_germinatingDepthHigh = value; }
    automation::Currency GerminatingRateLow() const { return m_germinatingRateLow; }
    void SetGerminatingRateLow(automation::Currency value) { m_germinatingRateLow = value; }
    automation::Currency GerminatingRateHigh() const { return m_germinatingRateHigh; }
    void SetGerminatingRateHigh(automation::Currency value) { m_germinatingRateHigh = value; }
    /// First month of the first seeding season.
    std::int16_t SeedingSeasonBegin1() const { return m_seedingSeasonBegin1; }
    void SetSeedingSeasonBegin1(std::int16_t value) { m_seedingSeasonBegin1 = value; }
    std::int16_t SeedingSeasonEnd1() const { return m_seedingSeasonEnd1; }
    void SetSeedingSeasonEnd1(std::int16_t value) { m_seedingSeasonEnd1 = value; }
    std::int16_t SeedingSeasonBegin2() const { return m_seedingSeasonBegin2; }
    void SetSeedingSeasonBegin2(std::int16_t value) { m_seedingSeasonBegin2 = value; }
    std::int16_t SeedingSeasonEnd2() const { return m_seedingSeasonEnd2; }
    void SetSeedingSeasonEnd2(std::int16_t value) { m_seedingSeasonEnd2 = value; }
    /// Grains per gram; starts at −1.
    automation::Currency GrainPerGram() const { return m_grainPerGram; }
    void SetGrainPerGram(automation::Currency value) { m_grainPerGram = value; }
    std::int32_t Purity() const { return m_purity; }
    void SetPurity(std::int32_t value) { m_purity = value; }

private:
    terracore::SavingType m_savingType = terracore::SavingType::None;
    terracore::UsedType m_usedType = terracore::UsedType::None;
    std::int32_t m_plantID = automation::UnsetValue;
    std::u16string m_plantName;
    terracore::PlantClass m_plantClass = terracore::PlantClass::None;
    std::int32_t m_coldGeLow = automation::UnsetValue;
    std::int32_t m_coldGeHigh = automation::UnsetValue;
    std::int32_t m_warmGeLow = automation::UnsetValue;
    std::int32_t m_warmGeHigh = automation::UnsetValue;
    automation::Currency m_germinatingDepthLow{automation::UnsetValue};
    automation::Currency m_germinatingDepthHigh{automation::UnsetValue};
    automation::Currency m_germinatingRateLow{automation::UnsetValue};
    automation::Currency m_germinatingRateHigh{automation::UnsetValue};
    std::int16_t m_seedingSeasonBegin1 = automation::UnsetValue;
    std::int16_t m_seedingSeasonEnd1 = automation::UnsetValue;
    std::int16_t m_seedingSeasonBegin2 = automation::UnsetValue;
    std::int16_t m_seedingSeasonEnd2 = automation::UnsetValue;
    automation::Currency m_grainPerGram{-1};
    std::int32_t m_purity = automation::UnsetValue;
};

} // namespace terracore

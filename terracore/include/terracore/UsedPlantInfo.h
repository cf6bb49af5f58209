#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// A plant chosen for the work and its role in the mix.
class TERRACORE_EXPORT UsedPlantInfo
{
public:
    UsedPlantInfo() = default;
    UsedPlantInfo(const UsedPlantInfo &) = delete;
    UsedPlantInfo &operator=(const UsedPlantInfo &) = delete;

    /// A new object holding this object's values.
    std::shared_ptr<UsedPlantInfo> GetClone() const;
    /// Writes every value of this object into `obj` through its setters.
    void Copy(const std::shared_ptr<UsedPlantInfo> &obj) const;

    terracore::UsedType UsedType() const { return m_usedType; }
    void SetUsedType(terracore::UsedType value) { m_usedType = value; }
    terracore::SavingType SavingType() const { return m_savingType; }
    void SetSavingType(terracore::SavingType value) { m_savingType = value; }
    const std::u16string &PlantName() const { return m_plantName; }
    void SetPlantName(std::u16string value) { m_plantName = std::move(value); }
    std::int32_t PlantID() const { return m_plantID; }
    void SetPlantID(std::int32_t value) { m_plantID = value; }

private:
    terracore::UsedType m_usedType = terracore::UsedType::None;
    terracore::SavingType m_savingType = terracore::SavingType::None;
    std::u16string m_plantName;
    std::int32_t m_plantID = automation::UnsetValue;
};

} // namespace terracore

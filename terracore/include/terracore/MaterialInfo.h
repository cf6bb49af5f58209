#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// One greening material. Quantity starts unset (−999).
class TERRACORE_EXPORT MaterialInfo
{
public:
    MaterialInfo() = default;
    MaterialInfo(const MaterialInfo &) = delete;
    MaterialInfo &operator=(const MaterialInfo &) = delete;

    /// A new object holding this object's values.
    std::shared_ptr<MaterialInfo> GetClone() const;
    /// Writes every value of this object into `obj` through its setters.
    void Copy(const std::shared_ptr<MaterialInfo> &obj) const;

    const std::u16string &Note() const { return m_note; }
    void SetNote(std::u16string value) { m_note = std::move(value); }
    /// Unit of Quantity.
    terracore::Unit Unit() const { return m_unit; }
    void SetUnit(terracore::Unit value) { m_unit = value; }
    automation::Currency Quantity() const { return m_quantity; }
    void SetQuantity(automation::Currency value) { m_quantity = value; }
    const std::u16string &MaterialName() const { return m_materialName; }
    void SetMaterialName(std::u16string value) { m_materialName = std::move(value); }
    /// Class of material.
    terracore::MaterialClass Class() const { return m_class; }
    void SetClass(terracore::MaterialClass value) { m_class = value; }

private:
    std::u16string m_note;
    terracore::Unit m_unit = terracore::Unit::None;
    automation::Currency m_quantity{automation::UnsetValue};
    std::u16string m_materialName;
    terracore::MaterialClass m_class = terracore::MaterialClass::None;
};

} // namespace terracore

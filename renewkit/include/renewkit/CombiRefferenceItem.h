#pragma once

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace renewkit {

/// One plant's reference values for the combination calculation. A new item
/// holds the unset value −999 in its identifier and its seven factors.
class CombiRefferenceItem
{
public:
    /// A new item into which this one has been copied.
    std::shared_ptr<CombiRefferenceItem> GetClone() const;
    /// Writes this item's ten properties into `obj` (the destination);
    /// object variable not set when `obj` is null.
    void Copy(const std::shared_ptr<CombiRefferenceItem> &obj) const;

    std::int32_t PlantID() const noexcept { return m_plantID; }
    void SetPlantID(std::int32_t value) noexcept { m_plantID = value; }
    std::int32_t PlantClass() const noexcept { return m_plantClass; }
    void SetPlantClass(std::int32_t value) noexcept { m_plantClass = value; }
    const std::u16string &PlantName() const noexcept { return m_plantName; }
    void SetPlantName(std::u16string value) { m_plantName = std::move(value); }
    automation::Currency TreeA() const noexcept { return m_treeA; }
    void SetTreeA(automation::Currency value) noexcept { m_treeA = value; }
    automation::Currency ShrubA() const noexcept { return m_shrubA; }
    void SetShrubA(automation::Currency value) noexcept { m_shrubA = value; }
    automation::Currency GrassA() const noexcept { return m_grassA; }
    void SetGrassA(automation::Currency value) noexcept { m_grassA = value; }
    automation::Currency B() const noexcept { return m_b; }
    void SetB(automation::Currency value) noexcept { m_b = value; }
    automation::Currency E() const noexcept { return m_e; }
    void SetE(automation::Currency value) noexcept { m_e = value; }
    automation::Currency F() const noexcept { return m_f; }
    void SetF(automation::Currency value) noexcept { m_f = value; }
    automation::Currency G() const noexcept { return m_g; }
    void SetG(automation::Currency value) noexcept { m_g = value; }

private:
    std::int32_t m_plantID = automation::UnsetValue;
    std::int32_t m_plantClass = 0;
    std::u16string m_plantName;
    automation::Currency m_treeA = automation::UnsetCurrency;
    automation::Currency m_shrubA = automation::UnsetCurrency;
    automation::Currency m_grassA = automation::UnsetCurrency;
    automation::Currency m_b = automation::UnsetCurrency;
    automation::Currency m_e = automation::UnsetCurrency;
    automation::Currency m_f = automation::UnsetCurrency;
    automation::Currency m_g = automation::UnsetCurrency;
};

} // namespace renewkit

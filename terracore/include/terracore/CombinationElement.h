#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>
#include <automation/Variant.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// One row of the seeding-rate table: the factors of W = A ÷ (B × C × D × E × F × G)
/// for one plant of the mix, and the seed quantities computed from them. The
/// factors start unset (−999); setters store what they are given.
class TERRACORE_EXPORT CombinationElement
{
public:
    CombinationElement() = default;
    CombinationElement(const CombinationElement &) = delete;
    CombinationElement &operator=(const CombinationElement &) = delete;

    /// A new row holding this row's values.
    std::shared_ptr<CombinationElement> GetClone() const;
    /// Writes this row's twelve values into `element` through its setters.
    void Copy(const std::shared_ptr<CombinationElement> &element) const;

    std::int16_t PlantID() const { return m_plantID; }
    void SetPlantID(std::int16_t value) { m_plantID = value; }
    terracore::SavingType SavingType() const { return m_savingType; }
    void SetSavingType(terracore::SavingType value) { m_savingType = value; }
    terracore::UsedType UsedType() const { return m_usedType; }
    void SetUsedType(terracore::UsedType value) { m_usedType = value; }
    const std::u16string &PlantName() const { return m_plantName; }
    void SetPlantName(std::u16string value) { m_plantName = std::move(value); }
    /// Expected number of plants per m².
    automation::Currency A() const { return m_a; }
    void SetA(automation::Currency value) { m_a = value; }
    /// Spray-thickness correction.
    automation::Currency B() const { return m_b; }
    void SetB(automation::Currency value) { m_b = value; }
    /// Kept with the row for deriving B; no result depends on it.
    automation::Currency GerminatingDepth() const { return m_germinatingDepth; }
    void SetGerminatingDepth(automation::Currency value) { m_germinatingDepth = value; }
    /// Site-condition correction.
    automation::Currency C() const { return m_c; }
    void SetC(automation::Currency value) { m_c = value; }
    /// Seeding-season correction.
    automation::Currency D() const { return m_d; }
    void SetD(automation::Currency value) { m_d = value; }
    automation::Currency E() const { return m_e; }
    void SetE(automation::Currency value) { m_e = value; }
    automation::Currency F() const { return m_f; }
    void SetF(automation::Currency value) { m_f = value; }
    automation::Currency G() const { return m_g; }
    void SetG(automation::Currency value) { m_g = value; }

    /// Seed quantity per m² without factor B, as a variant holding a currency
    /// value rounded to two decimals; −999 when a factor is unset or 0.
    automation::Variant GetWm2WithoutDepth() const;
    /// Seed quantity per m², rounded to two decimals; −999 when a factor is unset or 0.
    automation::Currency GetWm2() const;
    /// Seed quantity per m³ of sprayed material `aMaterialThickness` cm thick:
    /// GetWm2() × 100 ÷ thickness to four decimals; −999 when GetWm2() is.
    automation::Currency GetWm3(const automation::Variant &aMaterialThickness) const;

private:
    std::int16_t m_plantID = 0;
    terracore::SavingType m_savingType = terracore::SavingType::None;
    terracore::UsedType m_usedType = terracore::UsedType::None;
    std::u16string m_plantName;
    automation::Currency m_a{automation::UnsetValue};
    automation::Currency m_b{automation::UnsetValue};
    automation::Currency m_germinatingDepth{0};
    automation::Currency m_c{automation::UnsetValue};
    automation::Currency m_d{automation::UnsetValue};
    automation::Currency m_e{automation::UnsetValue};
    automation::Currency m_f{automation::UnsetValue};
    automation::Currency m_g{automation::UnsetValue};
};

} // namespace terracore

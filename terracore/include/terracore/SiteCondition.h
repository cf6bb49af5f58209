#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// The conditions of the site: slope, soil and rock. Numbers start unset (−999).
class TERRACORE_EXPORT SiteCondition
{
public:
    SiteCondition() = default;
    SiteCondition(const SiteCondition &) = delete;
    SiteCondition &operator=(const SiteCondition &) = delete;

    /// A new object holding this object's values.
    std::shared_ptr<SiteCondition> GetClone() const;
    /// Writes every value of this object into `obj` through its setters.
    void Copy(const std::shared_ptr<SiteCondition> &obj) const;

    /// Direction the slope faces.
    terracore::Direction Direction() const { return m_direction; }
    void SetDirection(terracore::Direction value) { m_direction = value; }
    /// Cut or fill slope.
    terracore::KirimoriClass KirimoriClass() const { return m_kirimoriClass; }
    void SetKirimoriClass(terracore::KirimoriClass value) { m_kirimoriClass = value; }
    terracore::SoilType SoilType() const { return m_soilType; }
    void SetSoilType(terracore::SoilType value) { m_soilType = value; }
    /// Soil acidity (pH).
    automation::Currency SoilAcidity() const { return m_soilAcidity; }
    void SetSoilAcidity(automation::Currency value) { m_soilAcidity = value; }
    /// Soil hardness (mm).
    automation::Currency SoilHardness() const { return m_soilHardness; }
    void SetSoilHardness(automation::Currency value) { m_soilHardness = value; }
    /// Spacing of rock cracks.
    automation::Currency CrackInterval() const { return m_crackInterval; }
    void SetCrackInterval(automation::Currency value) { m_crackInterval = value; }
    /// Slope gradient: the N of 1 : N.
    automation::Currency SlopePitch() const { return m_slopePitch; }
    void SetSlopePitch(automation::Currency value) { m_slopePitch = value; }
    automation::Currency SlopeHeight() const { return m_slopeHeight; }
    void SetSlopeHeight(automation::Currency value) { m_slopeHeight = value; }

private:
    terracore::Direction m_direction = terracore::Direction::None;
    terracore::KirimoriClass m_kirimoriClass = terracore::KirimoriClass::None;
    terracore::SoilType m_soilType = terracore::SoilType::None;
    automation::Currency m_soilAcidity{automation::UnsetValue};
    automation::Currency m_soilHardness{automation::UnsetValue};
    automation::Currency m_crackInterval{automation::UnsetValue};
    automation::Currency m_slopePitch{automation::UnsetValue};
    automation::Currency m_slopeHeight{automation::UnsetValue};
};

} // namespace terracore

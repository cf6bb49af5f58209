#pragma once

#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// The climate of the observation point nearest to the site. Numbers start unset (−999).
class TERRACORE_EXPORT ObservationInfo
{
public:
    ObservationInfo() = default;
    ObservationInfo(const ObservationInfo &) = delete;
    ObservationInfo &operator=(const ObservationInfo &) = delete;

    /// A new object holding this object's values.
    std::shared_ptr<ObservationInfo> GetClone() const;
    /// Writes every value of this object into `obj` through its setters.
    void Copy(const std::shared_ptr<ObservationInfo> &obj) const;

    /// Precipitation.
    automation::Currency Precipitarion() const { return m_precipitarion; }
    void SetPrecipitarion(automation::Currency value) { m_precipitarion = value; }
    automation::Currency WarmthIndex() const { return m_warmthIndex; }
    void SetWarmthIndex(automation::Currency value) { m_warmthIndex = value; }
    /// Mean temperature.
    automation::Currency TemperatureAvg() const { return m_temperatureAvg; }
    void SetTemperatureAvg(automation::Currency value) { m_temperatureAvg = value; }
    /// Identifier of the observation point.
    std::int16_t CityID() const { return m_cityID; }
    void SetCityID(std::int16_t value) { m_cityID = value; }

private:
    automation::Currency m_precipitarion{automation::UnsetValue};
    automation::Currency m_warmthIndex{automation::UnsetValue};
    automation::Currency m_temperatureAvg{automation::UnsetValue};
    std::int16_t m_cityID = automation::UnsetValue;
};

} // namespace terracore

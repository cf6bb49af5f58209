/*
 * Clones an observation record and copies its city and climate values through setters.
 */
#include <terracore/ObservationInfo.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"ObservationInfo";

} // namespace

std::shared_ptr<ObservationInfo> ObservationInfo::GetClone() const
{
    return detail::MakeClone(*this);
}

// Values are passed on as they stand, so an unset number overwrites a set one in the destination.
void ObservationInfo::Copy(const std::shared_ptr<ObservationInfo> &obj) const
{
    auto &to = detail::Require(obj, Source);
    to.SetCityID(m_cityID);
    to.SetTemperatureAvg(m_temperatureAvg);
    to.SetWarmthIndex(m_warmthIndex);
    to.SetPrecipitarion(m_precipitarion);
}

} // namespace terracore

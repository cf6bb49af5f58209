/*
 * Copies the object's fields one by one into an existing object; GetClone does the same into a new
 * one.
 */
#include <terracore/SiteCondition.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"SiteCondition";

} // namespace

std::shared_ptr<SiteCondition> SiteCondition::GetClone() const
{
    return detail::MakeClone(*this);
}

void SiteCondition::Copy(const std::shared_ptr<SiteCondition> &obj) const
{
    // A null target raises here, before any value is written.
    auto &to = detail::Require(obj, Source);
    to.SetSlopeHeight(m_slopeHeight);
    to.SetSlopePitch(m_slopePitch);
    to.SetCrackInterval(m_crackInterval);
    to.SetSoilHardness(m_soilHardness);
    to.SetSoilAcidity(m_soilAcidity);
    to.SetSoilType(m_soilType);
    to.SetKirimoriClass(m_kirimoriClass);
    to.SetDirection(m_direction);
}

} // namespace terracore

/*
 * Copies the object's four fields into an existing object, raising when there is none, and lets
 * GetClone run the same copy on a fresh one.
 */
#include <terracore/UsedPlantInfo.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"UsedPlantInfo";

} // namespace

std::shared_ptr<UsedPlantInfo> UsedPlantInfo::GetClone() const
{
    return detail::MakeClone(*this);
}

void UsedPlantInfo::Copy(const std::shared_ptr<UsedPlantInfo> &obj) const
{
    auto &to = detail::Require(obj, Source);
    to.SetSavingType(m_savingType);
    to.SetUsedType(m_usedType);
    to.SetPlantName(m_plantName);
    to.SetPlantID(m_plantID);
}

} // namespace terracore

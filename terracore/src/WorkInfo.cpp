/*
 * Copies the object's fields into an existing object or, through GetClone, a new one.
 */
#include <terracore/WorkInfo.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"WorkInfo";

} // namespace

std::shared_ptr<WorkInfo> WorkInfo::GetClone() const
{
    return detail::MakeClone(*this);
}

void WorkInfo::Copy(const std::shared_ptr<WorkInfo> &obj) const
{
    auto &to = detail::Require(obj, Source);
    to.SetWorkName(m_workName);
    to.SetWorkPlace(m_workPlace);
    to.SetCompanyName(m_companyName);
    // The pointer itself is passed on, so a clone and its original refer to one year-month object.
    to.SetCreatedReportYM(m_createdReportYM);
}

} // namespace terracore

#include <terracore/FoundationWorkInfo.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"FoundationWorkInfo";

using ListSetter = void (FoundationWorkInfo::*)(std::shared_ptr<IntegerList>);

/// Drops the destination's list, then gives it a clone of `list`. The source
/// list is held here, so copying an object into itself keeps its lists.
void ReplaceList(FoundationWorkInfo &to, ListSetter set, std::shared_ptr<IntegerList> list)
{
    (to.*set)(nullptr);
    (to.*set)(detail::CloneOf(list, Source));
}

} // namespace

FoundationWorkInfo::~FoundationWorkInfo()
{
    // Released in the order they were created.
    m_foundationWorks.reset();
    m_selectionElements.reset();
    m_additionalFoundationWorks.reset();
    m_additionalSelectionElements.reset();
}

std::shared_ptr<FoundationWorkInfo> FoundationWorkInfo::GetClone() const
{
    return detail::MakeClone(*this);
}

void FoundationWorkInfo::Copy(const std::shared_ptr<FoundationWorkInfo> &obj) const
{
    auto &to = detail::Require(obj, Source);
    ReplaceList(to, &FoundationWorkInfo::SetFoundationWorks, m_foundationWorks);
    ReplaceList(to, &FoundationWorkInfo::SetSelectionElements, m_selectionElements);
    ReplaceList(to, &FoundationWorkInfo::SetAdditionalFoundationWorks, m_additionalFoundationWorks);
    ReplaceList(to, &FoundationWorkInfo::SetAdditionalSelectionElements, m_additionalSelectionElements);
    to.SetSelectionType(m_selectionType);
    to.SetHasAdditionalItems(m_hasAdditionalItems);
}

} // namespace terracore

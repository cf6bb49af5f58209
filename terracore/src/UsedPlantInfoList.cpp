/*
 * Keeps shared element objects in a vector and offers them by 1-based index, with Copy appending
 * clones to whatever the target already holds.
 */
#include <terracore/UsedPlantInfoList.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"UsedPlantInfoList";

} // namespace

std::shared_ptr<UsedPlantInfoList> UsedPlantInfoList::GetClone() const
{
    return detail::MakeClone(*this);
}

void UsedPlantInfoList::Copy(const std::shared_ptr<UsedPlantInfoList> &obj) const
{
    detail::AppendClones(*this, detail::Require(obj, Source), Source);
}

std::shared_ptr<UsedPlantInfo> UsedPlantInfoList::AddNew()
{
    return detail::AppendNew(m_items);
}

void UsedPlantInfoList::Add(const std::shared_ptr<UsedPlantInfo> &value)
{
    // A null pointer is stored as it is; the error comes later, when Copy tries to clone that
    // element.
    m_items.push_back(value);
}

std::int16_t UsedPlantInfoList::Count() const
{
    return detail::CountOf(m_items.size(), Source);
}

std::shared_ptr<UsedPlantInfo> UsedPlantInfoList::Item(std::int16_t index) const
{
    return detail::At(m_items, index, Source);
}

} // namespace terracore

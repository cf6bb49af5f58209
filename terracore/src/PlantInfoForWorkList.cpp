/*
 * Keeps the plant records for the work in the order they were added and shares them with callers
 * by pointer, while copying is left to the cloning helper.
 */
#include <terracore/PlantInfoForWorkList.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"PlantInfoForWorkList";

} // namespace

std::shared_ptr<PlantInfoForWorkList> PlantInfoForWorkList::GetClone() const
{
    return detail::MakeClone(*this);
}

void PlantInfoForWorkList::Copy(const std::shared_ptr<PlantInfoForWorkList> &obj) const
{
    detail::AppendClones(*this, detail::Require(obj, Source), Source);
}

// Takes no values: the caller fills in the record through the returned pointer. Use Add instead
// for a record that already exists, since that one keeps the caller's object.
std::shared_ptr<PlantInfoForWork> PlantInfoForWorkList::AddNew()
{
    return detail::AppendNew(m_items);
}

void PlantInfoForWorkList::Add(const std::shared_ptr<PlantInfoForWork> &value)
{
    m_items.push_back(value);
}

std::int16_t PlantInfoForWorkList::Count() const
{
    return detail::CountOf(m_items.size(), Source);
}

std::shared_ptr<PlantInfoForWork> PlantInfoForWorkList::Item(std::int16_t index) const
{
    return detail::At(m_items, index, Source);
}

} // namespace terracore

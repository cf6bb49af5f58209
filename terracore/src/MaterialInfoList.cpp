/*
 * Holds material records by shared pointer, so the list and its callers work on the same objects;
 * only GetClone and Copy go through the cloning helpers.
 */
#include <terracore/MaterialInfoList.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"MaterialInfoList";

} // namespace

std::shared_ptr<MaterialInfoList> MaterialInfoList::GetClone() const
{
    return detail::MakeClone(*this);
}

void MaterialInfoList::Copy(const std::shared_ptr<MaterialInfoList> &obj) const
{
    detail::AppendClones(*this, detail::Require(obj, Source), Source);
}

std::shared_ptr<MaterialInfo> MaterialInfoList::AddNew()
{
    return detail::AppendNew(m_items);
}

// Stores the pointer as given, without a test for null or duplicates. Later changes to the record
// through the caller's pointer show in the list.
void MaterialInfoList::Add(const std::shared_ptr<MaterialInfo> &value)
{
    m_items.push_back(value);
}

std::int16_t MaterialInfoList::Count() const
{
    return detail::CountOf(m_items.size(), Source);
}

std::shared_ptr<MaterialInfo> MaterialInfoList::Item(std::int16_t index) const
{
    return detail::At(m_items, index, Source);
}

} // namespace terracore

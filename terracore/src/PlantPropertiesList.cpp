/*
 * Keeps plant property records in insertion order and passes its vector to the shared helpers for
 * appending, counting and lookup.
 */
#include <terracore/PlantPropertiesList.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"PlantPropertiesList";

} // namespace

// The list becomes a co-owner of the record, which therefore outlives the caller's pointer. Adding
// the same record twice gives two entries that refer to one object.
void PlantPropertiesList::Add(const std::shared_ptr<PlantProperties> &value)
{
    m_items.push_back(value);
}

std::shared_ptr<PlantProperties> PlantPropertiesList::AddNew()
{
    return detail::AppendNew(m_items);
}

std::int16_t PlantPropertiesList::Count() const
{
    return detail::CountOf(m_items.size(), Source);
}

std::shared_ptr<PlantProperties> PlantPropertiesList::Item(std::int16_t index) const
{
    return detail::At(m_items, index, Source);
}

std::shared_ptr<PlantPropertiesList> PlantPropertiesList::GetClone() const
{
    return detail::MakeClone(*this);
}

void PlantPropertiesList::Copy(const std::shared_ptr<PlantPropertiesList> &obj) const
{
    detail::AppendClones(*this, detail::Require(obj, Source), Source);
}

} // namespace terracore

/*
 * Keeps 16-bit integers in insertion order, duplicates included, and leaves index conversion,
 * counting and copying to the shared detail helpers.
 */
#include <terracore/IntegerList.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"IntegerList";

} // namespace

std::shared_ptr<IntegerList> IntegerList::GetClone() const
{
    return detail::MakeClone(*this);
}

void IntegerList::Copy(const std::shared_ptr<IntegerList> &obj) const
{
    detail::AppendClones(*this, detail::Require(obj, Source), Source);
}

void IntegerList::Add(std::int16_t value)
{
    m_items.push_back(value);
}

void IntegerList::Remove(std::int16_t index)
{
    // The index is converted to a slot before erase uses it as an offset from begin(). Later items
    // move down one place, so indexes held for them must be lowered too.
    const auto slot = detail::SlotOf(index, m_items.size(), Source);
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(slot));
}

std::int16_t IntegerList::Count() const
{
    return detail::CountOf(m_items.size(), Source);
}

std::int16_t IntegerList::Item(std::int16_t index) const
{
    return detail::At(m_items, index, Source);
}

} // namespace terracore

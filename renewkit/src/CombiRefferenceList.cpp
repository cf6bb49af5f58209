#include <renewkit/CombiRefferenceList.h>

#include <automation/Error.h>

#include <limits>

namespace renewkit {

void CombiRefferenceList::Add(std::shared_ptr<CombiRefferenceItem> Item)
{
    if (!Item)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    m_items.push_back(std::move(Item));
}

std::shared_ptr<CombiRefferenceItem> CombiRefferenceList::AddNew()
{
    auto item = std::make_shared<CombiRefferenceItem>();
    m_items.push_back(item);
    return item;
}

std::int16_t CombiRefferenceList::Count() const
{
    if (m_items.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        automation::Raise(automation::errors::Overflow);
    return static_cast<std::int16_t>(m_items.size());
}

std::shared_ptr<CombiRefferenceItem> CombiRefferenceList::Item(std::int16_t index) const
{
    if (index < 1 || static_cast<std::size_t>(index) > m_items.size())
        automation::Raise(automation::errors::SubscriptOutOfRange);
    return m_items[static_cast<std::size_t>(index) - 1];
}

std::shared_ptr<CombiRefferenceList> CombiRefferenceList::GetClone() const
{
    auto clone = std::make_shared<CombiRefferenceList>();
    Copy(clone);
    return clone;
}

void CombiRefferenceList::Copy(const std::shared_ptr<CombiRefferenceList> &obj) const
{
    if (!obj)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    // Counted first: copying a list into itself appends each item once.
    const std::size_t count = m_items.size();
    for (std::size_t i = 0; i < count; ++i)
        obj->Add(m_items[i]->GetClone());
}

} // namespace renewkit

#include <renewkit/CombiRefferenceList.h>

#include <automation/Error.h>

namespace renewkit {

void CombiRefferenceList::Add(std::shared_ptr<CombiRefferenceItem> Item)
{
    if (!Item)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    ObjectList::Add(std::move(Item));
}

std::shared_ptr<CombiRefferenceItem> CombiRefferenceList::AddNew()
{
    if (m_preparedUsed == m_preparedCount)
        return ObjectList::AddNew();
    // Shares the block's ownership: the block goes with the last of its items.
    std::shared_ptr<CombiRefferenceItem> item(m_prepared, &m_prepared[m_preparedUsed]);
    if (++m_preparedUsed == m_preparedCount) {
        m_prepared.reset();
        m_preparedCount = m_preparedUsed = 0;
    }
    ObjectList::Add(item);
    return item;
}

void CombiRefferenceList::PrepareNew(std::int16_t count)
{
    if (count <= 0)
        return;
    Reserve(static_cast<std::size_t>(count));
    m_prepared = std::make_shared<CombiRefferenceItem[]>(static_cast<std::size_t>(count));
    m_preparedCount = count;
    m_preparedUsed = 0;
}

} // namespace renewkit

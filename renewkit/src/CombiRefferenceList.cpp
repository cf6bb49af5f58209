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
    AppendNew();
    return Elements().back();
}

CombiRefferenceItem &CombiRefferenceList::AddNewToFill()
{
    AppendNew();
    return *Elements().back();
}

void CombiRefferenceList::AppendNew()
{
    if (m_preparedUsed == m_preparedCount) {
        ObjectList::Add(std::make_shared<CombiRefferenceItem>());
        return;
    }
    // Shares the block's ownership: the block goes with the last of its items.
    ObjectList::Add(std::shared_ptr<CombiRefferenceItem>(m_prepared, &m_prepared[m_preparedUsed]));
    if (++m_preparedUsed == m_preparedCount) {
        m_prepared.reset();
        m_preparedCount = m_preparedUsed = 0;
    }
}

void CombiRefferenceList::PrepareNew(std::int16_t count)
{
    if (count <= 0)
        return;
    Reserve(static_cast<std::size_t>(count));
    // Each item is made by its own constructor, which sets every member;
    // value initialisation would clear the whole block first, for nothing.
    m_prepared = std::make_shared_for_overwrite<CombiRefferenceItem[]>(static_cast<std::size_t>(count));
    m_preparedCount = count;
    m_preparedUsed = 0;
}

} // namespace renewkit

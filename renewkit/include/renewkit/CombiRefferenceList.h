#pragma once

#include <renewkit/CombiRefferenceItem.h>

#include <automation/ObjectList.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace renewkit {

/// An ordered, 1-based list of items without keys; it holds the items
/// themselves, not copies, and may hold several items with the same PlantID.
/// Members, in interface order: Add, AddNew, Count, Item, GetClone, Copy.
class CombiRefferenceList : public automation::ObjectList<CombiRefferenceList, CombiRefferenceItem>
{
public:
    /// The list's errors carry no source of their own.
    static constexpr std::u16string_view ErrorSource = {};

    /// Appends the very object given; object variable not set for null.
    void Add(std::shared_ptr<CombiRefferenceItem> Item);
    /// Appends a new item with its initial values and returns that very item.
    std::shared_ptr<CombiRefferenceItem> AddNew();

    /// Readies the list for `count` more new items, for a reader that knows
    /// how many follow: the list makes room for them, and the next `count`
    /// new items are taken from a block made now, instead of one at a time.
    /// Such an item stays in memory as long as any item of its block is held.
    void PrepareNew(std::int16_t count);
    /// AddNew for a reader that fills the item at once: the item itself,
    /// valid until the list changes, without a pointer of its own to hand out.
    CombiRefferenceItem &AddNewToFill();

private:
    void AppendNew();

    std::shared_ptr<CombiRefferenceItem[]> m_prepared;
    std::int16_t m_preparedCount = 0;
    std::int16_t m_preparedUsed = 0;
};

} // namespace renewkit

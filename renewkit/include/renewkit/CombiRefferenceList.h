#pragma once

#include <renewkit/CombiRefferenceItem.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace renewkit {

/// An ordered, 1-based list of items without keys; it holds the items
/// themselves, not copies, and may hold several items with the same PlantID.
class CombiRefferenceList
{
public:
    /// Appends the very object given; object variable not set for null.
    void Add(std::shared_ptr<CombiRefferenceItem> Item);
    /// Appends a new item with the initial values and returns it.
    std::shared_ptr<CombiRefferenceItem> AddNew();
    /// The number of items; overflow beyond 32 767.
    std::int16_t Count() const;
    /// The stored item at 1-based `index`; subscript out of range outside 1 to Count.
    std::shared_ptr<CombiRefferenceItem> Item(std::int16_t index) const;
    /// A new list into which this one has been copied.
    std::shared_ptr<CombiRefferenceList> GetClone() const;
    /// Appends a clone of each item, in order, to `obj` (which is not emptied first).
    void Copy(const std::shared_ptr<CombiRefferenceList> &obj) const;

private:
    std::vector<std::shared_ptr<CombiRefferenceItem>> m_items;
};

} // namespace renewkit

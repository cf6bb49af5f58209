#pragma once

#include <renewkit/CombiRefferenceItem.h>

#include <automation/ObjectList.h>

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
};

} // namespace renewkit

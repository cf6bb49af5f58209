#pragma once

#include <terracore/PlantInfoForWork.h>
#include <terracore/TerracoreExport.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace terracore {

/// An ordered, 1-based list of PlantInfoForWork objects: the plant sheets of a design. It hands out the
/// stored objects themselves and copies itself deeply.
class TERRACORE_EXPORT PlantInfoForWorkList
{
public:
    PlantInfoForWorkList() = default;
    PlantInfoForWorkList(const PlantInfoForWorkList &) = delete;
    PlantInfoForWorkList &operator=(const PlantInfoForWorkList &) = delete;

    /// A new list holding clones of this list's elements.
    std::shared_ptr<PlantInfoForWorkList> GetClone() const;
    /// Appends clones of this list's elements to `obj`, which is not emptied
    /// first; `list.Copy(list)` doubles the list.
    void Copy(const std::shared_ptr<PlantInfoForWorkList> &obj) const;
    /// Appends a new element with its initial values and returns that element.
    std::shared_ptr<PlantInfoForWork> AddNew();
    /// Appends the very element given (no copy).
    void Add(const std::shared_ptr<PlantInfoForWork> &value);
    /// Number of elements; overflow error past 32 767.
    std::int16_t Count() const;
    /// The element at 1-based `index` itself; subscript out of range outside 1 to Count.
    std::shared_ptr<PlantInfoForWork> Item(std::int16_t index) const;

private:
    std::vector<std::shared_ptr<PlantInfoForWork>> m_items;
};

} // namespace terracore

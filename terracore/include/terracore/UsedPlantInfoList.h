#pragma once

#include <terracore/TerracoreExport.h>
#include <terracore/UsedPlantInfo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace terracore {

/// An ordered, 1-based list of UsedPlantInfo objects: the plants chosen for a design. It hands out the
/// stored objects themselves and copies itself deeply.
class TERRACORE_EXPORT UsedPlantInfoList
{
public:
    UsedPlantInfoList() = default;
    UsedPlantInfoList(const UsedPlantInfoList &) = delete;
    UsedPlantInfoList &operator=(const UsedPlantInfoList &) = delete;

    /// A new list holding clones of this list's elements.
    std::shared_ptr<UsedPlantInfoList> GetClone() const;
    /// Appends clones of this list's elements to `obj`, which is not emptied
    /// first; `list.Copy(list)` doubles the list.
    void Copy(const std::shared_ptr<UsedPlantInfoList> &obj) const;
    /// Appends a new element with its initial values and returns that element.
    std::shared_ptr<UsedPlantInfo> AddNew();
    /// Appends the very element given (no copy).
    void Add(const std::shared_ptr<UsedPlantInfo> &value);
    /// Number of elements; overflow error past 32 767.
    std::int16_t Count() const;
    /// The element at 1-based `index` itself; subscript out of range outside 1 to Count.
    std::shared_ptr<UsedPlantInfo> Item(std::int16_t index) const;

private:
    std::vector<std::shared_ptr<UsedPlantInfo>> m_items;
};

} // namespace terracore

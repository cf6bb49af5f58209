#pragma once

#include <terracore/MaterialInfo.h>
#include <terracore/TerracoreExport.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace terracore {

/// An ordered, 1-based list of MaterialInfo objects: the greening materials of a design. It hands out the
/// stored objects themselves and copies itself deeply.
class TERRACORE_EXPORT MaterialInfoList
{
public:
    MaterialInfoList() = default;
    MaterialInfoList(const MaterialInfoList &) = delete;
    MaterialInfoList &operator=(const MaterialInfoList &) = delete;

    /// A new list holding clones of this list's elements.
    std::shared_ptr<MaterialInfoList> GetClone() const;
    /// Appends clones of this list's elements to `obj`, which is not emptied
    /// first; `list.Copy(list)` doubles the list.
    void Copy(const std::shared_ptr<MaterialInfoList> &obj) const;
    /// Appends a new element with its initial values and returns that element.
    std::shared_ptr<MaterialInfo> AddNew();
    /// Appends the very element given (no copy).
    void Add(const std::shared_ptr<MaterialInfo> &value);
    /// Number of elements; overflow error past 32 767.
    std::int16_t Count() const;
    /// The element at 1-based `index` itself; subscript out of range outside 1 to Count.
    std::shared_ptr<MaterialInfo> Item(std::int16_t index) const;

private:
    std::vector<std::shared_ptr<MaterialInfo>> m_items;
};

} // namespace terracore

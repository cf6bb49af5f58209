#pragma once

#include <terracore/TerracoreExport.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace terracore {

/// An ordered, 1-based list of 16-bit integers (selected foundation works,
/// selected plants, ...). Duplicates are allowed; at most 32 767 can be counted.
class TERRACORE_EXPORT IntegerList
{
public:
    IntegerList() = default;
    IntegerList(const IntegerList &) = delete;
    IntegerList &operator=(const IntegerList &) = delete;

    /// A new list holding this list's values.
    std::shared_ptr<IntegerList> GetClone() const;
    /// Appends this list's values to `obj`, which is not emptied first;
    /// `list.Copy(list)` doubles the list.
    void Copy(const std::shared_ptr<IntegerList> &obj) const;
    /// Appends `value`.
    void Add(std::int16_t value);
    /// Removes the value at 1-based `index`; the values behind it move up.
    /// Subscript out of range outside 1 to Count.
    void Remove(std::int16_t index);
    /// Number of values; overflow error past 32 767.
    std::int16_t Count() const;
    /// The value at 1-based `index`; subscript out of range outside 1 to Count.
    std::int16_t Item(std::int16_t index) const;

private:
    std::vector<std::int16_t> m_items;
};

} // namespace terracore

#pragma once

#include <terracore/PlantProperties.h>
#include <terracore/TerracoreExport.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace terracore {

/// An ordered, 1-based list of PlantProperties objects: the candidate plants the host hands to the reference
/// panels. It hands out the stored objects themselves and copies itself deeply.
class TERRACORE_EXPORT PlantPropertiesList
{
public:
    PlantPropertiesList() = default;
    PlantPropertiesList(const PlantPropertiesList &) = delete;
    PlantPropertiesList &operator=(const PlantPropertiesList &) = delete;

    /// Appends the very element given (no copy).
    void Add(const std::shared_ptr<PlantProperties> &value);
    /// Appends a new element with its initial values and returns that element.
    std::shared_ptr<PlantProperties> AddNew();
    /// Number of elements; overflow error past 32 767.
    std::int16_t Count() const;
    /// The element at 1-based `index` itself; subscript out of range outside 1 to Count.
    std::shared_ptr<PlantProperties> Item(std::int16_t index) const;
    /// A new list holding clones of this list's elements.
    std::shared_ptr<PlantPropertiesList> GetClone() const;
    /// Appends clones of this list's elements to `obj`, which is not emptied
    /// first; `list.Copy(list)` doubles the list.
    void Copy(const std::shared_ptr<PlantPropertiesList> &obj) const;

private:
    std::vector<std::shared_ptr<PlantProperties>> m_items;
};

} // namespace terracore

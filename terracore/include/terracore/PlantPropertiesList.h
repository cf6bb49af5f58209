#pragma once

#include <terracore/PlantProperties.h>
#include <terracore/TerracoreExport.h>

#include <automation/ObjectList.h>

#include <string_view>

namespace terracore {

/// An ordered, 1-based list of PlantProperties objects: the candidate plants
/// the host hands to the reference panels. It hands out the stored objects
/// themselves and copies itself deeply. Members, in interface order: Add,
/// AddNew, Count, Item (the default member), GetClone, Copy.
class TERRACORE_EXPORT PlantPropertiesList
    : public automation::ObjectList<PlantPropertiesList, PlantProperties>
{
public:
    static constexpr std::u16string_view ErrorSource = u"PlantPropertiesList";
};

} // namespace terracore

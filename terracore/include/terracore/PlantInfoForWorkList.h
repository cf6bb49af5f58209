#pragma once

#include <terracore/PlantInfoForWork.h>
#include <terracore/TerracoreExport.h>

#include <automation/ObjectList.h>

#include <string_view>

namespace terracore {

/// An ordered, 1-based list of PlantInfoForWork objects: the plant sheets of a design. It hands
/// out the stored objects themselves and copies itself deeply. Members, in
/// interface order: GetClone, Copy, AddNew, Add, Count, Item.
class TERRACORE_EXPORT PlantInfoForWorkList
    : public automation::ObjectList<PlantInfoForWorkList, PlantInfoForWork>
{
public:
    static constexpr std::u16string_view ErrorSource = u"PlantInfoForWorkList";
};

} // namespace terracore

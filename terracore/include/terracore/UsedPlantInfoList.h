#pragma once

#include <terracore/TerracoreExport.h>
#include <terracore/UsedPlantInfo.h>

#include <automation/ObjectList.h>

#include <string_view>

namespace terracore {

/// An ordered, 1-based list of UsedPlantInfo objects: the plants chosen for a design. It hands
/// out the stored objects themselves and copies itself deeply. Members, in
/// interface order: GetClone, Copy, AddNew, Add, Count, Item.
class TERRACORE_EXPORT UsedPlantInfoList : public automation::ObjectList<UsedPlantInfoList, UsedPlantInfo>
{
public:
    static constexpr std::u16string_view ErrorSource = u"UsedPlantInfoList";
};

} // namespace terracore

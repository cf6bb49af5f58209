#pragma once

#include <terracore/MaterialInfo.h>
#include <terracore/TerracoreExport.h>

#include <automation/ObjectList.h>

#include <string_view>

namespace terracore {

/// An ordered, 1-based list of MaterialInfo objects: the greening materials of a design. It hands
/// out the stored objects themselves and copies itself deeply. Members, in
/// interface order: GetClone, Copy, AddNew, Add, Count, Item.
class TERRACORE_EXPORT MaterialInfoList : public automation::ObjectList<MaterialInfoList, MaterialInfo>
{
public:
    static constexpr std::u16string_view ErrorSource = u"MaterialInfoList";
};

} // namespace terracore

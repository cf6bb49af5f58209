#pragma once

#include <renewkit/CombiRefferenceList.h>

namespace renewkit {

/// Carries the values of the old list over into the new one: each old item,
/// in list order, is copied (Copy) onto every new item with its PlantID, in
/// list order. So a new item ends with the values of the last old item that
/// has its PlantID, a new item without one keeps its own, and an old item
/// without a partner is dropped: what ApplyOldItem for each old item does,
/// with the partners looked up by identifier instead of searched for.
void ApplyOldItems(const CombiRefferenceList &oldList, const CombiRefferenceList &newList);

} // namespace renewkit

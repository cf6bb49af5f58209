#include <renewkit/CombiDataMerge.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace renewkit {
namespace {

/// A new item by its identifier; in list order among items with the same one.
struct Partner
{
    std::int32_t plantID;
    std::int16_t position;
    std::shared_ptr<CombiRefferenceItem> item;
};

bool ByIdThenPosition(const Partner &a, const Partner &b)
{
    return a.plantID != b.plantID ? a.plantID < b.plantID : a.position < b.position;
}

} // namespace

void ApplyOldItems(const CombiRefferenceList &oldList, const CombiRefferenceList &newList)
{
    // Copying an item onto its partners leaves every identifier as it was,
    // so the index stays true through the whole merge.
    const std::int16_t newCount = newList.Count();
    std::vector<Partner> partners;
    partners.reserve(static_cast<std::size_t>(newCount));
    for (int i = 1; i <= newCount; ++i) { // wider than the count: 32 767 items end the loop
        auto item = newList.Item(static_cast<std::int16_t>(i));
        const std::int32_t id = item->PlantID();
        partners.push_back({id, static_cast<std::int16_t>(i), std::move(item)});
    }
    std::sort(partners.begin(), partners.end(), ByIdThenPosition);
    const std::int16_t oldCount = oldList.Count();
    for (int i = 1; i <= oldCount; ++i) {
        const auto oldItem = oldList.Item(static_cast<std::int16_t>(i));
        const std::int32_t id = oldItem->PlantID();
        auto match = std::lower_bound(
            partners.begin(), partners.end(), id,
            [](const Partner &partner, std::int32_t value) { return partner.plantID < value; });
        for (; match != partners.end() && match->plantID == id; ++match)
            oldItem->Copy(match->item);
    }
}

} // namespace renewkit

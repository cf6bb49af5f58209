/*
 * Keeps the plants of a design in step across four parallel sequences: the properties list, the
 * seeding-rate table, the used plants and the overrides. Removing and moving both build a list of
 * old positions in their new order and pass it to ArrangePlants, which rebuilds the sequences from
 * it. Callers count plants from 1, while the position lists and the overrides vector count from 0.
 */
#include "HostDesign.h"

#include <terracore/CombinationCalcTable.h>
#include <terracore/GreenData.h>
#include <terracore/PlantPropertiesList.h>
#include <terracore/UsedPlantInfoList.h>

#include <numeric>

namespace host {

using namespace Qt::StringLiterals;

QLatin1StringView FactorKey(Factor factor)
{
    // The letters stand in the order of the enumerators, because the factor's value is the index:
    // Factor::D is 2 and gives "D".
    static constexpr QLatin1StringView keys[] = {"B"_L1, "C"_L1, "D"_L1, "E"_L1, "F"_L1, "G"_L1};
    return keys[static_cast<std::size_t>(factor)];
}

HostDesign NewHostDesign()
{
    return {
        std::make_shared<terracore::GreenData>(), std::make_shared<terracore::PlantPropertiesList>(), {}, {}};
}

const PlantOverrides &OverridesOf(const HostDesign &host, std::int16_t index)
{
    static const PlantOverrides none;
    // Index 0 would wrap round to a huge k here, so the return tests index >= 1 first.
    const auto k = static_cast<std::size_t>(index - 1);
    return index >= 1 && k < host.overrides.size() ? host.overrides[k] : none;
}

PlantRecord AddPlant(HostDesign &host)
{
    PlantRecord plant;
    plant.properties = host.plantProperties->AddNew().get();
    plant.row = host.design->CombinationCalcTable()->AddNew().get();
    plant.used = host.design->UsedPlants()->AddNew().get();
    // Points into the vector itself, so another emplace_back may move the entry and leave this
    // pointer dangling.
    plant.overrides = &host.overrides.emplace_back();
    return plant;
}

namespace {

// A new list of the same kind holding the elements of `list` at `order`.
template <class List> std::shared_ptr<List> Arranged(const List &list, const std::vector<std::size_t> &order)
{
    auto arranged = std::make_shared<List>();
    const auto count = static_cast<std::size_t>(list.Count());
    for (const std::size_t k : order) {
        if (k < count)
            arranged->Add(list.Item(static_cast<std::int16_t>(k + 1)));
    }
    return arranged;
}

// The 0-based positions of every plant of `host`, in their order.
std::vector<std::size_t> EveryPosition(const HostDesign &host)
{
    std::vector<std::size_t> order(static_cast<std::size_t>(host.plantProperties->Count()));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace

void ArrangePlants(HostDesign &host, const std::vector<std::size_t> &order)
{
    host.plantProperties = Arranged(*host.plantProperties, order);
    host.design->SetCombinationCalcTable(Arranged(*host.design->CombinationCalcTable(), order));
    host.design->SetUsedPlants(Arranged(*host.design->UsedPlants(), order));
    std::vector<PlantOverrides> overrides;
    // The vector may be shorter than the lists; a plant past its end gets an empty entry.
    for (const std::size_t k : order)
        overrides.push_back(k < host.overrides.size() ? host.overrides[k] : PlantOverrides{});
    host.overrides = std::move(overrides);
}

void RemovePlant(HostDesign &host, std::int16_t index)
{
    const std::int16_t count = host.plantProperties->Count();
    if (index < 1 || index > count)
        return;
    std::vector<std::size_t> order = EveryPosition(host);
    order.erase(order.begin() + (index - 1));
    ArrangePlants(host, order);
}

void MovePlant(HostDesign &host, std::int16_t from, std::int16_t to)
{
    const std::int16_t count = host.plantProperties->Count();
    if (from < 1 || from > count || to < 1 || to > count)
        return;
    std::vector<std::size_t> order = EveryPosition(host);
    const std::size_t moved = order[static_cast<std::size_t>(from - 1)];
    order.erase(order.begin() + (from - 1));
    // `to` is the position in the finished list, after the removal: with four plants, moving 1 to
    // 3 turns 0,1,2,3 into 1,2,3 and then into 1,2,0,3.
    order.insert(order.begin() + (to - 1), moved);
    ArrangePlants(host, order);
}

} // namespace host

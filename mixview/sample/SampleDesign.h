#pragma once

// Sample designs for the tests, the picture tool and the benchmarks: a
// document with its three parallel plant lists and the properties list the
// host would build from its plant database.

#include <terracore/GreenData.h>
#include <terracore/PlantPropertiesList.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mixview::sample {

/// One plant of a sample: name and expected numbers (−999 = not given).
struct Plant
{
    std::u16string name;
    std::int32_t coldLow = -999;
    std::int32_t coldHigh = -999;
    std::int32_t warmLow = -999;
    std::int32_t warmHigh = -999;
};

/// A few plants with full ranges, single values and unset values.
std::vector<Plant> SamplePlants();

/// `count` plants with numbered Japanese names and varied ranges.
std::vector<Plant> ManyPlants(int count);

/// A design of the given book and target with one seeding-rate row and one
/// used plant per plant; its site: pitch 1:0.8, soft rock facing south,
/// 1200 mm of precipitation.
std::shared_ptr<terracore::GreenData> MakeDesign(const std::vector<Plant> &plants,
                                                 terracore::BookType book = terracore::BookType::Brown,
                                                 terracore::TargetType target = terracore::TargetType::Tree);

/// The properties list parallel to the design's plants.
std::shared_ptr<terracore::PlantPropertiesList> MakePropertiesList(const std::vector<Plant> &plants);

} // namespace mixview::sample

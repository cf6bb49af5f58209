#pragma once

// Sample designs for the tests, the picture tool and the benchmarks: a
// document with its three parallel plant lists and the properties list the
// host would build from its plant database.

#include <automation/Currency.h>

#include <terracore/GreenData.h>
#include <terracore/PlantPropertiesList.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mixview::sample {

/// One plant of a sample: name, expected numbers and the other reference
/// figures (−999 = not given), and the figures of its seeding-rate row.
struct Plant
{
    std::u16string name;
    std::int32_t coldLow = -999;
    std::int32_t coldHigh = -999;
    std::int32_t warmLow = -999;
    std::int32_t warmHigh = -999;
    automation::Currency depthLow{-999};
    automation::Currency depthHigh{-999};
    automation::Currency rateLow{-999};
    automation::Currency rateHigh{-999};
    std::int16_t seasonBegin1 = -999;
    std::int16_t seasonEnd1 = -999;
    std::int16_t seasonBegin2 = -999;
    std::int16_t seasonEnd2 = -999;
    automation::Currency grainPerGram{-999};
    std::int32_t purity = -999;
    /// The seeding-rate row: its germination depth (0 = none) and its B.
    automation::Currency rowDepth{0};
    automation::Currency rowB{-999};
};

/// A few plants with full ranges, single values and unset values.
std::vector<Plant> SamplePlants();

/// `count` plants with numbered Japanese names and varied ranges.
std::vector<Plant> ManyPlants(int count);

/// A design of the given book and target with one seeding-rate row and one
/// used plant per plant; its site: pitch 1:0.8, soft rock facing south,
/// 1200 mm of precipitation; its work: vegetation-base spraying 3 cm thick
/// (VegetationWorkID 3), sown in month 8.
std::shared_ptr<terracore::GreenData> MakeDesign(const std::vector<Plant> &plants,
                                                 terracore::BookType book = terracore::BookType::Brown,
                                                 terracore::TargetType target = terracore::TargetType::Tree);

/// The properties list parallel to the design's plants.
std::shared_ptr<terracore::PlantPropertiesList> MakePropertiesList(const std::vector<Plant> &plants);

} // namespace mixview::sample

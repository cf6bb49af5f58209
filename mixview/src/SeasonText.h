#pragma once

// The sowing months of a plant as the D panel writes them.

#include <QString>

#include <cstdint>

namespace terracore {
class PlantProperties;
}

namespace mixview::season {

/// One sowing period: "3～5" with both months, the one month given alone,
/// "-" with neither (−999 is a month not given).
QString PeriodText(std::int16_t begin, std::int16_t end);

/// Both periods of a plant: the one that is given, "3～5, 9～10" when both
/// are, "-" when neither is.
QString SeasonText(const terracore::PlantProperties &plant);

} // namespace mixview::season

#pragma once

#include <automation/Currency.h>

#include <QLatin1StringView>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace terracore {
class CombinationElement;
class GreenData;
class PlantProperties;
class PlantPropertiesList;
class UsedPlantInfo;
} // namespace terracore

namespace host {

/// The factors of the seeding-rate formula that the host derives from the
/// design, B to G, in that order.
enum class Factor { B, C, D, E, F, G };
inline constexpr std::array<Factor, 6> DerivedFactors{Factor::B, Factor::C, Factor::D,
                                                      Factor::E, Factor::F, Factor::G};

/// The letter of a factor ("B" to "G"), also its key in a design file.
QLatin1StringView FactorKey(Factor factor);

/// What the user set by hand for one plant instead of the derived figures.
struct PlantOverrides
{
    /// The germination depth (cm) of the seeding-rate row; derived from the
    /// plant's depth range when not given.
    std::optional<automation::Currency> germinatingDepth;
    std::array<std::optional<automation::Currency>, DerivedFactors.size()> factors;

    std::optional<automation::Currency> &Of(Factor f) { return factors[static_cast<std::size_t>(f)]; }
    const std::optional<automation::Currency> &Of(Factor f) const
    {
        return factors[static_cast<std::size_t>(f)];
    }
};

/// A greening design as this host keeps it: the document, the properties of
/// its plants parallel to the seeding-rate table and the used plants, the
/// user's overrides per plant, and the site area for the seed order.
struct HostDesign
{
    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> plantProperties;
    /// One entry per plant, parallel to the lists above.
    std::vector<PlantOverrides> overrides;
    /// Area of the slope to be greened, in m²; absent when not given.
    std::optional<automation::Currency> siteArea;
};

/// An empty design with all its lists.
HostDesign NewHostDesign();

/// One plant of a HostDesign: the entries at the same position of its
/// properties list, seeding-rate table and used plants, and its overrides.
/// A plant that is only written needs no used-plant entry.
struct PlantRecord
{
    terracore::PlantProperties *properties = nullptr;
    terracore::CombinationElement *row = nullptr;
    terracore::UsedPlantInfo *used = nullptr;
    PlantOverrides *overrides = nullptr;
};

/// What the user set by hand for plant `index` (1-based): nothing set for a
/// position without an entry.
const PlantOverrides &OverridesOf(const HostDesign &host, std::int16_t index);

/// Appends a plant to every list of `host`, with the initial values of each
/// entry; the record stays valid until the next plant is added.
PlantRecord AddPlant(HostDesign &host);

/// Keeps the plants at the 0-based positions `order`, in that order, in
/// every list of `host` (its properties, seeding-rate table, used plants and
/// overrides); a plant whose position is not named is removed.
void ArrangePlants(HostDesign &host, const std::vector<std::size_t> &order);
/// Removes plant `index` (1-based); nothing for a position without a plant.
void RemovePlant(HostDesign &host, std::int16_t index);
/// Moves plant `from` to position `to` (both 1-based, both of a plant).
void MovePlant(HostDesign &host, std::int16_t from, std::int16_t to);

} // namespace host

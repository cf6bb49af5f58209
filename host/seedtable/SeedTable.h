#pragma once

#include "HostDesign.h"

#include <automation/Currency.h>

#include <QString>

#include <array>
#include <vector>

namespace host {

/// One plant of the seeding-rate table with the figures the host shows.
struct SeedTableRow
{
    QString plantName;
    QString usedTypeName;
    automation::Currency A;
    /// B to G as used in the calculation.
    std::array<automation::Currency, DerivedFactors.size()> factors{};
    /// Which of B to G the user set by hand.
    std::array<bool, DerivedFactors.size()> overridden{};
    automation::Currency wm2;
    automation::Currency wm2WithoutDepth;
    automation::Currency wm3;
    /// Seed quantity per quantity basis of the work method (per 100 m² or
    /// per 1.0 m³), −999 for a method without one.
    automation::Currency mixQuantity;
    /// Seed to order for the site area in kg, −999 without an area.
    automation::Currency orderKg;

    automation::Currency Of(Factor f) const { return factors[static_cast<std::size_t>(f)]; }
    bool IsOverridden(Factor f) const { return overridden[static_cast<std::size_t>(f)]; }
};

/// The seeding-rate table of a design, computed once for showing, printing
/// and writing it.
struct SeedTable
{
    QString workName;
    QString workMethodName;
    /// Spray thickness in cm, −999 when not given.
    automation::Currency thickness;
    /// The quantity basis caption of the work method ("（100m2当り）"), empty
    /// for a method without one.
    QString quantityBasis;
    automation::Currency siteArea;
    std::vector<SeedTableRow> rows;
    automation::Currency totalA;
    automation::Currency totalWm2;
    automation::Currency totalWm2WithoutDepth;
    automation::Currency totalWm3;
    automation::Currency totalMixQuantity;
    automation::Currency totalOrderKg;
};

/// Builds the table from a design whose factors have been applied
/// (ApplyFactors). Errors of the calculation (overflow) reach the caller.
SeedTable BuildSeedTable(const HostDesign &host);

/// Seed to order in kg for `area` m² at `gramsPerM2`, rounded up to 10 g;
/// −999 when either is missing.
automation::Currency OrderKilograms(automation::Currency gramsPerM2, automation::Currency area);

} // namespace host

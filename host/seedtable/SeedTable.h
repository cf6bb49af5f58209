#pragma once

#include "HostDesign.h"
#include "ReportFacts.h"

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
    /// per 1.0 m³), −999 for a method without one. Like the order, it is
    /// worked from the seed per m² before its rounding to two decimals.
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
    /// What heads every report: the design summary (DesignSummary) and the
    /// answers of the selection (SelectionAnswers).
    std::vector<ReportFact> summary;
    std::vector<ReportFact> answers;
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
/// (ApplyFactors). Errors of the calculation (an overflow) reach the caller
/// as automation::Error whose description names the plant and the figure.
SeedTable BuildSeedTable(const HostDesign &host);

/// Seed to order in kg for `area` m² at `gramsPerM2` (not rounded), the
/// grams to four decimals, rounded up to 10 g; −999 without an area.
automation::Currency OrderKilograms(double gramsPerM2, automation::Currency area);

/// How errors and messages name plant `index` (1-based): 植物 3「コマツナギ」.
QString PlantPlace(std::int16_t index, const QString &plantName);

} // namespace host

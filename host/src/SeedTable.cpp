/*
 * Turns a HostDesign into the plain table that the report, the printer and the view show.
 * BuildSeedTable makes one row per plant with RowOf, which reads the factors and W from the
 * calculation table and adds the mix and order quantities worked out here. A figure that cannot be
 * had is UnsetCurrency and is passed on as such, so arithmetic on a figure comes after a test for
 * it.
 */
#include "SeedTable.h"

#include "FactorDerivation.h"

#include <terracore/Terracore.h>

#include <automation/Variant.h>
#include <fixes/Fixes.h>

namespace host {

using automation::Currency;

namespace {

using automation::UnsetCurrency;

// A value outside the table, negative ones included, gives an empty string instead of an index out
// of range.
template <class T, std::size_t N> QString TextOf(const fixes::Table<QString, N> &table, T value)
{
    const auto i = static_cast<std::int32_t>(value);
    return i >= 0 && static_cast<std::size_t>(i) < N ? table(i) : QString();
}

// Sum of figures that are all given, else −999.
Currency Total(const std::vector<SeedTableRow> &rows, Currency SeedTableRow::*member)
{
    // No rows gives an unset total, not 0.
    if (rows.empty())
        return UnsetCurrency;
    Currency sum(0);
    for (const auto &row : rows) {
        if (row.*member == UnsetCurrency)
            return UnsetCurrency;
        sum += row.*member;
    }
    return sum;
}

// The test for unset comes before the multiplication, as −999 × 100 would pass for a figure.
// Methods not listed have no mix quantity, which leaves its total unset too.
Currency MixQuantity(std::int16_t method, Currency wm2, Currency wm2WithoutDepth, Currency wm3)
{
    switch (static_cast<terracore::VegetationWorkID>(method)) {
    case terracore::VegetationWorkID::Syusisanpukou:
        return wm2WithoutDepth == UnsetCurrency ? UnsetCurrency : wm2WithoutDepth * Currency(100);
    case terracore::VegetationWorkID::Kyakudofukitukekou:
        return wm2 == UnsetCurrency ? UnsetCurrency : wm2 * Currency(100);
    case terracore::VegetationWorkID::Syokuseikizaifukitukekou:
        return wm3;
    default:
        return UnsetCurrency;
    }
}

SeedTableRow RowOf(const HostDesign &host, std::int16_t index, Currency thickness)
{
    const auto &design = *host.design;
    const auto element = design.CombinationCalcTable()->Item(index);
    const std::int16_t method = design.VegetationWorkInfo()->VegetationWorkID();
    SeedTableRow row;
    row.plantName = QString::fromStdU16String(element->PlantName());
    row.usedTypeName = TextOf(fixes::UsedTypeName, element->UsedType());
    row.A = element->A();
    row.factors = {element->B(), element->C(), element->D(), element->E(), element->F(), element->G()};
    // Rows count from 1, overrides from 0. The list of overrides may be shorter than the table.
    const auto k = static_cast<std::size_t>(index - 1);
    if (k < host.overrides.size()) {
        for (const Factor f : DerivedFactors)
            row.overridden[static_cast<std::size_t>(f)] = host.overrides[k].Of(f).has_value();
    }
    row.wm2 = element->GetWm2();
    row.wm2WithoutDepth = element->GetWm2WithoutDepth().ToCurrency();
    // W per m³ is divided by the thickness, so without one there is no figure.
    row.wm3 = thickness == UnsetCurrency || thickness == Currency(0)
                  ? UnsetCurrency
                  : element->GetWm3(automation::Variant(thickness));
    row.mixQuantity = MixQuantity(method, row.wm2, row.wm2WithoutDepth, row.wm3);
    // The seed per m² that the method orders by: with B only where a base
    // material is sprayed.
    const Currency perM2 = UsesThickness(method) ? row.wm2 : row.wm2WithoutDepth;
    row.orderKg = OrderKilograms(perM2, host.siteArea.value_or(UnsetCurrency));
    return row;
}

} // namespace

// For 1.2345 g/m² on 100 m² the product is 123.45 g, raw 1234500. Divided by 100000 that is 12
// with a remainder, so 13, or 0.13 kg; exactly 120 g stays 0.12 kg.
Currency OrderKilograms(Currency gramsPerM2, Currency area)
{
    if (gramsPerM2 == UnsetCurrency || area == UnsetCurrency)
        return UnsetCurrency;
    // grams × 10⁴ → kg × 10² = grams ÷ 10, rounded up: raw ÷ 10⁵.
    const std::int64_t raw = (gramsPerM2 * area).Raw();
    const std::int64_t centiKg = raw / 100000 + (raw % 100000 > 0 ? 1 : 0);
    return Currency::FromRaw(centiKg * 100);
}

SeedTable BuildSeedTable(const HostDesign &host)
{
    fixes::InitFixes();
    const auto &design = *host.design;
    const auto &calc = *design.CombinationCalcTable();
    const auto &work = *design.VegetationWorkInfo();
    SeedTable table;
    table.workName = QString::fromStdU16String(design.WorkInfo()->WorkName());
    table.workMethodName = TextOf(fixes::WorkName, work.VegetationWorkID());
    table.quantityBasis = TextOf(fixes::WorkMixUnit, work.VegetationWorkID());
    // Zero and negative thicknesses become unset, the one value that the total per m³ is tested
    // for below.
    table.thickness = work.MaterialThickness() > 0 ? Currency(work.MaterialThickness()) : UnsetCurrency;
    table.siteArea = host.siteArea.value_or(UnsetCurrency);
    for (std::int16_t i = 1; i <= calc.Count(); ++i)
        table.rows.push_back(RowOf(host, i, table.thickness));
    table.totalA = calc.TotalA();
    table.totalWm2 = calc.TotalWm2();
    table.totalWm2WithoutDepth = calc.TotalWm2WithoutDepth();
    table.totalWm3 = table.thickness == UnsetCurrency ? UnsetCurrency : calc.TotalWm3(table.thickness);
    table.totalMixQuantity = Total(table.rows, &SeedTableRow::mixQuantity);
    // Adds orders already rounded up: two rows of 121 g are 0.13 kg each and total 0.26, not the
    // 0.25 of 242 g rounded once.
    table.totalOrderKg = Total(table.rows, &SeedTableRow::orderKg);
    return table;
}

} // namespace host

#include "SeedTable.h"

#include "FactorDerivation.h"
#include "FixedNames.h"
#include "SelectionFlow.h"

#include <terracore/Terracore.h>

#include <automation/Error.h>
#include <automation/Variant.h>
#include <fixes/Fixes.h>

#include <optional>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

using automation::UnsetCurrency;

// Sum of figures that are all given, else −999.
Currency Total(const std::vector<SeedTableRow> &rows, Currency SeedTableRow::*member)
{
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

// The seed per m² before the table rounds it to two decimals: A ÷ P with P
// multiplied in the table's order (C × B × D × E × F × G), for a row whose
// rounded figure `rounded` is given. The quantities for an area are worked
// from it, so that the rounding of W is not multiplied by the area.
std::optional<double> UnroundedWm2(const terracore::CombinationElement &e, bool withB, Currency rounded)
{
    if (rounded == UnsetCurrency)
        return std::nullopt;
    double p = e.C().ToDouble();
    if (withB)
        p *= e.B().ToDouble();
    for (const Currency f : {e.D(), e.E(), e.F(), e.G()})
        p *= f.ToDouble();
    return e.A().ToDouble() / p;
}

// The seed per quantity basis of the method: per 100 m² for seed and soil
// spraying, per 1.0 m³ of base material of the design's thickness.
Currency MixQuantity(std::int16_t method, std::optional<double> wm2, std::optional<double> wm2WithoutDepth,
                     Currency thickness)
{
    switch (static_cast<terracore::VegetationWorkID>(method)) {
    case terracore::VegetationWorkID::Syusisanpukou:
        return wm2WithoutDepth ? Currency::FromDouble(*wm2WithoutDepth * 100.0) : UnsetCurrency;
    case terracore::VegetationWorkID::Kyakudofukitukekou:
        return wm2 ? Currency::FromDouble(*wm2 * 100.0) : UnsetCurrency;
    case terracore::VegetationWorkID::Syokuseikizaifukitukekou:
        return wm2 && thickness != UnsetCurrency ? Currency::FromDouble(*wm2 * 100.0 / thickness.ToDouble())
                                                 : UnsetCurrency;
    default:
        return UnsetCurrency;
    }
}

// A figure of the table, its errors (an overflow) naming the plant and the
// figure: "植物 3「コマツナギ」の W(g/m2): オーバーフローしました。".
template <class Compute> Currency Figure(const QString &place, const char16_t *figure, Compute compute)
{
    try {
        return compute();
    } catch (const automation::Error &e) {
        const QString where = place + u"の "_s + QString::fromUtf16(figure) + u": "_s;
        throw automation::Error(e.Number(), e.Source(), where.toStdU16String() + e.Description());
    }
}

SeedTableRow RowOf(const HostDesign &host, std::int16_t index, Currency thickness)
{
    const auto &design = *host.design;
    const auto element = design.CombinationCalcTable()->Item(index);
    const std::int16_t method = design.VegetationWorkInfo()->VegetationWorkID();
    SeedTableRow row;
    row.plantName = QString::fromStdU16String(element->PlantName());
    row.usedTypeName = FixedName(fixes::UsedTypeName, element->UsedType());
    row.A = element->A();
    row.factors = {element->B(), element->C(), element->D(), element->E(), element->F(), element->G()};
    for (const Factor f : DerivedFactors)
        row.overridden[static_cast<std::size_t>(f)] = OverridesOf(host, index).Of(f).has_value();
    const QString place = PlantPlace(index, row.plantName);
    row.wm2 = Figure(place, u"W(g/m2)", [&] { return element->GetWm2(); });
    row.wm2WithoutDepth =
        Figure(place, u"W(B無)(g/m2)", [&] { return element->GetWm2WithoutDepth().ToCurrency(); });
    row.wm3 = Figure(place, u"W(g/m3)", [&] {
        return thickness == UnsetCurrency || thickness == Currency(0)
                   ? UnsetCurrency
                   : element->GetWm3(automation::Variant(thickness));
    });
    const auto wm2 = UnroundedWm2(*element, true, row.wm2);
    const auto wm2WithoutDepth = UnroundedWm2(*element, false, row.wm2WithoutDepth);
    row.mixQuantity =
        Figure(place, u"配合量(g)", [&] { return MixQuantity(method, wm2, wm2WithoutDepth, thickness); });
    // The seed per m² that the method orders by: with B only where a base
    // material is sprayed.
    const auto perM2 = UsesThickness(method) ? wm2 : wm2WithoutDepth;
    row.orderKg = Figure(place, u"発注量(kg)", [&] {
        return perM2 ? OrderKilograms(*perM2, host.siteArea.value_or(UnsetCurrency)) : UnsetCurrency;
    });
    return row;
}

} // namespace

Currency OrderKilograms(double gramsPerM2, Currency area)
{
    if (area == UnsetCurrency)
        return UnsetCurrency;
    // Grams to four decimals, as every figure of the design, then kg rounded
    // up to 10 g: raw ÷ 10⁵.
    const std::int64_t raw = Currency::FromDouble(gramsPerM2 * area.ToDouble()).Raw();
    const std::int64_t centiKg = raw / 100000 + (raw % 100000 > 0 ? 1 : 0);
    return Currency::FromRaw(centiKg * 100);
}

QString PlantPlace(std::int16_t index, const QString &plantName)
{
    return u"植物 %1「%2」"_s.arg(index).arg(plantName);
}

SeedTable BuildSeedTable(const HostDesign &host)
{
    fixes::InitFixes();
    const auto &design = *host.design;
    const auto &calc = *design.CombinationCalcTable();
    const auto &work = *design.VegetationWorkInfo();
    SeedTable table;
    table.summary = DesignSummary(host);
    table.answers = SelectionAnswers(design);
    table.workName = QString::fromStdU16String(design.WorkInfo()->WorkName());
    table.workMethodName = FixedName(fixes::WorkName, work.VegetationWorkID());
    table.quantityBasis = FixedName(fixes::WorkMixUnit, work.VegetationWorkID());
    table.thickness = work.MaterialThickness() > 0 ? Currency(work.MaterialThickness()) : UnsetCurrency;
    table.siteArea = host.siteArea.value_or(UnsetCurrency);
    for (std::int16_t i = 1; i <= calc.Count(); ++i)
        table.rows.push_back(RowOf(host, i, table.thickness));
    const QString totals = u"合計"_s;
    table.totalA = Figure(totals, u"A", [&] { return calc.TotalA(); });
    table.totalWm2 = Figure(totals, u"W(g/m2)", [&] { return calc.TotalWm2(); });
    table.totalWm2WithoutDepth = Figure(totals, u"W(B無)(g/m2)", [&] { return calc.TotalWm2WithoutDepth(); });
    table.totalWm3 = Figure(totals, u"W(g/m3)", [&] {
        return table.thickness == UnsetCurrency ? UnsetCurrency : calc.TotalWm3(table.thickness);
    });
    table.totalMixQuantity =
        Figure(totals, u"配合量(g)", [&] { return Total(table.rows, &SeedTableRow::mixQuantity); });
    table.totalOrderKg =
        Figure(totals, u"発注量(kg)", [&] { return Total(table.rows, &SeedTableRow::orderKg); });
    return table;
}

} // namespace host

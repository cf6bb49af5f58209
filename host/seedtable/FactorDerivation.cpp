/*
 * Works out the seeding-rate factors B to G of each plant and reports which inputs are missing for
 * them. Derive is the common path: it settles the germination depth, then asks DeriveOne for each
 * factor. ApplyFactors writes the results, with the user's overrides on top, into the seeding-rate
 * table, and MissingFactors uses the same results to explain gaps. A factor that cannot be derived
 * is returned as UnsetCurrency, which callers must test for before computing with it. C depends on
 * the design alone, so it is computed once and passed in.
 */
#include "FactorDerivation.h"

#include "SeedTable.h"

#include <mixview/CombinationCalcModule.h>
#include <terracore/Terracore.h>

#include <fixes/Fixes.h>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

using automation::UnsetCurrency;

// A missing figure is marked by a reserved value, not by an optional, so it has to be ruled out
// before any arithmetic.
bool IsGiven(Currency value)
{
    return value != UnsetCurrency;
}

bool IsGiven(std::int32_t value)
{
    return value != automation::UnsetValue;
}

Currency Percent(Currency value)
{
    return Currency::FromDouble(value.ToDouble() / 100.0);
}

// Both ends belong to the period. With only one end given the period is that single month; with
// none it matches nothing. A begin after the end runs over the new year: 10 to 3 covers 10, 11,
// 12, 1, 2 and 3.
bool InPeriod(std::int16_t begin, std::int16_t end, std::int16_t month)
{
    if (!IsGiven(begin) && !IsGiven(end))
        return false;
    if (!IsGiven(begin) || !IsGiven(end))
        return month == (IsGiven(begin) ? begin : end);
    return begin <= end ? (month >= begin && month <= end) : (month >= begin || month <= end);
}

Currency DeriveOne(const HostDesign &host, const terracore::PlantProperties &plant, Currency depth, Factor f,
                   Currency siteCorrection)
{
    switch (f) {
    case Factor::B:
        return ThicknessCorrection(*host.design, depth);
    case Factor::C:
        return siteCorrection;
    case Factor::D:
        return SeedingSeasonCorrection(*host.design, plant);
    case Factor::E:
        return GerminationFactor(plant);
    case Factor::F:
        return GrainFactor(plant);
    case Factor::G:
        return PurityFactor(plant);
    }
    return UnsetCurrency;
}

// Leaves out the user's factor overrides, which ApplyFactors and MissingForPlant look up
// themselves. The depth override is the exception, because B is derived from the depth.
FactorValues Derive(const HostDesign &host, std::int16_t index, Currency siteCorrection)
{
    const auto plant = host.plantProperties->Item(index);
    FactorValues values;
    values.germinatingDepth = OverridesOf(host, index).germinatingDepth.value_or(GerminatingDepthOf(*plant));
    for (const Factor f : DerivedFactors)
        values.Of(f) = DeriveOne(host, *plant, values.germinatingDepth, f, siteCorrection);
    return values;
}

// What every plant lacks: C and a seeding month come from the design alone.
QStringList MissingForEveryPlant(const terracore::GreenData &design)
{
    QStringList missing;
    if (!IsGiven(design.SiteCondition()->SlopePitch()))
        missing << u"C: のり面勾配（site.slopePitch）がありません"_s;
    if (!IsGiven(design.ObservationInfo()->Precipitarion()))
        missing << u"C: 降水量（observation.precipitarion）がありません"_s;
    if (design.SeedingMonth() < 1 || design.SeedingMonth() > 12)
        missing << u"D: 施工時期（seedingMonth）がありません"_s;
    const auto &work = *design.VegetationWorkInfo();
    // Where the kind of work uses no thickness, an unset B is not a gap.
    if (UsesThickness(work.VegetationWorkID()) && work.MaterialThickness() <= 0)
        missing << u"B: 吹付厚（vegetationWork.materialThickness）がありません"_s;
    return missing;
}

// What one plant lacks of its own.
QStringList MissingForPlant(const HostDesign &host, std::int16_t index, const FactorValues &values)
{
    const auto &design = *host.design;
    const auto plant = host.plantProperties->Item(index);
    // A factor set by hand needs no input, so only an unset one without an override is lacking.
    const auto lacks = [&](Factor f) { return !IsGiven(values.Of(f)) && !OverridesOf(host, index).Of(f); };
    QStringList missing;
    if (!IsGiven(design.CombinationCalcTable()->Item(index)->A()))
        missing << u"A: 発生期待本数（expectedCount）がありません"_s;
    // Names the missing depth only; a missing thickness concerns the whole design and is listed by
    // MissingForEveryPlant.
    if (lacks(Factor::B) && UsesThickness(design.VegetationWorkInfo()->VegetationWorkID()) &&
        !IsGiven(values.germinatingDepth))
        missing << u"B: 発芽深（properties.germinatingDepthLow、germinatingDepthHigh）がありません"_s;
    const std::int16_t month = design.SeedingMonth();
    // An absent month is already reported for the design, so D is looked at only under a valid
    // one. It is unset when the month lies outside the plant's periods and there is no class to
    // choose a correction by; the wording depends on whether any period was entered.
    if (lacks(Factor::D) && month >= 1 && month <= 12) {
        const bool hasSeason = IsGiven(plant->SeedingSeasonBegin1()) || IsGiven(plant->SeedingSeasonEnd1()) ||
                               IsGiven(plant->SeedingSeasonBegin2()) || IsGiven(plant->SeedingSeasonEnd2());
        missing
            << (hasSeason
                    ? u"D: %1月は播種適期の外で、分類（plantClass）がありません"_s.arg(month)
                    : u"D: 播種適期（properties.seedingSeasonBegin1 など）も分類（plantClass）もありません"_s);
    }
    if (lacks(Factor::E))
        missing << u"E: 発芽率（properties.germinatingRateLow）がありません"_s;
    if (lacks(Factor::F))
        missing << u"F: 単位粒数（properties.grainPerGram）がありません"_s;
    if (lacks(Factor::G))
        missing << u"G: 純度（properties.purity）がありません"_s;
    return missing;
}

} // namespace

Currency GerminatingDepthOf(const terracore::PlantProperties &plant)
{
    const Currency low = plant.GerminatingDepthLow();
    const Currency high = plant.GerminatingDepthHigh();
    if (!IsGiven(low))
        return IsGiven(high) ? high : UnsetCurrency;
    if (!IsGiven(high))
        return low;
    // The middle of the range: 0.5 and 1.0 give 0.75.
    return Currency::FromDouble((low.ToDouble() + high.ToDouble()) / 2.0);
}

bool UsesThickness(std::int16_t vegetationWorkID)
{
    fixes::InitFixes();
    // The bounds are tested before the lookup, so an ID outside the table counts as a work without
    // thickness.
    return vegetationWorkID >= 0 && vegetationWorkID < fixes::WorkUsesThickness.Size() &&
           fixes::WorkUsesThickness(vegetationWorkID);
}

// B is the germination depth as a share of the layer's thickness, at most 1: a depth of 3 cm under
// 2 cm gives 1, not 1.5. The test for a thickness above zero also guards the division.
Currency ThicknessCorrection(const terracore::GreenData &design, Currency depth)
{
    const auto &work = *design.VegetationWorkInfo();
    if (!UsesThickness(work.VegetationWorkID()) || !IsGiven(depth) || depth <= Currency(0) ||
        work.MaterialThickness() <= 0)
        return UnsetCurrency;
    // Kept to the four decimals of the design's figures: rounded to two, the
    // 0.025 of a 0.75 cm depth under 30 cm would become 0.03 and the seed 17 %
    // less.
    return std::min(Currency(1), Currency::FromDouble(depth.ToDouble() / work.MaterialThickness()));
}

Currency SiteCorrection(const terracore::GreenData &design)
{
    const Currency pitch = design.SiteCondition()->SlopePitch();
    if (!IsGiven(pitch) || pitch <= Currency(0) || !IsGiven(design.ObservationInfo()->Precipitarion()))
        return UnsetCurrency;
    return mixview::CombinationCalcModule::CalcSiteCorrection(design).C;
}

bool IsInSowingSeason(const terracore::PlantProperties &plant, std::int16_t month)
{
    return InPeriod(plant.SeedingSeasonBegin1(), plant.SeedingSeasonEnd1(), month) ||
           InPeriod(plant.SeedingSeasonBegin2(), plant.SeedingSeasonEnd2(), month);
}

Currency SeasonCorrection(std::int16_t month, bool woody)
{
    const fixes::SeasonCorrectionRow *row = fixes::SeasonCorrectionOf(month);
    if (!row)
        return UnsetCurrency;
    return woody ? row->woody : row->herbaceous;
}

// In season the factor is 1 whatever the class, so the class matters only outside the plant's
// periods. There ArboreousPlant takes the woody figure of the month, and any other class except
// None the herbaceous one.
Currency SeedingSeasonCorrection(const terracore::GreenData &design, const terracore::PlantProperties &plant)
{
    const std::int16_t month = design.SeedingMonth();
    if (month < 1 || month > 12)
        return UnsetCurrency;
    if (IsInSowingSeason(plant, month))
        return Currency(1);
    if (plant.PlantClass() == terracore::PlantClass::None)
        return UnsetCurrency;
    return SeasonCorrection(month, plant.PlantClass() == terracore::PlantClass::ArboreousPlant);
}

Currency GerminationFactor(const terracore::PlantProperties &plant)
{
    return IsGiven(plant.GerminatingRateLow()) ? Percent(plant.GerminatingRateLow()) : UnsetCurrency;
}

Currency GrainFactor(const terracore::PlantProperties &plant)
{
    // A count of zero gives the unset value too, not a factor of 0.
    return plant.GrainPerGram() > Currency(0) ? plant.GrainPerGram() : UnsetCurrency;
}

Currency PurityFactor(const terracore::PlantProperties &plant)
{
    return IsGiven(plant.Purity()) ? Percent(Currency(plant.Purity())) : UnsetCurrency;
}

// `index` must be the 1-based position of an existing plant, since its entry is dereferenced.
FactorValues DeriveFactorsOf(const HostDesign &host, std::int16_t index)
{
    return Derive(host, index, SiteCorrection(*host.design));
}

QStringList MissingFactors(const HostDesign &host)
{
    // Gaps of the design come first and once, not again for each plant; a plant without gaps of
    // its own adds no line.
    QStringList lines = MissingForEveryPlant(*host.design);
    const Currency siteCorrection = SiteCorrection(*host.design);
    for (std::int16_t i = 1; i <= host.plantProperties->Count(); ++i) {
        const QStringList missing = MissingForPlant(host, i, Derive(host, i, siteCorrection));
        if (!missing.isEmpty()) {
            const QString name = QString::fromStdU16String(host.plantProperties->Item(i)->PlantName());
            lines << PlantPlace(i, name) + u": "_s + missing.join(u"、"_s);
        }
    }
    return lines;
}

// Writes into the rows behind the design's shared pointer, which the const of `host` does not
// cover. The loop counts the table's rows while Derive reads the properties list, so the two must
// be parallel. The rows hold plain results: after a change to the plants, the overrides or the
// design data this has to run again.
void ApplyFactors(const HostDesign &host)
{
    const auto &table = *host.design->CombinationCalcTable();
    // C is the same for every plant: derive it once.
    const Currency siteCorrection = SiteCorrection(*host.design);
    for (std::int16_t i = 1; i <= table.Count(); ++i) {
        FactorValues values = Derive(host, i, siteCorrection);
        const PlantOverrides &overrides = OverridesOf(host, i);
        for (const Factor f : DerivedFactors) {
            if (overrides.Of(f))
                values.Of(f) = *overrides.Of(f);
        }
        const auto row = table.Item(i);
        // An unset depth is stored as 0, whereas an unset factor goes into the row as it is.
        row->SetGerminatingDepth(IsGiven(values.germinatingDepth) ? values.germinatingDepth : Currency(0));
        row->SetB(values.Of(Factor::B));
        row->SetC(values.Of(Factor::C));
        row->SetD(values.Of(Factor::D));
        row->SetE(values.Of(Factor::E));
        row->SetF(values.Of(Factor::F));
        row->SetG(values.Of(Factor::G));
    }
}

} // namespace host

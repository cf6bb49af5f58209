#pragma once

#include "HostDesign.h"

#include <automation/Currency.h>

#include <QStringList>

#include <array>
#include <cstdint>

namespace terracore {
class GreenData;
class PlantProperties;
} // namespace terracore

namespace host {

/// The factors B to G of one plant as the reference panels explain them,
/// −999 where the design does not give what a factor needs.
struct FactorValues
{
    automation::Currency germinatingDepth{automation::UnsetValue};
    std::array<automation::Currency, DerivedFactors.size()> factors{};

    automation::Currency Of(Factor f) const { return factors[static_cast<std::size_t>(f)]; }
    automation::Currency &Of(Factor f) { return factors[static_cast<std::size_t>(f)]; }
};

/// The germination depth kept with a plant's seeding-rate row: the middle of
/// its depth range (to four decimals), the one value given, or −999.
automation::Currency GerminatingDepthOf(const terracore::PlantProperties &plant);

/// Whether a work method sprays a base material of a thickness (soil
/// spraying and vegetation base material spraying), so that B applies.
bool UsesThickness(std::int16_t vegetationWorkID);

/// B = germination depth ÷ spray thickness, to four decimals and at most 1.0 (a layer thinner than the depth
/// the seeds germinate from loses none of them). −999 for a work method that sprays no base material, and
/// when depth or thickness is missing.
automation::Currency ThicknessCorrection(const terracore::GreenData &design, automation::Currency depth);

/// C from the site conditions (slope angle, soil, direction, precipitation);
/// −999 when the slope pitch or the precipitation is missing.
automation::Currency SiteCorrection(const terracore::GreenData &design);

/// Whether a works month lies in one of the plant's sowing periods (a period
/// may run over the new year, 11 to 2). A plant without periods has none.
bool IsInSowingSeason(const terracore::PlantProperties &plant, std::int16_t month);

/// The guideline correction for sowing in `month` outside the season, for
/// woody or for herbaceous plants, as the D panel's table gives it; −999 for
/// a month outside 1 to 12.
automation::Currency SeasonCorrection(std::int16_t month, bool woody);

/// D: 1.0 when the design's seeding month is in the plant's season, the
/// guideline correction otherwise; −999 without a month or, out of season,
/// without a plant class.
automation::Currency SeedingSeasonCorrection(const terracore::GreenData &design,
                                             const terracore::PlantProperties &plant);

/// E, F, G from the plant's properties: the lower germination rate and the
/// purity, both percentages, as fractions; the grains per gram as given.
automation::Currency GerminationFactor(const terracore::PlantProperties &plant);
automation::Currency GrainFactor(const terracore::PlantProperties &plant);
automation::Currency PurityFactor(const terracore::PlantProperties &plant);

/// Every factor of plant `index` (1-based) as derived, before overrides.
FactorValues DeriveFactorsOf(const HostDesign &host, std::int16_t index);

/// What the design lacks for the factors that are neither derived nor set by
/// hand, in words, so that a table of "-" says why: first what every plant
/// lacks ("C: のり面勾配（site.slopePitch）がありません"), then one line per plant
/// ("植物 2「ヤマハンノキ」: D: 7月は播種適期の外で、分類（plantClass）がありません").
/// B is named only for the methods that spray a base material. Empty when
/// every factor is there.
QStringList MissingFactors(const HostDesign &host);

/// Derives the factors of every plant, applies the user's overrides and
/// writes the result into the rows of the design's seeding-rate table
/// (GerminatingDepth, B to G; A stays as the design gives it).
void ApplyFactors(const HostDesign &host);

} // namespace host

#pragma once

#include <fixes/Table.h>
#include <fixes/ThicknessChoiceInfo.h>

#include <QString>

#include <cstdint>

namespace fixes {

/// Standard sentences and small number tables of the design report.
/// Tokens between two number signs ("#吹付厚#") are placeholders that the
/// report fills in; they are stored as they stand.
struct AdviceTextsInfo
{
    /// (line 0 to 2, target 0 to 2), target = TargetType - 1.
    Table2<QString, 3, 3> TargetCommunityText;
    Table<QString, 3> ForestTypeText;
    QString SuccessionNote;
    QString SuccessionLabel;
    /// 0 = not a pioneer plant, 1 = pioneer plant.
    Table<QString, 2> PioneerName;
    QString HerbMixNote;
    /// By TargetType - 1.
    Table<QString, 3> IntroducibleNote;
    QString ThicknessNote;
    /// By the kind code 0 to 3 of ThicknessChoice.
    Table<QString, 4> ThicknessWording;
    Table<QString, 5> SeasonNote;
    Table<QString, 3> ExpectedCountNote;
    /// By BookType - 1.
    Table<QString, 3> MainCountRange;
    Table<QString, 3> SupplementCountRange;
    Table<QString, 2> ThicknessCorrectionNote;
    Table<QString, 2> ThicknessTableNote;
    Table<QString, 2> SeasonTableNote;
    /// 0 = per area, 1 = per volume.
    Table<QString, 2> QuantityBasis;
    /// (row 0 to 2, position 0 to 2).
    Table2<std::int32_t, 3, 3> OrderTable;
    QString LowFillLabel;
    /// By YesNo.
    Table<QString, 3> SoilTampingText;
    /// By ErosionResistance.
    Table<QString, 3> ErosionText;
    /// By YesNo.
    Table<QString, 3> FertilityText;
    /// By WeatherType.
    Table<QString, 5> WeatherTypeName;
    Table<ThicknessChoiceInfo, 12> ThicknessChoice;
};

} // namespace fixes

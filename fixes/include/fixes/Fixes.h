#pragma once

// The fixed display texts and code tables of a control library.
//
// Each control library links its own copy of this module (see
// green_link_hidden_copy() in fixes/CMakeLists.txt); the tables are private to that
// library and stay empty (empty texts, zeros) until InitFixes() has run in it.
// A table is read by index, for example fixes::BookTitle(bookType) or
// fixes::WorkName(workId); an index outside the table raises
// automation::Error "subscript out of range".

#include <fixes/AdviceTextsInfo.h>
#include <fixes/SeasonCorrectionRow.h>
#include <fixes/Table.h>
#include <fixes/ThicknessChoiceInfo.h>

#include <QString>

#include <cstdint>
#include <span>

// The tables are never exported: every library keeps its own.
#define FIXES_LOCAL __attribute__((visibility("hidden")))

namespace fixes {

/// Fills every table once; later calls do nothing.
FIXES_LOCAL void InitFixes();
/// Whether InitFixes has run in this library.
FIXES_LOCAL bool IsFixesInitialized();

// By enumeration value; entry 0 (None) is empty.
FIXES_LOCAL extern Table<QString, 4> TargetTypeName;
FIXES_LOCAL extern Table<QString, 4> TargetTypeKey;
FIXES_LOCAL extern Table<QString, 7> SoilTypeName;
FIXES_LOCAL extern Table<QString, 3> KirimoriClassName;
FIXES_LOCAL extern Table<QString, 5> DirectionName;
FIXES_LOCAL extern Table<QString, 5> MaterialClassName;
FIXES_LOCAL extern Table<QString, 4> UsedTypeName;
/// GrowthAreas 0 to 7; there is no entry for inputValue (-1).
FIXES_LOCAL extern Table<QString, 8> GrowthAreaName;
FIXES_LOCAL extern Table<QString, 5> SymbolText;
FIXES_LOCAL extern Table<QString, 4> UnitName;
FIXES_LOCAL extern Table<QString, 5> SignTypeName;
/// Entry 3 (NoNeed) is empty.
FIXES_LOCAL extern Table<QString, 4> GrassTypeName;

// Plant classes: row r describes PlantClass value r + 1.
FIXES_LOCAL extern Table<QString, 3> PlantClassName;
FIXES_LOCAL extern Table<QString, 3> PlantClassShortName;
/// Woody 1, exotic herbaceous 2, native herbaceous 3 (not the PlantClass value).
FIXES_LOCAL extern Table<std::int32_t, 3> PlantClassNumber;

// Vegetation work methods by VegetationWorkID 0 to 9.
FIXES_LOCAL extern Table<QString, 10> WorkName;
FIXES_LOCAL extern Table<bool, 10> WorkUsesThickness;
FIXES_LOCAL extern Table<bool, 10> WorkHasMixUnit;
/// "（100m^2当り）" and the like, the exponent written with a caret.
FIXES_LOCAL extern Table<QString, 10> WorkMixUnitCaret;
/// "（100m2当り）" and the like.
FIXES_LOCAL extern Table<QString, 10> WorkMixUnit;

// Reference books by BookType 0 to 4; row 0 is empty.
FIXES_LOCAL extern Table<QString, 5> BookTitle;
FIXES_LOCAL extern Table<QString, 5> BookPublisher;
FIXES_LOCAL extern Table<QString, 5> BookIssued;
FIXES_LOCAL extern Table<QString, 5> BookColorName;
FIXES_LOCAL extern Table<QString, 5> BookColorKey;
FIXES_LOCAL extern Table<QString, 5> BookFullTitle;
FIXES_LOCAL extern Table<QString, 5> BookFullPublisher;
FIXES_LOCAL extern Table<QString, 5> BookShortIssued;

/// Entry i names the design step ManageType i + 1; entry 10 stays empty.
FIXES_LOCAL extern Table<QString, 11> ManageTypeName;
FIXES_LOCAL extern Table<QString, 14> SubprefectureName;
/// Entry i for SavingType i + 1.
FIXES_LOCAL extern Table<QString, 2> PlantTableName;
/// Tool tips of the standard buttons; entry 4 is that of every "Point" button.
FIXES_LOCAL extern Table<QString, 5> ButtonToolTip;
FIXES_LOCAL extern Table<QString, 34> HelpDocFile;

/// Report sentences and number tables.
FIXES_LOCAL extern AdviceTextsInfo AdviceTexts;

/// Index of the "Point" button tool tip in ButtonToolTip.
inline constexpr std::int32_t PointButtonToolTip = 4;

/// The guideline correction for sowing outside the suitable season, by works
/// month, in the order of the year from March on; every month lies in one
/// row. A fixed table like the others, yet filled from the start: it needs
/// no InitFixes.
FIXES_LOCAL std::span<const SeasonCorrectionRow> SeasonCorrections();
/// The row of works month `month`; null for a month outside 1 to 12.
FIXES_LOCAL const SeasonCorrectionRow *SeasonCorrectionOf(std::int16_t month);

} // namespace fixes

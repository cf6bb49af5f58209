#pragma once

// Routines shared by the work panels; none is visible outside the library.

#include <terracore/GreenDataConsts.h>
#include <terracore/GreenDataStructs.h>

#include <QString>

namespace terracore {
class GreenData;
}

namespace slopepick::SlopepickModule {

/// Cohesive soil is of the cohesive family; sandy and gravelly soil and every
/// rock of the sandy family; anything else of none.
terracore::SoilFamily GetSoilFamily(terracore::SoilType aSoilType);

/// True for sandy, cohesive and gravelly soil (1 to 3).
bool IsSoil(terracore::SoilType aSoilType);

/// 2 (general soil) for soils 1 to 3, 1 (crushed rock) for broken rock,
/// 0 otherwise.
std::int32_t GetFillMaterialGroup(terracore::SoilType aSoilType);

/// Whether the design's vegetation work is turf laying (4) or strip
/// turfing (7). A missing document or work record raises "object variable
/// not set".
bool IsTurfWork(const terracore::GreenData &theGreenData);

/// The title of question theJudgeType.No (14 and 3 by their SubNo). A
/// question number without a title raises "resource not found".
QString GetJudgeTitle(const terracore::JudgeType &theJudgeType);

} // namespace slopepick::SlopepickModule

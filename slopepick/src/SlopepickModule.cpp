/*
 * Sorts soil types into the groups the panels highlight, recognises turf work and picks question
 * titles. The functions keep no state of their own. GetFillMaterialGroup builds on IsSoil, so a
 * change to that test also moves soils between the fill groups.
 */
#include "SlopepickModule.h"

#include "Document.h"
#include "JudgeTitles.h"

#include <terracore/GreenData.h>

#include <automation/Error.h>

using namespace Qt::StringLiterals;

namespace slopepick::SlopepickModule {

using terracore::SoilType;

terracore::SoilFamily GetSoilFamily(SoilType aSoilType)
{
    switch (aSoilType) {
    case SoilType::CohesiveSoil:
        return terracore::SoilFamily::CohesiveSoilFamily;
    case SoilType::SandySoil:
    case SoilType::ConglomeraticSoil:
    case SoilType::SoftRock:
    case SoilType::HardRock:
    case SoilType::BrokenRock:
        return terracore::SoilFamily::SandySoilFamily;
    // A value outside the six listed soils and rocks gets no family, which Work20Form turns into
    // group -1.
    default:
        return terracore::SoilFamily::None;
    }
}

bool IsSoil(SoilType aSoilType)
{
    return aSoilType == SoilType::SandySoil || aSoilType == SoilType::CohesiveSoil ||
           aSoilType == SoilType::ConglomeraticSoil;
}

std::int32_t GetFillMaterialGroup(SoilType aSoilType)
{
    if (IsSoil(aSoilType))
        return 2;
    if (aSoilType == SoilType::BrokenRock)
        return 1;
    // Soft and hard rock end here; Work15Form turns this 0 into group -1.
    return 0;
}

bool IsTurfWork(const terracore::GreenData &theGreenData)
{
    // The record gives the work as a plain 16-bit number, so the enumerators are cast to that type
    // for the comparison.
    const std::int16_t id = document::WorkInfoOf(theGreenData).VegetationWorkID();
    return id == static_cast<std::int16_t>(terracore::VegetationWorkID::Sujisibakou) ||
           id == static_cast<std::int16_t>(terracore::VegetationWorkID::Harisibakou);
}

QString GetJudgeTitle(const terracore::JudgeType &theJudgeType)
{
    if (theJudgeType.No == 14)
        return theJudgeType.SubNo == 1 ? u"岩質"_s : u"礫質土か"_s;
    // The title names the rock only above SubNo 2: 2 gives 亀裂間隔, 3 gives 岩の亀裂間隔.
    if (theJudgeType.No == 3)
        return theJudgeType.SubNo > 2 ? u"岩の亀裂間隔"_s : u"亀裂間隔"_s;
    // Question 5, for instance, takes title resource 1005.
    return JudgeTitleResource(1000 + theJudgeType.No);
}

} // namespace slopepick::SlopepickModule

#include <terracore/GreenData.h>

#include "Support.h"

namespace terracore {

namespace {

constexpr std::u16string_view Source = u"GreenData";

/// The first step of a copy: the destination lets go of its parts.
void ReleaseParts(GreenData &to)
{
    to.SetWorkInfo(nullptr);
    to.SetSiteCondition(nullptr);
    to.SetObservationInfo(nullptr);
    to.SetMaterials(nullptr);
    to.SetUsedPlants(nullptr);
    to.SetFoundationWorkInfo(nullptr);
    to.SetVegetationWorkInfo(nullptr);
    to.SetCombinationCalcTable(nullptr);
    to.SetPlantInfoForWorks(nullptr);
    to.SetReportInfo(nullptr);
}

/// The second step of a copy: the scalars and `take(part)` of each part of
/// `from`, written into `to` in the copy order.
template <class Take> void AssignParts(const GreenData &from, GreenData &to, Take take)
{
    to.SetSeedingMonth(from.SeedingMonth());
    to.SetWorkInfo(take(from.WorkInfo()));
    to.SetSiteCondition(take(from.SiteCondition()));
    to.SetObservationInfo(take(from.ObservationInfo()));
    to.SetMaterials(take(from.Materials()));
    to.SetUsedPlants(take(from.UsedPlants()));
    to.SetFoundationWorkInfo(take(from.FoundationWorkInfo()));
    to.SetTargetType(from.TargetType());
    to.SetVegetationWorkInfo(take(from.VegetationWorkInfo()));
    to.SetBookType(from.BookType());
    to.SetCombinationCalcTable(take(from.CombinationCalcTable()));
    to.SetIsNaturalSuccession(from.IsNaturalSuccession());
    to.SetPlantInfoForWorks(take(from.PlantInfoForWorks()));
    to.SetReportInfo(take(from.ReportInfo()));
    to.SetIsUsePelora(from.IsUsePelora());
}

const auto Clone = [](const auto &part) { return detail::CloneOf(part, Source); };
const auto AsItIs = [](const auto &part) { return part; };

} // namespace

GreenData::GreenData()
    : m_workInfo(std::make_shared<terracore::WorkInfo>()),
      m_siteCondition(std::make_shared<terracore::SiteCondition>()),
      m_observationInfo(std::make_shared<terracore::ObservationInfo>()),
      m_materials(std::make_shared<MaterialInfoList>()), m_usedPlants(std::make_shared<UsedPlantInfoList>()),
      m_foundationWorkInfo(std::make_shared<terracore::FoundationWorkInfo>()),
      m_vegetationWorkInfo(std::make_shared<terracore::VegetationWorkInfo>()),
      m_combinationCalcTable(std::make_shared<terracore::CombinationCalcTable>()),
      m_plantInfoForWorks(std::make_shared<PlantInfoForWorkList>()),
      m_reportInfo(std::make_shared<terracore::ReportInfo>()), m_seedingMonth(automation::UnsetValue),
      m_targetType(terracore::TargetType::None), m_bookType(terracore::BookType::None),
      m_isNaturalSuccession(false), m_isUsePelora(false)
{
}

GreenData::~GreenData()
{
    // Released in the order they were created.
    m_workInfo.reset();
    m_siteCondition.reset();
    m_observationInfo.reset();
    m_materials.reset();
    m_usedPlants.reset();
    m_foundationWorkInfo.reset();
    m_vegetationWorkInfo.reset();
    m_combinationCalcTable.reset();
    m_plantInfoForWorks.reset();
    m_reportInfo.reset();
}

std::shared_ptr<GreenData> GreenData::GetClone() const
{
    return detail::MakeClone(*this);
}

void GreenData::Copy(const std::shared_ptr<GreenData> &obj) const
{
    auto &to = detail::Require(obj, Source);
    if (&to == this) {
        // Releasing the destination's parts first would release the very parts
        // to be cloned: make every clone before anything is released, so that a
        // failing clone leaves the document as it was.
        const auto staged = GetClone();
        ReleaseParts(to);
        AssignParts(*staged, to, AsItIs);
        return;
    }
    ReleaseParts(to);
    AssignParts(*this, to, Clone);
}

} // namespace terracore

#pragma once

#include <terracore/CombinationCalcTable.h>
#include <terracore/FoundationWorkInfo.h>
#include <terracore/GreenDataConsts.h>
#include <terracore/MaterialInfoList.h>
#include <terracore/ObservationInfo.h>
#include <terracore/PlantInfoForWorkList.h>
#include <terracore/ReportInfo.h>
#include <terracore/SiteCondition.h>
#include <terracore/TerracoreExport.h>
#include <terracore/UsedPlantInfoList.h>
#include <terracore/VegetationWorkInfo.h>
#include <terracore/WorkInfo.h>

#include <cstdint>
#include <memory>

namespace terracore {

/// One greening design: the root that holds every record and list of the
/// design and a few scalar choices. A new document is complete, each part
/// with its own initial values. Parts are held by reference: a getter returns
/// the held object itself, a setter keeps the very object given (nullptr for
/// none).
class TERRACORE_EXPORT GreenData
{
public:
    GreenData();
    ~GreenData();
    GreenData(const GreenData &) = delete;
    GreenData &operator=(const GreenData &) = delete;

    /// A new, independent document holding a copy of this one.
    std::shared_ptr<GreenData> GetClone() const;
    /// Makes `obj` an independent copy of this document: its parts are
    /// released and replaced by clones of this document's parts; the copy
    /// shares WorkInfo.CreatedReportYM and ReportInfo.SelectedPlants with this
    /// document. Object variable not set when this document lacks a part;
    /// `obj` then holds the parts set up to it. Copying a document into itself
    /// replaces its parts by clones of them and loses nothing.
    void Copy(const std::shared_ptr<GreenData> &obj) const;

    terracore::BookType BookType() const { return m_bookType; }
    void SetBookType(terracore::BookType value) { m_bookType = value; }
    std::shared_ptr<terracore::VegetationWorkInfo> VegetationWorkInfo() const { return m_vegetationWorkInfo; }
    void SetVegetationWorkInfo(std::shared_ptr<terracore::VegetationWorkInfo> value)
    {
        m_vegetationWorkInfo = std::move(value);
    }
    terracore::TargetType TargetType() const { return m_targetType; }
    void SetTargetType(terracore::TargetType value) { m_targetType = value; }
    std::shared_ptr<terracore::FoundationWorkInfo> FoundationWorkInfo() const { return m_foundationWorkInfo; }
    void SetFoundationWorkInfo(std::shared_ptr<terracore::FoundationWorkInfo> value)
    {
        m_foundationWorkInfo = std::move(value);
    }
    std::shared_ptr<UsedPlantInfoList> UsedPlants() const { return m_usedPlants; }
    void SetUsedPlants(std::shared_ptr<UsedPlantInfoList> value) { m_usedPlants = std::move(value); }
    std::shared_ptr<MaterialInfoList> Materials() const { return m_materials; }
    void SetMaterials(std::shared_ptr<MaterialInfoList> value) { m_materials = std::move(value); }
    std::shared_ptr<terracore::ObservationInfo> ObservationInfo() const { return m_observationInfo; }
    void SetObservationInfo(std::shared_ptr<terracore::ObservationInfo> value)
    {
        m_observationInfo = std::move(value);
    }
    std::shared_ptr<terracore::SiteCondition> SiteCondition() const { return m_siteCondition; }
    void SetSiteCondition(std::shared_ptr<terracore::SiteCondition> value)
    {
        m_siteCondition = std::move(value);
    }
    std::shared_ptr<terracore::WorkInfo> WorkInfo() const { return m_workInfo; }
    void SetWorkInfo(std::shared_ptr<terracore::WorkInfo> value) { m_workInfo = std::move(value); }
    /// Month of seeding (construction month); starts unset (−999).
    std::int16_t SeedingMonth() const { return m_seedingMonth; }
    void SetSeedingMonth(std::int16_t value) { m_seedingMonth = value; }
    std::shared_ptr<terracore::CombinationCalcTable> CombinationCalcTable() const
    {
        return m_combinationCalcTable;
    }
    void SetCombinationCalcTable(std::shared_ptr<terracore::CombinationCalcTable> value)
    {
        m_combinationCalcTable = std::move(value);
    }
    /// Whether the target is reached by natural succession from grassland.
    bool IsNaturalSuccession() const { return m_isNaturalSuccession; }
    void SetIsNaturalSuccession(bool value) { m_isNaturalSuccession = value; }
    std::shared_ptr<PlantInfoForWorkList> PlantInfoForWorks() const { return m_plantInfoForWorks; }
    void SetPlantInfoForWorks(std::shared_ptr<PlantInfoForWorkList> value)
    {
        m_plantInfoForWorks = std::move(value);
    }
    std::shared_ptr<terracore::ReportInfo> ReportInfo() const { return m_reportInfo; }
    void SetReportInfo(std::shared_ptr<terracore::ReportInfo> value) { m_reportInfo = std::move(value); }
    /// Whether the seed supplier's catalogue is used instead of the book's plant tables.
    bool IsUsePelora() const { return m_isUsePelora; }
    void SetIsUsePelora(bool value) { m_isUsePelora = value; }

private:
    // The parts in the order a document creates and releases them.
    std::shared_ptr<terracore::WorkInfo> m_workInfo;
    std::shared_ptr<terracore::SiteCondition> m_siteCondition;
    std::shared_ptr<terracore::ObservationInfo> m_observationInfo;
    std::shared_ptr<MaterialInfoList> m_materials;
    std::shared_ptr<UsedPlantInfoList> m_usedPlants;
    std::shared_ptr<terracore::FoundationWorkInfo> m_foundationWorkInfo;
    std::shared_ptr<terracore::VegetationWorkInfo> m_vegetationWorkInfo;
    std::shared_ptr<terracore::CombinationCalcTable> m_combinationCalcTable;
    std::shared_ptr<PlantInfoForWorkList> m_plantInfoForWorks;
    std::shared_ptr<terracore::ReportInfo> m_reportInfo;
    std::int16_t m_seedingMonth;
    terracore::TargetType m_targetType;
    terracore::BookType m_bookType;
    bool m_isNaturalSuccession;
    bool m_isUsePelora;
};

} // namespace terracore

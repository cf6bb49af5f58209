#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/IntegerList.h>
#include <terracore/TerracoreExport.h>

#include <array>
#include <cstdint>
#include <memory>

namespace terracore {

/// The report settings: one value per report chapter (indexes 0 to 11, the
/// ReportChapter values), what is output, and the plants selected for it.
class TERRACORE_EXPORT ReportInfo
{
public:
    ReportInfo() = default;
    ReportInfo(const ReportInfo &) = delete;
    ReportInfo &operator=(const ReportInfo &) = delete;

    /// Writes the twelve chapter values, OutPutType, VegetationManagement and
    /// SelectedPlants into `obj`; afterwards both hold the same SelectedPlants list.
    void Copy(const std::shared_ptr<ReportInfo> &obj) const;
    /// A new object holding this object's values; it shares SelectedPlants.
    std::shared_ptr<ReportInfo> GetClone() const;

    /// The setting of chapter `index`; subscript out of range outside 0 to 11.
    std::int16_t Chapter(std::int16_t index) const;
    /// Subscript out of range outside 0 to 11, and nothing is stored.
    void SetChapter(std::int16_t index, std::int16_t value);
    terracore::OutPutType OutPutType() const { return m_outPutType; }
    void SetOutPutType(terracore::OutPutType value) { m_outPutType = value; }
    /// Whether vegetation management is included; starts true.
    bool VegetationManagement() const { return m_vegetationManagement; }
    void SetVegetationManagement(bool value) { m_vegetationManagement = value; }
    /// The held list itself (nullptr = none).
    std::shared_ptr<IntegerList> SelectedPlants() const { return m_selectedPlants; }
    /// Keeps the very list given, no copy.
    void SetSelectedPlants(std::shared_ptr<IntegerList> value) { m_selectedPlants = std::move(value); }

    /// Number of chapter values: ReportChapter::Chapter0 to Chapter11.
    static constexpr std::int16_t ChapterCount = 12;

private:
    std::array<std::int16_t, ChapterCount> m_chapters{};
    terracore::OutPutType m_outPutType = terracore::OutPutType::None;
    bool m_vegetationManagement = true;
    std::shared_ptr<IntegerList> m_selectedPlants = std::make_shared<IntegerList>();
};

} // namespace terracore

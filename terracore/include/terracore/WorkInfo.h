#pragma once

#include <terracore/TerracoreExport.h>
#include <terracore/YearMonth.h>

#include <memory>
#include <string>

namespace terracore {

/// The outline of the work: company, place, name and the month of the report.
class TERRACORE_EXPORT WorkInfo
{
public:
    WorkInfo() = default;
    WorkInfo(const WorkInfo &) = delete;
    WorkInfo &operator=(const WorkInfo &) = delete;

    /// A new object holding this object's values; it shares CreatedReportYM.
    std::shared_ptr<WorkInfo> GetClone() const;
    /// Writes WorkName, WorkPlace, CompanyName and CreatedReportYM into `obj`;
    /// afterwards both hold the same YearMonth object.
    void Copy(const std::shared_ptr<WorkInfo> &obj) const;

    /// Year and month the report is made: the held object itself (nullptr = none).
    std::shared_ptr<YearMonth> CreatedReportYM() const { return m_createdReportYM; }
    /// Keeps the very object given, no copy.
    void SetCreatedReportYM(std::shared_ptr<YearMonth> value) { m_createdReportYM = std::move(value); }
    const std::u16string &CompanyName() const { return m_companyName; }
    void SetCompanyName(std::u16string value) { m_companyName = std::move(value); }
    const std::u16string &WorkPlace() const { return m_workPlace; }
    void SetWorkPlace(std::u16string value) { m_workPlace = std::move(value); }
    const std::u16string &WorkName() const { return m_workName; }
    void SetWorkName(std::u16string value) { m_workName = std::move(value); }

private:
    std::shared_ptr<YearMonth> m_createdReportYM = std::make_shared<YearMonth>();
    std::u16string m_companyName;
    std::u16string m_workPlace;
    std::u16string m_workName;
};

} // namespace terracore

#pragma once

#include <terracore/CombinationElement.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace terracore {

/// The seeding-rate table: an ordered, 1-based list of rows, one per plant of
/// the mix, with the totals of the rows' results. Totals are recomputed from
/// the rows at every request.
class TERRACORE_EXPORT CombinationCalcTable
{
public:
    CombinationCalcTable() = default;
    CombinationCalcTable(const CombinationCalcTable &) = delete;
    CombinationCalcTable &operator=(const CombinationCalcTable &) = delete;

    /// Appends the very row given (no copy).
    void Add(const std::shared_ptr<CombinationElement> &value);
    /// Appends a new row with its initial values and returns that row.
    std::shared_ptr<CombinationElement> AddNew();
    /// Number of rows; overflow error past 32 767.
    std::int16_t Count() const;
    /// A new table holding clones of this table's rows.
    std::shared_ptr<CombinationCalcTable> GetClone() const;
    /// Appends clones of this table's rows to `obj` (not emptied first).
    void Copy(const std::shared_ptr<CombinationCalcTable> &obj) const;
    /// The row at 1-based `index` itself; subscript out of range outside 1 to Count.
    std::shared_ptr<CombinationElement> Item(std::int16_t index) const;

    /// Sum of A over all rows, unset values included; −999 for an empty table.
    automation::Currency TotalA() const;
    /// Sum of the rows' GetWm2; −999 when the table is empty or a row gives −999.
    automation::Currency TotalWm2() const;
    /// Sum of the rows' GetWm2WithoutDepth; −999 as TotalWm2.
    automation::Currency TotalWm2WithoutDepth() const;
    /// Sum of the rows' GetWm3 for `theMaterialThickness`; −999 as TotalWm2.
    automation::Currency TotalWm3(automation::Currency theMaterialThickness) const;

private:
    std::vector<std::shared_ptr<CombinationElement>> m_items;
};

} // namespace terracore

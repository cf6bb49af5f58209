#pragma once

#include <terracore/CombinationElement.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>
#include <automation/ObjectList.h>

#include <string_view>

namespace terracore {

/// The seeding-rate table: an ordered, 1-based list of rows, one per plant of
/// the mix, with the totals of the rows' results. Totals are recomputed from
/// the rows at every request. Members, in interface order: Add, AddNew,
/// Count, GetClone, Copy, Item (the default member), then the totals.
class TERRACORE_EXPORT CombinationCalcTable
    : public automation::ObjectList<CombinationCalcTable, CombinationElement>
{
public:
    static constexpr std::u16string_view ErrorSource = u"CombinationCalcTable";

    /// Sum of A over all rows, unset values included; −999 for an empty table.
    automation::Currency TotalA() const;
    /// Sum of the rows' GetWm2; −999 when the table is empty or a row gives −999.
    automation::Currency TotalWm2() const;
    /// Sum of the rows' GetWm2WithoutDepth; −999 as TotalWm2.
    automation::Currency TotalWm2WithoutDepth() const;
    /// Sum of the rows' GetWm3 for `theMaterialThickness`; −999 as TotalWm2.
    automation::Currency TotalWm3(automation::Currency theMaterialThickness) const;
};

} // namespace terracore

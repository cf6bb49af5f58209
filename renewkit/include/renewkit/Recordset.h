#pragma once

#include <renewkit/FieldValue.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace renewkit {

class Connection;

/// The rows of a query, read forward one row at a time; opened for update
/// on "Select * From T", it also adds rows to the table T.
class Recordset
{
public:
    static constexpr std::int32_t StateClosed = 0;
    static constexpr std::int32_t StateOpen = 1;
    /// Cursor types and lock types of Open.
    static constexpr std::int32_t OpenForwardOnly = 0;
    static constexpr std::int32_t OpenDynamic = 2;
    static constexpr std::int32_t LockReadOnly = 1;
    static constexpr std::int32_t LockOptimistic = 3;
    /// Command type of Open: a statement text.
    static constexpr std::int32_t CmdText = 1;

    Recordset();
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    /// Runs `source` on `activeConnection` and stands on its first row.
    /// With a lock other than read-only, `source` must be "Select * From T"
    /// (in any letter case) so that rows can be added to T.
    void Open(std::u16string_view source, Connection &activeConnection, std::int32_t cursorType,
              std::int32_t lockType, std::int32_t options = CmdText);
    std::int32_t State() const noexcept;
    /// True when there is no current row (past the last row, or no rows).
    bool IsEOF() const noexcept;
    void MoveNext();
    /// The number of columns of the query.
    std::int32_t FieldCount() const;
    /// Column `index` (from 0) of the current row; an error past the end.
    FieldValue Value(std::int32_t index) const;

    /// Starts a new row; columns not set keep the table's default values.
    void AddNew();
    /// Sets column `index` of the new row to a copy of `value`.
    void SetValue(std::int32_t index, const FieldValue &value);
    void SetValue(std::int32_t index, std::u16string_view text);
    /// Saves the new row into the table.
    void Update();
    void Close();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace renewkit

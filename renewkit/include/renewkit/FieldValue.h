#pragma once

#include <cstdint>

struct sqlite3_value;

namespace renewkit {

/// The value of one column of the current row of a rowset, of whatever type
/// the database holds (integer, real, text, blob or NULL). It refers to the
/// row itself: valid until the rowset moves on or closes, and copied
/// unchanged when it is set into a column of another rowset.
class FieldValue
{
public:
    explicit FieldValue(sqlite3_value *value) noexcept : m_value(value) {}

    bool IsNull() const noexcept;
    /// The value as a 16-bit integer, as the platform converts a value to
    /// one: invalid use of Null for NULL, overflow outside −32 768 to 32 767,
    /// type mismatch for text that is no number and for blobs.
    std::int16_t ToInt16() const;

    sqlite3_value *Handle() const noexcept { return m_value; }

private:
    sqlite3_value *m_value;
};

} // namespace renewkit

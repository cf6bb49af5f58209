#pragma once

// The names of enumeration values in the fixed texts, for the table, its
// reports and the window. Include only in greenhost's own sources: the fixed
// texts are the hidden copy that this library brings to the program.

#include <fixes/Fixes.h>

#include <QString>

#include <cstdint>

namespace host {

/// The name of `value` in `table` (indexed by the value); empty for a value
/// the table has no name for.
template <class T, std::size_t N> QString FixedName(const fixes::Table<QString, N> &table, T value)
{
    const auto i = static_cast<std::int32_t>(value);
    return i >= 0 && static_cast<std::size_t>(i) < N ? table(i) : QString();
}

/// The same, "-" where there is no name, as the reports show a value not
/// given.
template <class T, std::size_t N> QString FixedNameOrDash(const fixes::Table<QString, N> &table, T value)
{
    const QString name = FixedName(table, value);
    return name.isEmpty() ? QStringLiteral("-") : name;
}

} // namespace host

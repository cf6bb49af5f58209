#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace renewkit::detail {

/// The error number of every failure the database engine reports.
inline constexpr std::int32_t DatabaseError = static_cast<std::int32_t>(0x80004005u);

/// Raises the database error with the engine's message for `db`.
[[noreturn]] void RaiseDatabaseError(sqlite3 *db);
/// Raises the database error with `description`.
[[noreturn]] void RaiseDatabaseError(const std::u16string &description);
/// Raises the database error for `code` unless it is SQLITE_OK (or the
/// other results in `alsoFine`).
void Check(sqlite3 *db, int code, int alsoFine = 0);

} // namespace renewkit::detail

#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace renewkit::detail {

/// How long the engine waits for a file that another program is writing.
inline constexpr int BusyTimeoutMs = 2000;

struct DatabaseCloser
{
    void operator()(sqlite3 *db) const noexcept;
};
/// An engine connection of the database file routines, closed with its owner.
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

/// The database `path`, opened without creating it (`access`: the engine's
/// read-only or read-write flag) and read once, so that a file that is no
/// database fails here (and a hot journal beside it is rolled back). The
/// engine's message with the path is the error's description.
DatabaseHandle OpenExisting(const std::string &path, int access);

} // namespace renewkit::detail

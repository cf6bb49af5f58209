#pragma once

#include <renewkit/Connection.h>
#include <renewkit/ZtLogger.h>

#include <cstdint>
#include <string>

namespace renewkit {

/// The database step of the update: moves the user's rows from Green.mdb
/// into the delivered newGreen.mdb, renumbers the new family and form
/// identifiers above the limit, and swaps the files (the old database stays
/// as oldGreen.mdb). Every step is logged after it has succeeded.
///
/// The rows of one table copy are written as one group and kept when the
/// copy fails part way; every other statement is kept as soon as it has
/// run. So after any failure newGreen.mdb holds everything done before it,
/// and the user's old database is always there under one of its names.
class DatabaseMigration
{
public:
    /// The limit above which the new database's identifiers are renumbered.
    static constexpr std::int16_t IdLimit = 1000;

    /// `programDir`: the installation's directory, without a trailing separator.
    DatabaseMigration(ZtLogger &logger, std::u16string programDir);

    /// The whole migration; true on success. A failure is logged with its
    /// reason; the caller logs that the step failed.
    bool UpdateDatabase();
    /// Replaces the rows of `tableName` in the new database by those of the old one.
    void CopyTableData(const std::u16string &tableName, Connection &oldConnection, Connection &newConnection);

private:
    void CopyUserPlants2(Connection &oldConnection, Connection &newConnection);
    std::int16_t MaxUpToLimit(Connection &oldConnection, const std::u16string &query);
    void ExecuteLogged(Connection &newConnection, const std::u16string &statement);
    std::u16string PathOf(const char16_t *name) const;
    void Log(const std::u16string &text);
    void LogError(const std::u16string &text);

    ZtLogger &m_logger;
    std::u16string m_dir;
};

} // namespace renewkit

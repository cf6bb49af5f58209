#pragma once

#include <renewkit/Connection.h>
#include <renewkit/DatabaseFile.h>
#include <renewkit/ZtLogger.h>

#include <cstdint>
#include <string>

namespace renewkit {

/// The database step of the update: moves the user's rows from Green.mdb
/// into the delivered newGreen.mdb, renumbers the new family and form
/// identifiers above the limit, and swaps the files (the old database stays
/// as oldGreen.mdb). Every step is logged after it has succeeded.
///
/// Green.mdb names a whole database at every moment, also when the program
/// is killed: the old database keeps the name (and gets oldGreen.mdb as a
/// second one) while the rows go into a copy of newGreen.mdb, which takes
/// the name Green.mdb in one rename once it is complete and on disk. A
/// failure takes the second name back, so the installation is as it was
/// before the step; ExamineEarlierRun puts right what a killed run left.
class DatabaseMigration
{
public:
    /// The limit above which the new database's identifiers are renumbered.
    static constexpr std::int16_t IdLimit = 1000;

    /// What an earlier run left, after ExamineEarlierRun.
    enum class EarlierRun {
        NotApplied, ///< the update is to be done (anything a stopped run left is undone)
        Applied,    ///< the update is done (finished now if a run stopped at its very end)
        Failed,     ///< neither can be told or put right; the reason is logged
    };

    /// `programDir`: the installation's directory, without a trailing separator.
    DatabaseMigration(ZtLogger &logger, const std::u16string &programDir);

    /// Whether the update is applied: oldGreen.mdb is there, and Green.mdb
    /// is another database than it. First removes the copies killed runs
    /// left, and undoes a swap that did not get to its end: oldGreen.mdb is
    /// taken back when it is only a second name (or a copy) of Green.mdb,
    /// or given back its name when Green.mdb is missing. A swap that got to
    /// its end but not to removing newGreen.mdb is finished. Logs each thing
    /// it changes.
    EarlierRun ExamineEarlierRun();
    /// The whole migration; true on success. A failure is logged with its
    /// reason; the caller logs that the step failed.
    bool UpdateDatabase();
    /// Replaces the rows of `tableName` in the new database by those of the old one.
    void CopyTableData(const std::u16string &tableName, Connection &oldConnection, Connection &newConnection);

private:
    /// What one migration holds and undoes unless it gets to its end.
    struct Session;

    bool Migrate(Session &session);
    bool OpenDelivered(Session &session);
    bool OpenBoth(Session &session);
    void CopyRows(Connection &oldConnection, Connection &newConnection);
    /// Closes, takes the second name back (logged) and fails; `reason`, when
    /// given, is logged first.
    bool Abandon(Session &session, const std::u16string *reason = nullptr);
    void CopyUserPlants2(Connection &oldConnection, Connection &newConnection);
    std::int16_t MaxUpToLimit(Connection &oldConnection, const std::u16string &query);
    void ExecuteLogged(Connection &newConnection, const std::u16string &statement);
    bool Exists(const std::u16string &path) const;
    void Log(const std::u16string &text);
    void LogError(const std::u16string &text);

    ZtLogger &m_logger;
    std::u16string m_dir;
    DatabaseNames m_names;
};

} // namespace renewkit

#include "WorkingDatabase.h"

#include "DatabaseHandle.h"
#include "DbError.h"

#include <automation/Text.h>

#include <sqlite3.h>

#include <unistd.h>

namespace renewkit::detail {
namespace {

/// The engine's page by page copy of the database `from` into the empty file `to`.
void CopyDatabase(const std::string &from, const std::string &to)
{
    const DatabaseHandle source = OpenExisting(from, SQLITE_OPEN_READONLY);
    const DatabaseHandle target = OpenExisting(to, SQLITE_OPEN_READWRITE);
    // A copy stopped part way is thrown away whole: it needs no journal.
    sqlite3_exec(target.get(), "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup *backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup)
        RaiseDatabaseError(target.get());
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) {
        // The reading side's message says what is wrong with the delivered file.
        const int code = sqlite3_errcode(source.get());
        RaiseDatabaseError(
            automation::FromUtf8(code != SQLITE_OK ? sqlite3_errmsg(source.get()) : sqlite3_errstr(stepped)) +
            u" (" + automation::FromUtf8(from) + u")");
    }
}

} // namespace

WorkingDatabase::WorkingDatabase(const DatabaseNames &names)
    : m_names(names), m_file(automation::ToUtf8(names.inUse)),
      m_path(automation::FromUtf8(m_file.TempPath().string()))
{
    SettleDatabaseFile(m_names.delivered);
    CopyDatabase(automation::ToUtf8(m_names.delivered), m_file.TempPath().string());
}

WorkingDatabase::~WorkingDatabase()
{
    if (m_inPlace)
        return;
    // The temporary file itself goes with m_file.
    for (const char *suffix : DatabaseSideSuffixes)
        ::unlink((m_file.TempPath().string() + suffix).c_str());
}

void WorkingDatabase::PutInPlace()
{
    SyncFile(m_file.TempPath());
    // A journal the engine did not treat as live (see SettleDatabaseFile)
    // must not be taken for one of the new file.
    ::unlink((automation::ToUtf8(m_names.inUse) + "-journal").c_str());
    m_file.Commit();
    m_inPlace = true;
    SyncDirectory(m_file.TempPath().parent_path());
}

std::vector<std::u16string> WorkingDatabase::RemoveStale(const DatabaseNames &names)
{
    std::vector<std::u16string> removed;
    for (const std::filesystem::path &path : FileReplacement::RemoveStale(automation::ToUtf8(names.inUse)))
        removed.push_back(automation::FromUtf8(path.string()));
    return removed;
}

} // namespace renewkit::detail

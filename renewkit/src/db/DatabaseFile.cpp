#include <renewkit/DatabaseFile.h>

#include "../FileError.h"
#include "../FileReplacement.h"
#include "DatabaseHandle.h"
#include "DbError.h"

#include <automation/Error.h>
#include <automation/Text.h>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace renewkit {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string &path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0;
}

[[noreturn]] void RaiseLiveSideFile(const std::string &side)
{
    detail::RaiseDatabaseError(u"作業ファイルが残っています: " + automation::FromUtf8(side));
}

std::vector<std::string> SchemaOf(const std::u16string &path)
{
    SettleDatabaseFile(path); // read only, it could not roll a journal back
    const detail::DatabaseHandle db = detail::OpenExisting(automation::ToUtf8(path), SQLITE_OPEN_READONLY);
    sqlite3_stmt *statement = nullptr;
    detail::Check(db.get(),
                  sqlite3_prepare_v2(db.get(),
                                     "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master "
                                     "ORDER BY type, name",
                                     -1, &statement, nullptr));
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < 4; ++i)
            row += std::string(reinterpret_cast<const char *>(sqlite3_column_text(statement, i))) + '\n';
        rows.push_back(row);
    }
    const int result = sqlite3_finalize(statement);
    detail::Check(db.get(), result);
    return rows;
}

bool SameBytes(const std::string &a, const std::string &b)
{
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    std::vector<char> x(64 * 1024);
    std::vector<char> y(x.size());
    while (first && second) {
        first.read(x.data(), static_cast<std::streamsize>(x.size()));
        second.read(y.data(), static_cast<std::streamsize>(y.size()));
        if (first.gcount() != second.gcount() ||
            !std::equal(x.begin(), x.begin() + first.gcount(), y.begin()))
            return false;
    }
    return first.eof() && second.eof();
}

/// A copy of `from` under the new name `to`, on disk before it takes the name.
void CopyAsNew(const fs::path &from, const fs::path &to)
{
    detail::FileReplacement copy(to);
    fs::copy_file(from, copy.TempPath(), fs::copy_options::overwrite_existing);
    detail::SyncFile(copy.TempPath());
    copy.CommitAsNew();
}

/// The database file `from`, which must be there, made whole, as a path.
fs::path SettledSource(const std::u16string &from)
{
    fs::path source = automation::ToUtf8(from);
    if (!Exists(source))
        automation::Raise(automation::errors::FileNotFound);
    SettleDatabaseFile(from);
    return source;
}

} // namespace

DatabaseNames::DatabaseNames(const std::u16string &programDir)
    : inUse(programDir + u"/Green.mdb"), old(programDir + u"/oldGreen.mdb"),
      delivered(programDir + u"/newGreen.mdb")
{
}

namespace detail {

void DatabaseCloser::operator()(sqlite3 *db) const noexcept
{
    sqlite3_close_v2(db);
}

DatabaseHandle OpenExisting(const std::string &path, int access)
{
    sqlite3 *handle = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &handle, access, nullptr);
    DatabaseHandle db(handle);
    if (opened != SQLITE_OK ||
        sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        RaiseDatabaseError(automation::FromUtf8(sqlite3_errmsg(handle)) + u" (" + automation::FromUtf8(path) +
                           u")");
    return db;
}

} // namespace detail

void SettleDatabaseFile(const std::u16string &path)
{
    const std::string file = automation::ToUtf8(path);
    const std::string journal = file + "-journal";
    const std::string wal = file + "-wal";
    if (!Exists(journal) && !Exists(wal))
        return;
    {
        const detail::DatabaseHandle db = detail::OpenExisting(file, SQLITE_OPEN_READWRITE);
        // A writer that still holds the file keeps its side file live.
        sqlite3_busy_timeout(db.get(), detail::BusyTimeoutMs);
        if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            RaiseLiveSideFile(Exists(wal) ? wal : journal);
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // The last connection to close takes a write-ahead file back and removes
    // it; one still there belongs to another program's open connection.
    if (Exists(wal))
        RaiseLiveSideFile(wal);
}

void RenameDatabaseFile(const std::u16string &from, const std::u16string &to)
{
    const fs::path source = SettledSource(from);
    const fs::path target = automation::ToUtf8(to);
    detail::RenameNoReplace(source, target);
    detail::SyncDirectory(target.parent_path());
}

void AddDatabaseName(const std::u16string &from, const std::u16string &to)
{
    const fs::path source = SettledSource(from);
    const fs::path target = automation::ToUtf8(to);
    // Through a link to the database, to the database itself.
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        detail::SyncDirectory(target.parent_path());
        return;
    }
    switch (errno) {
    case EEXIST:
        automation::Raise(detail::FileAlreadyExists);
    case EPERM:
    case EOPNOTSUPP:
    case EXDEV:
    case EMLINK:
    case ENOSYS:
        CopyAsNew(source, target); // no second name on this file system
        detail::SyncDirectory(target.parent_path());
        return;
    default:
        detail::RaiseFileError(errno, detail::FileOp::Transfer);
    }
}

void RemoveDatabaseFile(const std::u16string &path)
{
    const std::string file = automation::ToUtf8(path);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        detail::RaiseFileError(errno, detail::FileOp::Transfer);
    for (const char *suffix : detail::DatabaseSideSuffixes)
        ::unlink((file + suffix).c_str());
    detail::SyncDirectory(fs::path(file).parent_path());
}

bool IsSameDatabaseFile(const std::u16string &a, const std::u16string &b)
{
    const std::string first = automation::ToUtf8(a);
    const std::string second = automation::ToUtf8(b);
    struct stat x
    {
    };
    struct stat y
    {
    };
    if (::stat(first.c_str(), &x) != 0 || ::stat(second.c_str(), &y) != 0)
        return false;
    if (x.st_dev == y.st_dev && x.st_ino == y.st_ino)
        return true;
    return x.st_size == y.st_size && SameBytes(first, second);
}

bool HaveSameSchema(const std::u16string &a, const std::u16string &b)
{
    return SchemaOf(a) == SchemaOf(b);
}

} // namespace renewkit

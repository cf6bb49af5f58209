#include <renewkit/DatabaseFile.h>

#include "../FileError.h"
#include "../FileReplacement.h"
#include "DbError.h"

#include <automation/Error.h>
#include <automation/Text.h>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace renewkit {
namespace {

constexpr std::int32_t FileAlreadyExists = automation::errors::RunTime(58);

bool Exists(const std::string &path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0;
}

bool HasSideFiles(const std::string &path)
{
    return Exists(path + "-journal") || Exists(path + "-wal");
}

/// Lets the engine take a journal or write-ahead file back into the database.
void Settle(const std::string &path)
{
    sqlite3 *db = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const std::u16string message = automation::FromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (result != SQLITE_OK)
        detail::RaiseDatabaseError(message);
    if (HasSideFiles(path))
        detail::RaiseDatabaseError(u"作業ファイルが残っています: " + automation::FromUtf8(path));
}

void RenameNoReplace(const std::string &from, const std::string &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno == EEXIST)
        automation::Raise(FileAlreadyExists);
    if (errno != EINVAL && errno != ENOSYS)
        detail::RaiseFileError(errno, detail::FileOp::Transfer);
    // A file system without the flag: a second name, then the first one goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            automation::Raise(FileAlreadyExists);
        detail::RaiseFileError(errno, detail::FileOp::Transfer);
    }
    ::unlink(from.c_str());
}

} // namespace

void RenameDatabaseFile(const std::u16string &from, const std::u16string &to)
{
    const std::string source = automation::ToUtf8(from);
    const std::string target = automation::ToUtf8(to);
    if (!Exists(source))
        automation::Raise(automation::errors::FileNotFound);
    if (HasSideFiles(source))
        Settle(source);
    RenameNoReplace(source, target);
    detail::SyncDirectory(std::filesystem::path(target).parent_path());
}

} // namespace renewkit

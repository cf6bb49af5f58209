#include "FileReplacement.h"

#include "FileError.h"

#include <automation/Error.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace renewkit::detail {
namespace {

/// The six characters that make a temporary name unique.
constexpr std::size_t UniqueLength = 6;

std::filesystem::path ResolvedTarget(const std::filesystem::path &target)
{
    std::error_code ignored;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ignored);
    return resolved.empty() ? target : resolved;
}

std::string TempPrefix(const std::filesystem::path &target)
{
    return "." + target.filename().string() + ".";
}

/// Whether `name` is a temporary name made for a target with `prefix`, or
/// the name of a side file the database engine keeps beside one.
bool IsTempName(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    for (const std::string_view side : DatabaseSideSuffixes) {
        if (name.ends_with(side))
            name.remove_suffix(side.size());
    }
    return name.size() == UniqueLength && std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

} // namespace

void RenameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno == EEXIST)
        automation::Raise(FileAlreadyExists);
    if (errno != EINVAL && errno != ENOSYS)
        RaiseFileError(errno, FileOp::Transfer);
    // A file system without the flag: a second name, then the first one goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            automation::Raise(FileAlreadyExists);
        RaiseFileError(errno, FileOp::Transfer);
    }
    ::unlink(from.c_str());
}

std::vector<std::filesystem::path> FileReplacement::RemoveStale(const std::filesystem::path &target)
{
    const std::filesystem::path resolved = ResolvedTarget(target);
    const std::string prefix = TempPrefix(resolved);
    std::vector<std::filesystem::path> removed;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(resolved.parent_path(), error)) {
        if (IsTempName(entry.path().filename().string(), prefix) && entry.is_regular_file(error) &&
            std::filesystem::remove(entry.path(), error))
            removed.push_back(entry.path());
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

void SyncDirectory(const std::filesystem::path &dir)
{
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void SyncFile(const std::filesystem::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int err = errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        RaiseFileError(err, FileOp::Transfer);
}

bool FileReplacement::CanReplace(const std::filesystem::path &target)
{
    struct stat info
    {
    };
    if (::stat(target.c_str(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISREG(info.st_mode))
        return false;
    // The file must be reachable by a name in a directory, where the new file
    // can be put beside it: not so for an open file reached through
    // /proc/self/fd, whose link names no directory entry.
    std::error_code error;
    const std::filesystem::path name = std::filesystem::canonical(target, error);
    struct stat resolved
    {
    };
    return !error && ::stat(name.c_str(), &resolved) == 0 && resolved.st_dev == info.st_dev &&
           resolved.st_ino == info.st_ino;
}

FileReplacement::FileReplacement(const std::filesystem::path &target) : m_target(ResolvedTarget(target))
{
    std::string pattern =
        (m_target.parent_path() / (TempPrefix(m_target) + std::string(UniqueLength, 'X'))).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        RaiseFileError(errno, FileOp::OpenToWrite);
    // The new file keeps the old one's permissions; a new name gets the usual ones.
    struct stat old
    {
    };
    if (::stat(m_target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    ::close(fd);
    m_temp = pattern;
}

FileReplacement::~FileReplacement()
{
    if (!m_committed)
        ::unlink(m_temp.c_str());
}

void FileReplacement::Commit()
{
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
        RaiseFileError(errno, FileOp::Transfer);
    m_committed = true;
    // The directory is not synced as well: the new file is on disk before the
    // rename, and the rename is atomic, so after a power cut the name holds
    // the old file or the new one, each whole. Syncing would only fix which.
}

void FileReplacement::CommitAsNew()
{
    RenameNoReplace(m_temp, m_target);
    m_committed = true;
}

} // namespace renewkit::detail

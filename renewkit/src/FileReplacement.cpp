#include "FileReplacement.h"

#include "FileError.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace renewkit::detail {
namespace {

std::filesystem::path ResolvedTarget(const std::filesystem::path &target)
{
    std::error_code ignored;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ignored);
    return resolved.empty() ? target : resolved;
}

} // namespace

void SyncDirectory(const std::filesystem::path &dir)
{
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
        (m_target.parent_path() / ("." + m_target.filename().string() + ".XXXXXX")).string();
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

} // namespace renewkit::detail

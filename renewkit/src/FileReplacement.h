#pragma once

#include <filesystem>
#include <vector>

namespace renewkit::detail {

/// The side files a database engine keeps beside its file are named by
/// these suffixes: a journal, a write-ahead file and the latter's index.
inline constexpr const char *DatabaseSideSuffixes[] = {"-journal", "-wal", "-shm"};

/// A file that replaces another as a whole. The new content is written to a
/// temporary file in the same directory; Commit renames it over the old
/// file once it is complete and on disk. Until then the old file is
/// untouched, and a replacement that is not committed removes its
/// temporary file, so a failure at any point leaves the directory as it was.
class FileReplacement
{
public:
    /// Creates the temporary file beside `target` (beside the file a link
    /// points to, so that the link stays); the platform's file error when
    /// the directory cannot take it.
    explicit FileReplacement(const std::filesystem::path &target);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    /// Where the new content is written; the caller flushes it to disk and closes it.
    const std::filesystem::path &TempPath() const noexcept { return m_temp; }
    /// Renames the temporary file over the target.
    void Commit();
    /// Renames the temporary file to the target only when the target does
    /// not exist (file already exists otherwise, and the temporary is kept
    /// for the destructor to remove).
    void CommitAsNew();

    /// Removes what a replacement of `target` that was stopped before its
    /// end (a killed program) left beside it: its hidden temporary files,
    /// with the side files a database engine keeps beside such a file.
    /// Gives the paths removed.
    static std::vector<std::filesystem::path> RemoveStale(const std::filesystem::path &target);

    /// Whether `target` can be replaced this way: a regular file, a link to
    /// one, or a name not yet taken. A device such as /dev/null, or a file
    /// known only by an open handle, is written in place.
    static bool CanReplace(const std::filesystem::path &target);

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    bool m_committed = false;
};

/// Puts the entries of `dir` (a rename into it) on disk. A directory that
/// cannot be synced still holds the renamed file, so errors are ignored.
void SyncDirectory(const std::filesystem::path &dir);
/// Waits until the system has the bytes of the file `path` on disk; the
/// platform's file error when it cannot.
void SyncFile(const std::filesystem::path &path);
/// Gives the file `from` the name `to`, which must not exist (file already
/// exists, and nothing changes); the platform's file errors otherwise.
void RenameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to);

} // namespace renewkit::detail

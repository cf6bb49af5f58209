/*
 * Flushes and syncs a QSaveFile around its rename, returning an error text that is empty on
 * success, and tells whether two paths lead to one file.
 */
#include "DurableSave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

QString Failed(QSaveFile &file, const QString &reason)
{
    file.cancelWriting();
    return reason;
}

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A renamed file's entry lives in its folder, which has a sync of its own.
QString SyncFolder(const QString &path)
{
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return SystemError(errno);
    const int synced = ::fsync(folder);
    // Kept before close(), which may overwrite errno.
    const int error = errno;
    ::close(folder);
    return synced == 0 ? QString() : SystemError(error);
}

QString CanonicalPath(const QString &path)
{
    const QFileInfo info(path);
    // Only the folder is resolved, since canonicalFilePath() is empty for a file that does not
    // exist yet.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

} // namespace

QString CommitToDisk(QSaveFile &file)
{
    if (!file.flush())
        return Failed(file, file.errorString());
    // The data must reach the disk before commit() renames the file, or a crash could leave the
    // new name on incomplete contents.
    if (::fdatasync(file.handle()) != 0)
        return Failed(file, SystemError(errno));
    if (!file.commit())
        return file.errorString();
    return SyncFolder(file.fileName());
}

bool IsSameFile(const QString &a, const QString &b)
{
    struct stat first
    {
    }, second{};
    // Device and inode agree for links to one file too; paths are compared only when either stat()
    // fails.
    if (::stat(QFile::encodeName(a).constData(), &first) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return CanonicalPath(a) == CanonicalPath(b);
}

} // namespace host

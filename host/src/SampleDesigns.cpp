/*
 * Looks for the samples folder first relative to the running program, then in the standard data
 * locations, and returns the first that is a directory.
 */
#include "SampleDesigns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace host {

QString SampleDesignsFolder()
{
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/greenhost/samples"));
    if (QFileInfo(beside).isDir())
        return QDir(beside).canonicalPath();
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("greenhost/samples"),
                                  QStandardPaths::LocateDirectory);
}

} // namespace host

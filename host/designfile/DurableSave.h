#pragma once

#include <QString>

class QSaveFile;

namespace host {

/// Commits a QSaveFile (opened and written) only once its data is on the
/// disk, and then the folder entry of the renamed file: QSaveFile::commit
/// goes on when the sync fails, and a file that a crash can take back would
/// be reported as saved. On failure before the rename the temporary file is
/// removed and the old file stays as it was. Returns the reason of a
/// failure; empty when the file is saved.
QString CommitToDisk(QSaveFile &file);

/// Whether two paths name the same file (through links too), so that an
/// output is never written over the input it is made from. A path that does
/// not exist yet is the same as another only by its folder and name.
bool IsSameFile(const QString &a, const QString &b);

} // namespace host

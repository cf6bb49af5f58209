#pragma once

#include <renewkit/DatabaseFile.h>

#include "../FileReplacement.h"

#include <string>
#include <vector>

namespace renewkit::detail {

/// The database the migration writes: a copy of the delivered database in a
/// hidden temporary file beside the database in use, which it replaces in
/// one rename once it is complete and on disk. Until then neither the
/// database in use nor the delivered one is written, so a failure leaves
/// both as they were; a copy not put in place is removed with this object,
/// and RemoveStale removes one that a killed run left.
class WorkingDatabase
{
public:
    /// Copies the delivered database (made whole first); the engine's error
    /// when it is no database, a file error when the directory takes no copy.
    explicit WorkingDatabase(const DatabaseNames &names);
    ~WorkingDatabase();
    WorkingDatabase(const WorkingDatabase &) = delete;
    WorkingDatabase &operator=(const WorkingDatabase &) = delete;

    /// The copy; close every connection to it before PutInPlace.
    const std::u16string &Path() const noexcept { return m_path; }
    /// Puts the copy on disk and gives it the name of the database in use
    /// (replacing that name, not the file, which keeps any other name it
    /// has). The delivered file is the caller's to remove then.
    void PutInPlace();

    /// Removes the copies (with the engine's side files) that runs stopped
    /// before their end left beside the database in use; the paths removed.
    static std::vector<std::u16string> RemoveStale(const DatabaseNames &names);

private:
    DatabaseNames m_names;
    FileReplacement m_file;
    std::u16string m_path;
    bool m_inPlace = false;
};

} // namespace renewkit::detail

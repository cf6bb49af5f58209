// What an earlier run of the database step left behind, put right before
// this run decides whether the update is applied. The step itself leaves
// only these states, also when it is killed (see DatabaseMigration):
//
//   Green.mdb    oldGreen.mdb           newGreen.mdb   working copy
//   old          -                      delivered      maybe (stale)
//   old          second name of it      delivered      maybe (stale)
//   migrated     old                    delivered      -     (stopped before the delivered file went)
//   migrated     old                    -              -     (done)
//
// A missing Green.mdb beside oldGreen.mdb is never left by it; the old
// database is given its name back all the same, so that the host finds it.
#include <renewkit/DatabaseMigration.h>

#include "FileError.h"
#include "db/WorkingDatabase.h"

#include <automation/Error.h>
#include <automation/Text.h>

#include <cerrno>
#include <unistd.h>

namespace renewkit {

DatabaseMigration::EarlierRun DatabaseMigration::ExamineEarlierRun()
{
    try {
        for (const std::u16string &stale : detail::WorkingDatabase::RemoveStale(m_names))
            Log(stale + u" を削除しました。");
        if (!Exists(m_names.old))
            return EarlierRun::NotApplied;
        if (!Exists(m_names.inUse)) {
            RenameDatabaseFile(m_names.old, m_names.inUse);
            Log(m_names.old + u" を " + m_names.inUse + u" に戻しました。");
            return EarlierRun::NotApplied;
        }
        if (IsSameDatabaseFile(m_names.inUse, m_names.old)) {
            // Nothing is lost: Green.mdb holds the very same database.
            if (::unlink(automation::ToUtf8(m_names.old).c_str()) != 0)
                detail::RaiseFileError(errno, detail::FileOp::Transfer);
            Log(m_names.old + u" を " + m_names.inUse + u" に戻しました。");
            return EarlierRun::NotApplied;
        }
        if (Exists(m_names.delivered)) {
            // Green.mdb is the migrated database only if it has the delivered one's tables.
            if (!HaveSameSchema(m_names.inUse, m_names.delivered)) {
                LogError(m_names.old + u"ファイルが既に存在します。");
                return EarlierRun::Failed;
            }
            RemoveDatabaseFile(m_names.delivered);
            Log(m_names.delivered + u" を削除しました。");
        }
        return EarlierRun::Applied;
    } catch (const automation::Error &error) {
        LogError(error.Description());
    }
    return EarlierRun::Failed;
}

} // namespace renewkit

#include "DbError.h"

#include <renewkit/Common.h>

#include <automation/Error.h>
#include <automation/Text.h>

#include <sqlite3.h>

namespace renewkit::detail {

void RaiseDatabaseError(const std::u16string &description)
{
    automation::Raise(DatabaseError, std::u16string(AppName), u"データベースのエラー：" + description);
}

void RaiseDatabaseError(sqlite3 *db)
{
    RaiseDatabaseError(automation::FromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
}

void Check(sqlite3 *db, int code, int alsoFine)
{
    if (code != SQLITE_OK && (alsoFine == 0 || code != alsoFine))
        RaiseDatabaseError(db);
}

} // namespace renewkit::detail

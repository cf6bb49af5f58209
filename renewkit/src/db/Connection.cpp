#include <renewkit/Connection.h>

#include "ConnectionString.h"
#include "DatabaseHandle.h"
#include "DbError.h"
#include "StatementText.h"

#include <automation/Text.h>

#include <sqlite3.h>

namespace renewkit {

Connection::~Connection()
{
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; Close reports to whoever calls it.
    }
}

void Connection::Open(std::u16string_view /*userID*/, std::u16string_view /*password*/,
                      std::int32_t /*options*/)
{
    if (m_db)
        detail::RaiseDatabaseError(u"接続は既に開いています。");
    const std::optional<std::u16string> source = detail::ValueOf(m_connectionString, u"Data Source");
    if (!source || source->empty())
        detail::RaiseDatabaseError(u"接続文字列にファイルがありません。");
    const std::string path = automation::ToUtf8(*source);
    sqlite3 *db = nullptr;
    // Never create: a missing database is an error, not a new empty file. A
    // connection is used by one thread only, so it takes no lock of its own
    // around every call.
    const int access = m_mode == ModeRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int opened = sqlite3_open_v2(path.c_str(), &db, access | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened == SQLITE_OK) {
        sqlite3_busy_timeout(db, detail::BusyTimeoutMs);
        sqlite3_extended_result_codes(db, 1);
        // Room for the pages of a large copy, so that a group of rows is
        // written to the file once, at its end, not spilled part way.
        sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
        // The engine reads the file only at the first statement: read it
        // now, so that a file that is no database fails to open.
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
            m_db = db;
            return;
        }
    }
    const std::u16string message = automation::FromUtf8(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    detail::RaiseDatabaseError(message + u" (" + automation::FromUtf8(path) + u")");
}

void Connection::Execute(std::u16string_view commandText, std::int32_t /*options*/)
{
    if (!m_db)
        detail::RaiseDatabaseError(u"接続が開いていません。");
    const std::string statement = detail::EngineStatement(automation::ToUtf8(commandText));
    detail::Check(m_db, sqlite3_exec(m_db, statement.c_str(), nullptr, nullptr, nullptr));
}

void Connection::Close()
{
    if (!m_db)
        return;
    sqlite3 *db = m_db;
    int committed = SQLITE_OK;
    if (!sqlite3_get_autocommit(db))
        committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const std::u16string message =
        committed == SQLITE_OK ? std::u16string() : automation::FromUtf8(sqlite3_errmsg(db));
    m_db = nullptr;
    // Closed also when rowsets on it are still open: the file is let go when they are.
    sqlite3_close_v2(db);
    if (committed != SQLITE_OK)
        detail::RaiseDatabaseError(message);
}

void Connection::BeginTrans()
{
    if (!m_db)
        detail::RaiseDatabaseError(u"接続が開いていません。");
    detail::Check(m_db, sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr));
}

void Connection::CommitTrans()
{
    if (!m_db)
        detail::RaiseDatabaseError(u"接続が開いていません。");
    detail::Check(m_db, sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr));
}

bool Connection::InTransaction() const noexcept
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

} // namespace renewkit

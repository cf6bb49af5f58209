#include <renewkit/DatabaseMigration.h>

#include <renewkit/DBFuncs.h>
#include <renewkit/Recordset.h>
#include <renewkit/ZtFileUtil.h>

#include "db/DbError.h"
#include "db/WorkingDatabase.h"

#include <automation/Error.h>
#include <automation/Text.h>

#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace renewkit {
namespace {

constexpr std::int32_t OrdinaryMsg = 1;
constexpr std::int32_t ClientCursors = Connection::UseClient;

std::u16string Decimal(std::int32_t value)
{
    return automation::FromUtf8(std::to_string(value));
}

const std::u16string Limit = Decimal(DatabaseMigration::IdLimit);

std::shared_ptr<Recordset> OpenRowset(const std::u16string &source, Connection &connection, bool forUpdate)
{
    auto rowset = std::make_shared<Recordset>();
    if (forUpdate)
        rowset->Open(source, connection, Recordset::OpenDynamic, Recordset::LockOptimistic,
                     Recordset::CmdText);
    else
        rowset->Open(source, connection, Recordset::OpenForwardOnly, Recordset::LockReadOnly,
                     Recordset::CmdText);
    return rowset;
}

/// A copy that cannot place every old column would drop some of the
/// user's values without a word: it fails instead, naming the table.
void RequireColumns(const std::u16string &tableName, bool fits, std::int32_t oldColumns,
                    std::int32_t newColumns)
{
    if (!fits)
        detail::RaiseDatabaseError(tableName + u"の列を新DBに移せません（旧DB " + Decimal(oldColumns) +
                                   u" 列、新DB " + Decimal(newColumns) + u" 列）。");
}

/// A directory whose text does not reach the file system unchanged (a lone
/// half of a surrogate pair, a NUL) would make the step open other files
/// than the installation's.
void RequireRepresentable(const std::u16string &dir)
{
    if (dir.find(u'\0') != std::u16string::npos || automation::FromUtf8(automation::ToUtf8(dir)) != dir)
        detail::RaiseDatabaseError(dir + u" はデータベースのパスに使えません。");
}

} // namespace

struct DatabaseMigration::Session
{
    explicit Session(const DatabaseNames &databases) : names(databases) {}
    ~Session()
    {
        CloseAll();
        TakeBackOldName();
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    void CloseAll() noexcept
    {
        for (std::shared_ptr<Connection> *connection : {&oldConnection, &newConnection}) {
            try {
                CloseConnection(*connection);
            } catch (...) {
                connection->reset(); // a connection that does not close is let go all the same
            }
        }
    }

    /// Removes the second name of the old database; true when there was one.
    /// Only while Green.mdb still names the same database, so that this never
    /// removes a database's last name. A name that cannot be removed is taken
    /// back by the next run.
    bool TakeBackOldName() noexcept
    {
        if (!oldNameAdded)
            return false;
        oldNameAdded = false;
        try {
            return IsSameDatabaseFile(names.inUse, names.old) &&
                   ::unlink(automation::ToUtf8(names.old).c_str()) == 0;
        } catch (...) {
            return false;
        }
    }

    const DatabaseNames &names;
    std::optional<detail::WorkingDatabase> working;
    std::shared_ptr<Connection> oldConnection;
    std::shared_ptr<Connection> newConnection;
    bool oldNameAdded = false;
};

DatabaseMigration::DatabaseMigration(ZtLogger &logger, const std::u16string &programDir)
    : m_logger(logger), m_dir(programDir), m_names(programDir)
{
}

bool DatabaseMigration::Exists(const std::u16string &path) const
{
    return !ZtFileUtil::Instance().DirEx(path, ZtFileUtil::AttrNormal).empty();
}

void DatabaseMigration::Log(const std::u16string &text)
{
    m_logger.LogEvent(text, OrdinaryMsg);
}

void DatabaseMigration::LogError(const std::u16string &text)
{
    m_logger.LogEvent(text, ZtLogger::ErrorMsgType);
}

void DatabaseMigration::CopyTableData(const std::u16string &tableName, Connection &oldConnection,
                                      Connection &newConnection)
{
    const std::u16string select = u"Select * From " + tableName;
    auto oldRows = OpenRowset(select, oldConnection, false);
    Log(u"old: " + select);
    const std::u16string deletion = u"Delete * From " + tableName;
    newConnection.Execute(deletion, -1);
    Log(u"new: " + deletion);
    auto newRows = OpenRowset(select, newConnection, true);
    Log(u"new: " + select);
    const std::int32_t columns = oldRows->FieldCount();
    RequireColumns(tableName, columns <= newRows->FieldCount(), columns, newRows->FieldCount());
    while (!oldRows->IsEOF()) {
        newRows->AddNew();
        for (std::int32_t i = 0; i < columns; ++i)
            newRows->SetValue(i, oldRows->Value(i));
        newRows->Update();
        oldRows->MoveNext();
    }
    CloseRecordset(oldRows);
    CloseRecordset(newRows);
    Log(tableName + u"のデータコピーをしました。");
}

void DatabaseMigration::CopyUserPlants2(Connection &oldConnection, Connection &newConnection)
{
    const std::u16string select = u"Select * From PlantInfoByUser2";
    auto oldRows = OpenRowset(select, oldConnection, false);
    Log(u"old: " + select);
    auto newRows = OpenRowset(select, newConnection, true);
    Log(u"new: " + select);
    // The new table has two more columns, at positions 5 and 6.
    const std::int32_t columns = newRows->FieldCount();
    const std::int32_t oldColumns = oldRows->FieldCount();
    RequireColumns(u"PlantInfoByUser2", oldColumns >= 5 && columns == oldColumns + 2, oldColumns, columns);
    while (!oldRows->IsEOF()) {
        newRows->AddNew();
        for (std::int32_t i = 0; i < columns; ++i) {
            if (i <= 4)
                newRows->SetValue(i, oldRows->Value(i));
            else if (i <= 6)
                newRows->SetValue(i, u"");
            else
                newRows->SetValue(i, oldRows->Value(i - 2));
        }
        newRows->Update();
        oldRows->MoveNext();
    }
    CloseRecordset(oldRows);
    CloseRecordset(newRows);
    Log(u"PlantInfoByUser2のデータコピーをしました。");
}

std::int16_t DatabaseMigration::MaxUpToLimit(Connection &oldConnection, const std::u16string &query)
{
    auto rows = OpenRowset(query, oldConnection, false);
    Log(u"old: " + query);
    // No row up to the limit: the maximum is Null, which is no 16-bit integer.
    const std::int16_t maximum = rows->Value(0).ToInt16();
    CloseRecordset(rows);
    return maximum;
}

void DatabaseMigration::ExecuteLogged(Connection &newConnection, const std::u16string &statement)
{
    newConnection.Execute(statement, -1);
    Log(u"new: " + statement);
}

bool DatabaseMigration::UpdateDatabase()
{
    Session session(m_names);
    try {
        return Migrate(session);
    } catch (const automation::Error &error) {
        return Abandon(session, &error.Description());
    } catch (const std::exception &error) {
        const std::u16string reason = automation::FromUtf8(error.what());
        return Abandon(session, &reason);
    }
}

bool DatabaseMigration::Abandon(Session &session, const std::u16string *reason)
{
    // Undone before anything is logged: a log that cannot be written stops
    // the run, and the installation must be as it was all the same.
    session.CloseAll();
    const bool tookBack = session.TakeBackOldName();
    if (reason)
        LogError(*reason);
    if (tookBack)
        Log(m_names.old + u" を " + m_names.inUse + u" に戻しました。");
    return false;
}

bool DatabaseMigration::Migrate(Session &session)
{
    if (!Exists(m_names.inUse)) {
        LogError(m_names.inUse + u"ファイルが存在しません。");
        return false;
    }
    Log(m_names.inUse + u" を確認しました。");
    if (!OpenDelivered(session))
        return false;
    AddDatabaseName(m_names.inUse, m_names.old);
    session.oldNameAdded = true;
    Log(m_names.inUse + u" を " + m_names.old + u" に変更しました。");
    if (!OpenBoth(session))
        return Abandon(session);
    CopyRows(*session.oldConnection, *session.newConnection);
    session.newConnection->CommitTrans();
    CloseConnection(session.oldConnection);
    CloseConnection(session.newConnection);
    session.working->PutInPlace();
    // From here on oldGreen.mdb is the old database's only name: it is kept
    // whatever follows, and a delivered file left is removed by the next run.
    session.oldNameAdded = false;
    RemoveDatabaseFile(m_names.delivered);
    Log(m_names.delivered + u" を " + m_names.inUse + u" に変更しました。");
    return true;
}

bool DatabaseMigration::OpenDelivered(Session &session)
{
    // Checked before anything is renamed, so that a failure here changes nothing.
    RequireRepresentable(m_dir);
    if (!Exists(m_names.delivered)) {
        LogError(m_names.delivered + u"ファイルが存在しません。");
        return false;
    }
    try {
        session.working.emplace(m_names);
    } catch (const automation::Error &error) {
        Log(u"新DBのオープンに失敗しました。");
        LogError(error.Description());
        return false;
    }
    return true;
}

bool DatabaseMigration::OpenBoth(Session &session)
{
    // The old database is only read, so that it stays as it was under both its names.
    session.oldConnection = std::make_shared<Connection>();
    session.oldConnection->SetMode(Connection::ModeRead);
    if (!OpenDatabase(session.oldConnection, m_names.old, ClientCursors)) {
        Log(u"旧DBのオープンに失敗しました。");
        return false;
    }
    Log(u"旧DBをオープンしました。");
    if (!OpenDatabase(session.newConnection, session.working->Path(), ClientCursors)) {
        Log(u"新DBのオープンに失敗しました。");
        return false;
    }
    Log(u"新DBをオープンしました。");
    // The copy is a scratch file until it takes its name, and is synced
    // then: its writes go as one group, without syncs on the way.
    session.newConnection->Execute(u"PRAGMA synchronous = OFF");
    session.newConnection->BeginTrans();
    return true;
}

void DatabaseMigration::CopyRows(Connection &oldConnection, Connection &newConnection)
{
    CopyTableData(u"PlantInfoByUser1", oldConnection, newConnection);
    CopyUserPlants2(oldConnection, newConnection);
    CopyTableData(u"MaterialReference", oldConnection, newConnection);
    CopyTableData(u"MaterialReferenceName", oldConnection, newConnection);

    const std::int16_t m =
        MaxUpToLimit(oldConnection, u"Select Max(FamilyID) From PlantFamilies Where FamilyID <= " + Limit);
    Log(u"最大FamilyIDを取得：" + Decimal(m));
    const std::int16_t n =
        MaxUpToLimit(oldConnection, u"Select Max(FormID) From PlantForms Where FormID <= " + Limit);
    Log(u"最大FormIDを取得：" + Decimal(n));

    ExecuteLogged(newConnection, u"Update PlantFamilies Set FamilyID = " + Decimal(m) + u" + FamilyID - " +
                                     Limit + u" Where FamilyID > " + Limit);
    ExecuteLogged(newConnection, u"Update PlantForms Set FormID = " + Decimal(n) + u" + FormID - " + Limit +
                                     u" Where FormID > " + Limit);
    ExecuteLogged(newConnection, u"Update PlantInfoInBooks1 Set FamilyID = " + Decimal(m) +
                                     u" + FamilyID - " + Limit + u" Where FamilyID > " + Limit);
    ExecuteLogged(newConnection, u"Update PlantInfoInBooks2 Set Form = " + Decimal(n) + u" + Form - " +
                                     Limit + u" Where Form > " + Limit);
}

} // namespace renewkit

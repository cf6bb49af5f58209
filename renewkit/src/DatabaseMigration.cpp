#include <renewkit/DatabaseMigration.h>

#include <renewkit/DBFuncs.h>
#include <renewkit/DatabaseFile.h>
#include <renewkit/Recordset.h>
#include <renewkit/ZtFileUtil.h>

#include <automation/Error.h>
#include <automation/Text.h>

#include <memory>
#include <string>

namespace renewkit {
namespace {

constexpr std::int32_t OrdinaryMsg = 1;
constexpr std::int32_t ClientCursors = Connection::UseClient;

std::u16string Decimal(std::int32_t value)
{
    return automation::FromUtf8(std::to_string(value));
}

const std::u16string Limit = Decimal(DatabaseMigration::IdLimit);

/// The rows added by one copy, written as one group: one write to disk
/// instead of one per row. The group is kept also when the copy fails part
/// way, so that the rows added before the failure stay, as they would
/// have if each had been written on its own.
class RowGroup
{
public:
    explicit RowGroup(Connection &connection) : m_connection(connection) { m_connection.BeginTrans(); }
    ~RowGroup()
    {
        try {
            if (m_connection.InTransaction())
                m_connection.CommitTrans();
        } catch (...) {
            // The copy's own error is the one reported.
        }
    }
    RowGroup(const RowGroup &) = delete;
    RowGroup &operator=(const RowGroup &) = delete;

    void Commit() { m_connection.CommitTrans(); }

private:
    Connection &m_connection;
};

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

} // namespace

DatabaseMigration::DatabaseMigration(ZtLogger &logger, std::u16string programDir)
    : m_logger(logger), m_dir(std::move(programDir))
{
}

std::u16string DatabaseMigration::PathOf(const char16_t *name) const
{
    return m_dir + u"/" + name;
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
    {
        RowGroup group(newConnection);
        const std::int32_t columns = oldRows->FieldCount();
        while (!oldRows->IsEOF()) {
            newRows->AddNew();
            for (std::int32_t i = 0; i < columns; ++i)
                newRows->SetValue(i, oldRows->Value(i));
            newRows->Update();
            oldRows->MoveNext();
        }
        group.Commit();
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
    {
        RowGroup group(newConnection);
        // The new table has two more columns, at positions 5 and 6.
        const std::int32_t columns = newRows->FieldCount();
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
        group.Commit();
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
    const std::u16string green = PathOf(u"Green.mdb");
    const std::u16string oldGreen = PathOf(u"oldGreen.mdb");
    const std::u16string newGreen = PathOf(u"newGreen.mdb");
    std::shared_ptr<Connection> oldConnection;
    std::shared_ptr<Connection> newConnection;
    const auto closeAll = [&] {
        try {
            CloseConnection(oldConnection);
        } catch (...) {
        }
        try {
            CloseConnection(newConnection);
        } catch (...) {
        }
    };
    try {
        if (ZtFileUtil::Instance().DirEx(green, ZtFileUtil::AttrNormal).empty()) {
            LogError(green + u"ファイルが存在しません。");
            return false;
        }
        Log(green + u" を確認しました。");
        RenameDatabaseFile(green, oldGreen);
        Log(green + u" を " + oldGreen + u" に変更しました。");
        if (!OpenDatabase(oldConnection, oldGreen, ClientCursors)) {
            Log(u"旧DBのオープンに失敗しました。");
            closeAll();
            return false;
        }
        Log(u"旧DBをオープンしました。");
        if (!OpenDatabase(newConnection, newGreen, ClientCursors)) {
            Log(u"新DBのオープンに失敗しました。");
            closeAll();
            return false;
        }
        Log(u"新DBをオープンしました。");

        CopyTableData(u"PlantInfoByUser1", *oldConnection, *newConnection);
        CopyUserPlants2(*oldConnection, *newConnection);
        CopyTableData(u"MaterialReference", *oldConnection, *newConnection);
        CopyTableData(u"MaterialReferenceName", *oldConnection, *newConnection);

        const std::int16_t m = MaxUpToLimit(
            *oldConnection, u"Select Max(FamilyID) From PlantFamilies Where FamilyID <= " + Limit);
        Log(u"最大FamilyIDを取得：" + Decimal(m));
        const std::int16_t n =
            MaxUpToLimit(*oldConnection, u"Select Max(FormID) From PlantForms Where FormID <= " + Limit);
        Log(u"最大FormIDを取得：" + Decimal(n));

        ExecuteLogged(*newConnection, u"Update PlantFamilies Set FamilyID = " + Decimal(m) +
                                          u" + FamilyID - " + Limit + u" Where FamilyID > " + Limit);
        ExecuteLogged(*newConnection, u"Update PlantForms Set FormID = " + Decimal(n) + u" + FormID - " +
                                          Limit + u" Where FormID > " + Limit);
        ExecuteLogged(*newConnection, u"Update PlantInfoInBooks1 Set FamilyID = " + Decimal(m) +
                                          u" + FamilyID - " + Limit + u" Where FamilyID > " + Limit);
        ExecuteLogged(*newConnection, u"Update PlantInfoInBooks2 Set Form = " + Decimal(n) + u" + Form - " +
                                          Limit + u" Where Form > " + Limit);

        CloseConnection(oldConnection);
        CloseConnection(newConnection);
        RenameDatabaseFile(newGreen, green);
        Log(newGreen + u" を " + green + u" に変更しました。");
        return true;
    } catch (const automation::Error &error) {
        closeAll();
        LogError(error.Description());
    } catch (const std::exception &error) {
        closeAll();
        LogError(automation::FromUtf8(error.what()));
    }
    return false;
}

} // namespace renewkit

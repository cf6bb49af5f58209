#include <renewkit/Connection.h>
#include <renewkit/DatabaseFile.h>
#include <renewkit/Recordset.h>

#include "Installation.h"

#include <testsupport/AutomationTesting.h>

#include <automation/Text.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace renewkit;
using renewkit::test::Rows;
using testsupport::RaisedBy;
using Lines = std::vector<std::string>;

namespace {

constexpr std::int32_t DatabaseError = static_cast<std::int32_t>(0x80004005u);

class DatabaseLayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        sample::BuildDatabase(
            dir.Path("a.mdb"),
            "CREATE TABLE T (i INTEGER, r REAL, t TEXT, b BLOB, n);"
            "INSERT INTO T VALUES (-7, 2.5, 'ススキ', x'00FF10', NULL), (1, 0.0, '', x'', 3);"
            "CREATE TABLE U (id INTEGER PRIMARY KEY, name TEXT DEFAULT '未登録', n INTEGER DEFAULT 4, x);");
        Open(a, "a.mdb");
    }

    void Open(Connection &connection, const char *name)
    {
        connection.SetConnectionString(u"Provider=x;Data Source=" + dir.Text(name) +
                                       u";Persist Security Info=False");
        connection.Open();
    }

    test::TempDir dir;
    Connection a;
};

TEST_F(DatabaseLayerTest, ValuesAreCopiedByPositionWhateverTheirTypes)
{
    Recordset from;
    from.Open(u"Select * From T", a, Recordset::OpenForwardOnly, Recordset::LockReadOnly);
    a.Execute(u"CREATE TABLE Copy (c0, c1, c2, c3, c4)");
    Recordset to;
    to.Open(u"select  *  from  Copy", a, Recordset::OpenDynamic, Recordset::LockOptimistic);
    EXPECT_TRUE(to.IsEOF());
    ASSERT_EQ(from.FieldCount(), 5);
    int rows = 0;
    while (!from.IsEOF()) {
        to.AddNew();
        for (std::int32_t i = 0; i < from.FieldCount(); ++i)
            to.SetValue(i, from.Value(i));
        to.Update();
        from.MoveNext();
        ++rows;
    }
    EXPECT_EQ(rows, 2);
    from.Close();
    to.Close();
    a.Close();
    EXPECT_EQ(Rows(dir.Path("a.mdb"),
                   "SELECT typeof(c0), c0, typeof(c1), c1, c2, hex(c3), typeof(c3), quote(c4) FROM Copy"),
              (Lines{"integer|-7|real|2.5|ススキ|00FF10|blob|NULL", "integer|1|real|0.0|||blob|3"}));
}

TEST_F(DatabaseLayerTest, ColumnsNotSetKeepTheirDefaults)
{
    Recordset to;
    to.Open(u"Select * From U", a, Recordset::OpenDynamic, Recordset::LockOptimistic);
    for (int row = 0; row < 2; ++row) {
        to.AddNew();
        to.SetValue(3, u"x" + automation::FromUtf8(std::to_string(row)));
        if (row == 1)
            to.SetValue(1, u"");
        to.Update();
    }
    to.Close();
    a.Close();
    EXPECT_EQ(Rows(dir.Path("a.mdb"), "SELECT * FROM U"), (Lines{"1|未登録|4|x0", "2||4|x1"}));
}

TEST_F(DatabaseLayerTest, JetDeleteFormRunsAsDelete)
{
    a.Execute(u"Delete * From T", -1);
    a.Close();
    EXPECT_EQ(Rows(dir.Path("a.mdb"), "SELECT count(*) FROM T"), Lines{"0"});
}

TEST_F(DatabaseLayerTest, SixteenBitConversionOfAValue)
{
    struct Row
    {
        const char *expression;
        std::int32_t error;
        std::int16_t value;
    };
    const Row rows[] = {
        {"812", 0, 812},
        {"-32768", 0, -32768},
        {"32768", automation::errors::Overflow, 0},
        {"2.5", 0, 2},
        {"3.5", 0, 4},
        {"'17'", 0, 17},
        {"'十七'", automation::errors::TypeMismatch, 0},
        {"NULL", automation::errors::InvalidUseOfNull, 0},
        {"x'01'", automation::errors::TypeMismatch, 0},
    };
    for (const Row &row : rows) {
        Recordset rs;
        rs.Open(u"SELECT " + automation::FromUtf8(row.expression), a, 0, 1);
        if (row.error == 0)
            EXPECT_EQ(rs.Value(0).ToInt16(), row.value) << row.expression;
        else
            EXPECT_EQ(RaisedBy([&] { rs.Value(0).ToInt16(); }).Number(), row.error) << row.expression;
    }
}

TEST_F(DatabaseLayerTest, EngineErrorsAreDatabaseErrorsWithTheEnginesMessage)
{
    const automation::Error missing = RaisedBy([&] {
        Recordset rs;
        rs.Open(u"Select * From Missing", a, 0, 1);
    });
    EXPECT_EQ(missing.Number(), DatabaseError);
    EXPECT_EQ(automation::ToUtf8(missing.Description()), "データベースのエラー：no such table: Missing");
    EXPECT_EQ(RaisedBy([&] { a.Execute(u"Update T Set nothing = 1"); }).Number(), DatabaseError);
    Recordset readOnly;
    readOnly.Open(u"Select * From T", a, 0, 1);
    EXPECT_EQ(RaisedBy([&] { readOnly.AddNew(); }).Number(), DatabaseError);
    EXPECT_EQ(RaisedBy([&] { readOnly.Value(5); }).Number(), automation::errors::SubscriptOutOfRange);
    readOnly.MoveNext();
    readOnly.MoveNext();
    EXPECT_TRUE(readOnly.IsEOF());
    EXPECT_EQ(RaisedBy([&] { readOnly.Value(0); }).Number(), DatabaseError);
}

TEST_F(DatabaseLayerTest, OpeningNeverCreatesAFileAndRefusesWhatIsNoDatabase)
{
    Connection missing;
    EXPECT_EQ(RaisedBy([&] { Open(missing, "missing.mdb"); }).Number(), DatabaseError);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("missing.mdb")));
    EXPECT_EQ(missing.State(), Connection::StateClosed);
    test::WriteAll(dir.Path("text.mdb"), std::string(4096, 'x'));
    Connection text;
    EXPECT_EQ(RaisedBy([&] { Open(text, "text.mdb"); }).Number(), DatabaseError);
    EXPECT_EQ(a.State(), Connection::StateOpen);
}

TEST_F(DatabaseLayerTest, ClosingKeepsTheRowsOfAnOpenGroup)
{
    a.BeginTrans();
    a.Execute(u"INSERT INTO U (x) VALUES ('kept')");
    a.Close();
    EXPECT_EQ(Rows(dir.Path("a.mdb"), "SELECT x FROM U"), Lines{"kept"});
    EXPECT_FALSE(std::filesystem::exists(dir.Path("a.mdb-journal")));
}

TEST_F(DatabaseLayerTest, RenameNeverReplacesAFile)
{
    a.Close();
    test::WriteAll(dir.Path("b.mdb"), "b");
    EXPECT_EQ(RaisedBy([&] { RenameDatabaseFile(dir.Text("a.mdb"), dir.Text("b.mdb")); }).Number(),
              automation::errors::RunTime(58));
    EXPECT_EQ(test::ReadAll(dir.Path("b.mdb")), "b");
    EXPECT_EQ(RaisedBy([&] { RenameDatabaseFile(dir.Text("c.mdb"), dir.Text("d.mdb")); }).Number(),
              automation::errors::FileNotFound);
    RenameDatabaseFile(dir.Text("a.mdb"), dir.Text("c.mdb"));
    EXPECT_EQ(Rows(dir.Path("c.mdb"), "SELECT count(*) FROM T"), Lines{"2"});
}

TEST_F(DatabaseLayerTest, RenameTakesALeftJournalBackIntoTheFileFirst)
{
    a.Close();
    // A program that stopped inside a transaction leaves a hot journal.
    const pid_t child = ::fork();
    if (child == 0) {
        Connection writer;
        Open(writer, "a.mdb");
        writer.Execute(u"PRAGMA cache_size = 1");
        writer.BeginTrans();
        writer.Execute(u"WITH RECURSIVE s(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM s WHERE v < 5000) "
                       u"INSERT INTO T (t) SELECT hex(randomblob(100)) FROM s");
        ::_exit(0); // no commit, no close
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(dir.Path("a.mdb-journal")));
    RenameDatabaseFile(dir.Text("a.mdb"), dir.Text("c.mdb"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("a.mdb-journal")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("c.mdb-journal")));
    EXPECT_EQ(Rows(dir.Path("c.mdb"), "SELECT count(*) FROM T"), Lines{"2"})
        << "the unfinished rows are gone";
}

} // namespace

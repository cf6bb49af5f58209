/*
 * Checks the database layer on SQLite files: connections, recordsets, value conversion, connection
 * strings and the functions that compare, link and rename database files. The fixture gives each
 * test a directory of its own with a small database that is already open as `a`. Tests that look
 * at the file from outside close their connections first and then read the rows, bytes or
 * directory entries afresh. Expected failures are compared by error number, with DatabaseError
 * standing for those of the engine and the connection.
 */
#include <renewkit/Connection.h>
#include <renewkit/DatabaseFile.h>
#include <renewkit/Recordset.h>

#include "Installation.h"

#include <testsupport/AutomationTesting.h>

#include <automation/Text.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace renewkit;
using renewkit::test::Rows;
using testsupport::RaisedBy;
using Lines = std::vector<std::string>;

namespace {

// The cast keeps the bit pattern, so the error number is negative: -2147467259.
constexpr std::int32_t DatabaseError = static_cast<std::int32_t>(0x80004005u);

class DatabaseLayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // T covers integer, real, text, blob and NULL as well as empty text and an empty blob. U
        // has columns with defaults and an id that SQLite assigns.
        sample::BuildDatabase(
            dir.Path("a.mdb"),
            "CREATE TABLE T (i INTEGER, r REAL, t TEXT, b BLOB, n);"
            "INSERT INTO T VALUES (-7, 2.5, 'ススキ', x'00FF10', NULL), (1, 0.0, '', x'', 3);"
            "CREATE TABLE U (id INTEGER PRIMARY KEY, name TEXT DEFAULT '未登録', n INTEGER DEFAULT 4, x);");
        Open(a, "a.mdb");
    }

    // Takes the connection as an argument, so a test can open a second one or try a file that must
    // be refused.
    void Open(Connection &connection, const char *name)
    {
        connection.SetConnectionString(u"Provider=x;Data Source=" + dir.Text(name) +
                                       u";Persist Security Info=False");
        connection.Open();
    }

    // Declared before the connection, so the connection is destroyed first, while the directory
    // object still exists.
    test::TempDir dir;
    Connection a;
};

TEST_F(DatabaseLayerTest, ValuesAreCopiedByPositionWhateverTheirTypes)
{
    Recordset from;
    from.Open(u"Select * From T", a, Recordset::OpenForwardOnly, Recordset::LockReadOnly);
    // The columns have no declared type, so SQLite stores values without converting them, and
    // typeof below shows the type that SetValue really passed on.
    a.Execute(u"CREATE TABLE Copy (c0, c1, c2, c3, c4)");
    Recordset to;
    // Lower case and doubled spaces are deliberate: the recordset must accept new rows for this
    // spelling too.
    to.Open(u"select  *  from  Copy", a, Recordset::OpenDynamic, Recordset::LockOptimistic);
    EXPECT_TRUE(to.IsEOF());
    ASSERT_EQ(from.FieldCount(), 5);
    int rows = 0;
    while (!from.IsEOF()) {
        // A new row is started, filled by position and written by Update before the source moves
        // on. Value reads the current source row, so MoveNext has to come last.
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
    // quote writes a stored NULL as the word NULL, and typeof tells the empty blob of the second
    // row from a NULL or empty text.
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
        // Only the second row sets the name, and to empty text. That must be stored as empty,
        // while the first row, which leaves the column alone, gets the default.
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
    // SQLite's grammar has no "Delete * From", so Execute has to turn this into a statement that
    // SQLite accepts.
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
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 32768 is one above the 16-bit
    // maximum. Text converts only if it reads as a number, and a blob does not convert at all.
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
        // An error of 0 marks a row that must convert; for the others the value column is not
        // looked at.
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
    // T has five columns at positions 0 to 4, so 5 is the first position outside.
    EXPECT_EQ(RaisedBy([&] { readOnly.Value(5); }).Number(), automation::errors::SubscriptOutOfRange);
    // Two steps pass both rows of T. After that even position 0 fails, now with a database error,
    // because there is no current row.
    readOnly.MoveNext();
    readOnly.MoveNext();
    EXPECT_TRUE(readOnly.IsEOF());
    EXPECT_EQ(RaisedBy([&] { readOnly.Value(0); }).Number(), DatabaseError);
}

TEST_F(DatabaseLayerTest, OpeningNeverCreatesAFileAndRefusesWhatIsNoDatabase)
{
    Connection missing;
    EXPECT_EQ(RaisedBy([&] { Open(missing, "missing.mdb"); }).Number(), DatabaseError);
    // SQLite creates a missing file when opened with its default flags, so the error alone would
    // not show that nothing was left on disk.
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
    // The transaction is still open here. Close has to commit it, since SQLite by itself rolls
    // back what is uncommitted when a connection ends.
    a.Close();
    EXPECT_EQ(Rows(dir.Path("a.mdb"), "SELECT x FROM U"), Lines{"kept"});
    EXPECT_FALSE(std::filesystem::exists(dir.Path("a.mdb-journal")));
}

TEST_F(DatabaseLayerTest, ConnectionStringNamesTheFileItsQuotesSay)
{
    struct Row
    {
        const char *file;                ///< the file the string names, in the test's directory
        std::u16string connectionString; ///< "<dir>" stands for the directory
    };
    // Keys match in any case, and blanks around an unquoted value are dropped while quotes keep
    // them. Inside double quotes a doubled mark stands for one, so ""hi"" reads as "hi"; single
    // quotes leave double ones as they are.
    const Row rows[] = {
        {"a", u"Provider=x;Data Source=<dir>/a;b.mdb"}, // unquoted, the ";" ends the value
        {"a;b.mdb", u"Provider=x;Data Source=\"<dir>/a;b.mdb\";Persist Security Info=False"},
        {"say \"hi\".mdb", u"Data Source='<dir>/say \"hi\".mdb'"},
        {"say \"hi\".mdb", u"Data Source=\"<dir>/say \"\"hi\"\".mdb\";x=y"},
        {"a=b.mdb", u"Provider=x; data source = <dir>/a=b.mdb ;Persist=False"},
        {" spaced .mdb", u"DATA SOURCE=\"<dir>/ spaced .mdb\""},
    };
    for (const Row &row : rows) {
        // The file has to be there first, because opening never creates one.
        sample::BuildDatabase(dir.Path(row.file), "CREATE TABLE Mark (tag);");
        std::u16string text = row.connectionString;
        text.replace(text.find(u"<dir>"), 5, automation::FromUtf8(dir.Path().string()));
        Connection connection;
        connection.SetConnectionString(text);
        connection.Open();
        // Asks SQLite which file it has open, so the check covers the whole way from the string to
        // the file.
        EXPECT_EQ(std::string(sqlite3_db_filename(connection.Handle(), "main")), dir.Path(row.file).string())
            << automation::ToUtf8(text);
    }
}

TEST_F(DatabaseLayerTest, ConnectionStringThatCannotBeReadOpensNothing)
{
    // In order: a quote that is never closed, text after the closing quote, no data source at all,
    // and an empty one.
    const std::u16string texts[] = {u"Data Source=\"" + dir.Text("a.mdb"),
                                    u"Data Source=\"" + dir.Text("a.mdb") + u"\"x;",
                                    u"Provider=x;Persist=False", u"Data Source="};
    for (const std::u16string &text : texts) {
        Connection connection;
        connection.SetConnectionString(text);
        EXPECT_EQ(RaisedBy([&] { connection.Open(); }).Number(), DatabaseError) << automation::ToUtf8(text);
        EXPECT_EQ(connection.State(), Connection::StateClosed);
    }
}

TEST_F(DatabaseLayerTest, ConnectionForReadingNeverWritesItsFile)
{
    a.Close();
    const std::string before = test::ReadAll(dir.Path("a.mdb"));
    Connection reader;
    reader.SetMode(Connection::ModeRead);
    Open(reader, "a.mdb");
    EXPECT_EQ(RaisedBy([&] { reader.Execute(u"Delete * From T"); }).Number(), DatabaseError);
    reader.Close();
    EXPECT_EQ(test::ReadAll(dir.Path("a.mdb")), before);
}

TEST_F(DatabaseLayerTest, SecondNameIsTheSameFileAndNeverReplacesOne)
{
    a.Close();
    AddDatabaseName(dir.Text("a.mdb"), dir.Text("b.mdb"));
    EXPECT_TRUE(std::filesystem::equivalent(dir.Path("a.mdb"), dir.Path("b.mdb")));
    EXPECT_TRUE(IsSameDatabaseFile(dir.Text("a.mdb"), dir.Text("b.mdb")));
    test::WriteAll(dir.Path("c.mdb"), "c");
    // The target exists already, so the call must fail with run-time error 58 and leave the
    // target's content alone.
    EXPECT_EQ(RaisedBy([&] { AddDatabaseName(dir.Text("a.mdb"), dir.Text("c.mdb")); }).Number(),
              automation::errors::RunTime(58));
    EXPECT_EQ(test::ReadAll(dir.Path("c.mdb")), "c");
    EXPECT_FALSE(IsSameDatabaseFile(dir.Text("a.mdb"), dir.Text("c.mdb")));
}

TEST_F(DatabaseLayerTest, FilesWithTheSameBytesCountAsTheSameDatabase)
{
    a.Close();
    std::filesystem::copy_file(dir.Path("a.mdb"), dir.Path("copy.mdb"));
    EXPECT_TRUE(IsSameDatabaseFile(dir.Text("a.mdb"), dir.Text("copy.mdb")));
    std::string changed = test::ReadAll(dir.Path("copy.mdb"));
    // Flips the lowest bit of the last byte. The size stays the same, so only a comparison of the
    // contents can tell the files apart.
    changed.back() ^= 1;
    test::WriteAll(dir.Path("copy.mdb"), changed);
    EXPECT_FALSE(IsSameDatabaseFile(dir.Text("a.mdb"), dir.Text("copy.mdb"))) << "one bit differs";
    EXPECT_FALSE(IsSameDatabaseFile(dir.Text("a.mdb"), dir.Text("missing.mdb")));
}

TEST_F(DatabaseLayerTest, SchemasCompareByTheirDefinitions)
{
    a.Close();
    sample::BuildDatabase(
        dir.Path("same.mdb"),
        "CREATE TABLE U (id INTEGER PRIMARY KEY, name TEXT DEFAULT '未登録', n INTEGER DEFAULT 4, x);"
        "CREATE TABLE T (i INTEGER, r REAL, t TEXT, b BLOB, n);");
    // Lacks table U, whereas same.mdb has both tables in the other order and without rows.
    sample::BuildDatabase(dir.Path("other.mdb"), "CREATE TABLE T (i INTEGER, r REAL, t TEXT, b BLOB, n);");
    EXPECT_TRUE(HaveSameSchema(dir.Text("a.mdb"), dir.Text("same.mdb"))) << "rows and order do not count";
    EXPECT_FALSE(HaveSameSchema(dir.Text("a.mdb"), dir.Text("other.mdb")));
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
    // The refused rename above must have left a.mdb in place, or this one would find nothing to
    // rename.
    RenameDatabaseFile(dir.Text("a.mdb"), dir.Text("c.mdb"));
    EXPECT_EQ(Rows(dir.Path("c.mdb"), "SELECT count(*) FROM T"), Lines{"2"});
}

TEST_F(DatabaseLayerTest, RenameTakesALeftJournalBackIntoTheFileFirst)
{
    // Closed before the fork, because an SQLite connection must not be carried over into a child
    // process.
    a.Close();
    // A program that stopped inside a transaction leaves a hot journal.
    const pid_t child = ::fork();
    if (child == 0) {
        Connection writer;
        Open(writer, "a.mdb");
        // With a cache this small, about 1 MB of new rows (5000 of 200 characters) cannot stay in
        // memory. SQLite has to write pages into the file before any commit, and then the journal
        // is needed to restore it.
        writer.Execute(u"PRAGMA cache_size = 1");
        writer.BeginTrans();
        writer.Execute(u"WITH RECURSIVE s(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM s WHERE v < 5000) "
                       u"INSERT INTO T (t) SELECT hex(randomblob(100)) FROM s");
        ::_exit(0); // no commit, no close
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Stops here if the child left no journal, since the rest would then prove nothing.
    ASSERT_TRUE(std::filesystem::exists(dir.Path("a.mdb-journal")));
    // SQLite finds a journal by the database's name. Renamed without a rollback first, c.mdb would
    // keep half-written pages, and the journal would stay behind under the old name.
    RenameDatabaseFile(dir.Text("a.mdb"), dir.Text("c.mdb"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("a.mdb-journal")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("c.mdb-journal")));
    EXPECT_EQ(Rows(dir.Path("c.mdb"), "SELECT count(*) FROM T"), Lines{"2"})
        << "the unfinished rows are gone";
}

} // namespace

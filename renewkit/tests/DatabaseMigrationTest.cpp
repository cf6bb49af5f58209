/*
 * Checks the step that turns an installed Green.mdb and a delivered newGreen.mdb into an updated
 * Green.mdb, with the old database kept as oldGreen.mdb. The fixture builds a sample installation,
 * optionally changed by extra SQL or by overwritten files, runs the migration and then compares
 * the log, the directory listing and the rows. Failure tests require that the user's database is
 * back under its name and that the delivered one is byte for byte unchanged. Further tests put
 * leftovers of an earlier run in place and check what ExamineEarlierRun makes of them. The last
 * ones cover paths whose characters have a meaning in a connection string.
 */
#include <renewkit/DBFuncs.h>
#include <renewkit/DatabaseMigration.h>
#include <renewkit/ZtLogger.h>

#include "ExpectedLog.h"
#include "Installation.h"

#include <automation/Text.h>

#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>

using namespace renewkit;
using renewkit::test::Rows;
using Lines = std::vector<std::string>;

namespace {

// The user's rows as they stand in the sample's old database, columns joined by "|". Finding them
// unchanged is the proof in many tests that no user data was lost.
const Lines OldUserPlants1 = {
    "9001|ヤマハギ（自家採取）|2|812|3|0.62|150.0|0.95",
    "9002|コマツナギ（地域産）|2|5|3|0.55|260.0|0.9",
    "9003|ススキ（現地採取）|3|2|1|0.3|1200.0|0.8",
};

class DatabaseMigrationTest : public testing::Test
{
protected:
    /// Builds the sample with `oldExtra` and `newExtra` run after the sample's
    /// own SQL of the old and the new database, then migrates.
    bool Migrate(const std::string &oldExtra = {}, const std::string &newExtra = {})
    {
        sample::Sources sources = sample::SampleSources();
        // The extra SQL runs last, so it can drop a table of the sample and create it again in
        // another form.
        sources.greenSql += oldExtra;
        sources.newGreenSql += newExtra;
        return Migrate(sources);
    }

    bool Migrate(const sample::Sources &sources)
    {
        installation.Build(sources);
        return MigrateAsBuilt();
    }

    // Kept apart from Build, so a test can overwrite or add files between building the
    // installation and migrating it.
    bool MigrateAsBuilt()
    {
        // Read before the migration starts, because ExpectAsBeforeTheStep later compares
        // newGreen.mdb with these bytes.
        delivered = test::ReadAll(installation.Path("newGreen.mdb"));
        ZtLogger logger;
        logger.StartLogging(automation::FromUtf8(installation.Path("Update.txt").string()), true);
        return DatabaseMigration(logger, automation::FromUtf8(dir)).UpdateDatabase();
    }

    Lines Log() const { return installation.LogLines(); }
    /// The log from the line after `line` on.
    Lines LogAfter(const std::string &line) const
    {
        const Lines all = Log();
        // Looks for the first such line. If it was never logged, the result is one line saying so,
        // and the caller's comparison fails with a readable reason rather than an empty list.
        const auto at = std::find(all.begin(), all.end(), line);
        return at == all.end() ? Lines{"<" + line + " not logged>"} : Lines(at + 1, all.end());
    }
    Lines Green(const std::string &sql) const { return Rows(installation.Path("Green.mdb"), sql); }
    /// The installation is as it was before the step: the old database is
    /// Green.mdb alone, the delivered one as it was built, nothing beside them.
    void ExpectAsBeforeTheStep() const
    {
        // The exact list also rules out journals, working copies and an oldGreen.mdb left in the
        // directory.
        EXPECT_EQ(installation.Files(),
                  (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "newGreen.mdb"}));
        EXPECT_EQ(Green("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
        // EXPECT_TRUE on the comparison keeps a failure from printing two whole database files.
        EXPECT_TRUE(test::ReadAll(installation.Path("newGreen.mdb")) == delivered)
            << "the delivered database is byte for byte as it was built";
    }
    Lines NewGreen(const std::string &sql) const { return Rows(installation.Path("newGreen.mdb"), sql); }
    Lines OldGreen(const std::string &sql) const { return Rows(installation.Path("oldGreen.mdb"), sql); }

    // Must stay above `dir`: members are initialised in the order of declaration, and `dir` is
    // read from the installation.
    test::Installation installation;
    std::string dir = installation.DirText();
    std::string delivered; ///< newGreen.mdb before the migration
};

TEST_F(DatabaseMigrationTest, LogsEveryStepAndSwapsTheFiles)
{
    ASSERT_TRUE(Migrate());
    EXPECT_EQ(Log(), test::SampleMigrationLines(dir));
    EXPECT_EQ(installation.Files(),
              (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "oldGreen.mdb"}))
        << "no journal is left beside a database";
    EXPECT_EQ(Green("SELECT count(*) FROM sqlite_master WHERE name = 'PlantInfoInBooks1'"), Lines{"1"})
        << "Green.mdb is the new database";
    EXPECT_EQ(OldGreen("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1)
        << "oldGreen.mdb is the old database, unchanged";
}

TEST_F(DatabaseMigrationTest, UserPlants2GetsTwoEmptyColumnsAfterItsFifthAndKeepsTheDeliveredRows)
{
    ASSERT_TRUE(Migrate());
    // The ten old columns become twelve: the first five keep their places, two empty texts follow,
    // and old columns six to ten move to eight to twelve. Row 5001 is a delivered one, which this
    // table keeps, so its sixth and seventh columns are filled.
    EXPECT_EQ(Green("SELECT * FROM PlantInfoByUser2 ORDER BY rowid"),
              (Lines{
                  "5001|3|NULL|NULL|300.0|春・秋|全国|1.0|0.7|2000.0|0.95|標準値",
                  "9001|1|10.0|20.0|NULL|||1.0|0.62|150.0|0.95|法面上部に使用",
                  "9002|1|NULL|30.0|NULL|||1.0|0.55|260.0|0.9|NULL",
                  "9003|2|NULL|NULL|400.0|||1.2|0.3|1200.0|0.8|在来種",
              }));
}

TEST_F(DatabaseMigrationTest, ColumnsShiftByPositionWhateverTheirNames)
{
    // Old a0 … a9 and new twelve columns of other names and types.
    const std::string oldTable =
        "DROP TABLE PlantInfoByUser2;"
        "CREATE TABLE PlantInfoByUser2 (a0,a1,a2,a3,a4,a5,a6,a7,a8,a9);"
        "INSERT INTO PlantInfoByUser2 VALUES (0, 1.5, 'two', x'0303', NULL, 5, 6, 7, 8, 9);";
    const std::string newTable = "DROP TABLE PlantInfoByUser2;"
                                 "CREATE TABLE PlantInfoByUser2 (b0,b1,b2,b3,b4,b5,b6,b7,b8,b9,b10,b11);";
    ASSERT_TRUE(Migrate(oldTable, newTable));
    // Old a0 to a4 arrive in b0 to b4 with their types, including the blob and the NULL. b5 and b6
    // are new, and a5 to a9, holding 5 to 9, arrive in b7 to b11. quote shows that the new columns
    // hold empty text and not NULL.
    EXPECT_EQ(
        Green("SELECT typeof(b0), typeof(b1), typeof(b2), hex(b3), typeof(b4), quote(b5), quote(b6), b7, b8, "
              "b9, b10, b11 FROM PlantInfoByUser2"),
        Lines{"integer|real|text|0303|null|''|''|5|6|7|8|9"});
}

TEST_F(DatabaseMigrationTest, ReplacedTablesHoldExactlyTheOldRows)
{
    ASSERT_TRUE(Migrate());
    // Unlike PlantInfoByUser2, these tables lose their delivered rows, so the result is the old
    // rows and nothing else.
    EXPECT_EQ(Green("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
    EXPECT_EQ(Green("SELECT * FROM MaterialReference ORDER BY MaterialID"),
              (Lines{"1|植生基材（自社配合）|L/m2|3.0", "2|侵食防止剤|kg/m2|NULL"}));
    EXPECT_EQ(Green("SELECT count(*) FROM MaterialReferenceName"), Lines{"0"})
        << "the old table is empty, so the new one ends empty";
}

TEST_F(DatabaseMigrationTest, NewIdentifiersAboveTheLimitFollowTheOldMaximum)
{
    ASSERT_TRUE(Migrate());
    // The new families above the limit are renumbered from the old maximum on: after 812 come 813
    // and 814, while 1 and 2 stay.
    EXPECT_EQ(Green("SELECT FamilyID FROM PlantFamilies ORDER BY FamilyID"), (Lines{"1", "2", "813", "814"}));
    // Plants refer to families by number, so the references must change together with the family
    // table; otherwise plants 201 and 202 would point to families that no longer exist. The forms
    // below follow the same rule and go on with 18.
    EXPECT_EQ(Green("SELECT PlantID, FamilyID FROM PlantInfoInBooks1 ORDER BY PlantID"),
              (Lines{"101|1", "102|2", "201|813", "202|814"}));
    EXPECT_EQ(Green("SELECT FormID FROM PlantForms ORDER BY FormID"), (Lines{"1", "2", "3", "18"}));
    EXPECT_EQ(Green("SELECT PlantID, Form FROM PlantInfoInBooks2 ORDER BY PlantID"),
              (Lines{"101|1", "201|18"}));
}

TEST_F(DatabaseMigrationTest, NoFamilyUpToTheLimitFailsAfterTheFourCopiesAndChangesNothing)
{
    // With these rows gone, Max finds no row and gives NULL, so there is no number to continue
    // from.
    EXPECT_FALSE(Migrate("DELETE FROM PlantFamilies WHERE FamilyID <= 1000;"));
    const Lines after = LogAfter("old: Select Max(FamilyID) From PlantFamilies Where FamilyID <= 1000");
    ASSERT_EQ(after.size(), 2u);
    // rfind with position 0 tests only the start of the line, so the wording of the reason is left
    // open.
    EXPECT_EQ(after[0].rfind("[Error] ", 0), 0u) << "the reason follows: " << after[0];
    EXPECT_EQ(after[1], dir + "/oldGreen.mdb を " + dir + "/Green.mdb に戻しました。");
    ExpectAsBeforeTheStep();
}

TEST_F(DatabaseMigrationTest, MissingGreenMdbIsOneErrorLineAndNoFileIsRenamed)
{
    sample::Sources sources = sample::SampleSources();
    // Without SQL for it, the installation is built with no Green.mdb.
    sources.greenSql.clear();
    EXPECT_FALSE(Migrate(sources));
    EXPECT_EQ(Log(), Lines{"[Error] " + dir + "/Green.mdbファイルが存在しません。"});
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Update.txt", "newGreen.mdb"}));
}

TEST_F(DatabaseMigrationTest, MissingOldTableFailsAndChangesNothing)
{
    EXPECT_FALSE(Migrate("DROP TABLE MaterialReference;"));
    // PlantInfoByUser2 has already been copied when the missing table is met, so the failure comes
    // with work half done.
    EXPECT_EQ(LogAfter("PlantInfoByUser2のデータコピーをしました。"),
              (Lines{"[Error] データベースのエラー：no such table: MaterialReference",
                     dir + "/oldGreen.mdb を " + dir + "/Green.mdb に戻しました。"}));
    // Three rows mean this is the old database. The migrated table would have four, because it
    // keeps the delivered row 5001.
    EXPECT_EQ(Green("SELECT count(*) FROM PlantInfoByUser2"), Lines{"3"});
    ExpectAsBeforeTheStep();
}

TEST_F(DatabaseMigrationTest, RowRefusedPartWayFailsAndChangesNothing)
{
    // The new table refuses the second old row.
    const std::string refusing =
        "DROP TABLE PlantInfoByUser1;"
        "CREATE TABLE PlantInfoByUser1 (PlantID INTEGER PRIMARY KEY CHECK (PlantID <> 9002),"
        " PlantName TEXT, PlantClass, FamilyID, FormID, GerminationRate, GrainsPerGram, Purity);"
        "INSERT INTO PlantInfoByUser1 (PlantID, PlantName) VALUES (1, '試験用');";
    // Row 9001 passes the CHECK and 9002 does not, so the copy stops after the delivered row was
    // removed and one old row was written.
    EXPECT_FALSE(Migrate({}, refusing));
    const Lines after = LogAfter("new: Select * From PlantInfoByUser1");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0].find("CHECK constraint failed"), std::string::npos) << after[0];
    // Row 1 is back and 9001 is absent, so neither the removal nor the first insert has reached
    // the delivered file.
    EXPECT_EQ(NewGreen("SELECT PlantID FROM PlantInfoByUser1"), Lines{"1"}) << "the delivered row only";
    ExpectAsBeforeTheStep();
}

struct ShortTableCase
{
    const char *name;
    const char *newTable; ///< SQL that gives the delivered database a table with too few columns
    const char *copied;   ///< the log line after which the copy fails
    // The error text after the common prefix; it gives the column counts of the old and the new
    // table.
    const char *reason;
};

// Takes the parameter through WithParamInterface, because the test also needs the migration
// fixture as its base class.
class ShortDeliveredTableTest : public DatabaseMigrationTest,
                                public testing::WithParamInterface<ShortTableCase>
{
};

TEST_P(ShortDeliveredTableTest, FailsNamingTheTableAndKeepsEveryOldValue)
{
    EXPECT_FALSE(Migrate({}, GetParam().newTable));
    EXPECT_EQ(LogAfter(GetParam().copied),
              (Lines{std::string("[Error] データベースのエラー：") + GetParam().reason,
                     dir + "/oldGreen.mdb を " + dir + "/Green.mdb に戻しました。"}));
    // Remarks is the last old column and the first to be lost in a table that is too short, so it
    // is checked by itself.
    EXPECT_EQ(Green("SELECT PlantID, Remarks FROM PlantInfoByUser2 ORDER BY PlantID"),
              (Lines{"9001|法面上部に使用", "9002|NULL", "9003|在来種"}));
    ExpectAsBeforeTheStep();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ShortDeliveredTableTest,
    testing::Values(
        // Eleven columns instead of twelve: the old remark would have no place.
        ShortTableCase{"userPlants2",
                       "DROP TABLE PlantInfoByUser2; CREATE TABLE PlantInfoByUser2 (PlantID, BookID, TreeA, "
                       "ShrubA, GrassA, Season, Region, B, E, F, G);",
                       "new: Select * From PlantInfoByUser2",
                       "PlantInfoByUser2の列を新DBに移せません（旧DB 10 列、新DB 11 列）。"},
        ShortTableCase{"userPlants1",
                       "DROP TABLE PlantInfoByUser1; CREATE TABLE PlantInfoByUser1 (PlantID, PlantName);",
                       "new: Select * From PlantInfoByUser1",
                       "PlantInfoByUser1の列を新DBに移せません（旧DB 8 列、新DB 2 列）。"}),
    [](const testing::TestParamInfo<ShortTableCase> &info) { return std::string(info.param.name); });

TEST_F(DatabaseMigrationTest, GreenMdbThatIsNoDatabaseFailsToOpenAndStaysAsItWas)
{
    installation.Build(sample::SampleSources());
    // Replaces the database just built with plain text, so the file exists but cannot be opened as
    // a database.
    test::WriteAll(installation.Path("Green.mdb"), "Standard Jet DB, not this one");
    EXPECT_FALSE(MigrateAsBuilt());
    // The file has already been renamed when opening it fails, so the last line must show that it
    // got its name back.
    EXPECT_EQ(Log(), (Lines{dir + "/Green.mdb を確認しました。",
                            dir + "/Green.mdb を " + dir + "/oldGreen.mdb に変更しました。",
                            "旧DBのオープンに失敗しました。",
                            dir + "/oldGreen.mdb を " + dir + "/Green.mdb に戻しました。"}));
    EXPECT_EQ(test::ReadAll(installation.Path("Green.mdb")), "Standard Jet DB, not this one");
    EXPECT_EQ(test::ReadAll(installation.Path("newGreen.mdb")), delivered);
    EXPECT_EQ(installation.Files(),
              (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "newGreen.mdb"}));
}

TEST_F(DatabaseMigrationTest, MissingNewDatabaseFailsBeforeAnythingIsRenamed)
{
    sample::Sources sources = sample::SampleSources();
    sources.newGreenSql.clear();
    EXPECT_FALSE(Migrate(sources));
    // Green.mdb is confirmed first and newGreen.mdb is missed next. No line about a rename may
    // appear.
    EXPECT_EQ(Log(), (Lines{dir + "/Green.mdb を確認しました。",
                            "[Error] " + dir + "/newGreen.mdbファイルが存在しません。"}));
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt"}));
    EXPECT_EQ(Green("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
}

TEST_F(DatabaseMigrationTest, NewDatabaseThatIsNoDatabaseFailsBeforeAnythingIsRenamed)
{
    installation.Build(sample::SampleSources());
    test::WriteAll(installation.Path("newGreen.mdb"), std::string(4096, 'x'));
    EXPECT_FALSE(MigrateAsBuilt());
    const Lines log = Log();
    // The three lines are read by index below, so the test has to stop here if there are fewer.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], dir + "/Green.mdb を確認しました。");
    EXPECT_EQ(log[1], "新DBのオープンに失敗しました。");
    EXPECT_EQ(log[2], "[Error] データベースのエラー：file is not a database (" + dir + "/newGreen.mdb)");
    EXPECT_EQ(installation.Files(),
              (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "newGreen.mdb"}));
    EXPECT_EQ(Green("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
}

TEST_F(DatabaseMigrationTest, ExistingOldGreenIsNeverReplaced)
{
    installation.Build(sample::SampleSources());
    // Stands for a file that was there already under the name the old database is to get. The step
    // has to fail, not overwrite it.
    test::WriteAll(installation.Path("oldGreen.mdb"), "kept");
    EXPECT_FALSE(MigrateAsBuilt());
    EXPECT_EQ(test::ReadAll(installation.Path("oldGreen.mdb")), "kept");
    EXPECT_EQ(Rows(installation.Path("Green.mdb"), "SELECT count(*) FROM PlantInfoByUser1"), Lines{"3"});
    EXPECT_EQ(Log().back().rfind("[Error] ", 0), 0u);
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt",
                                           "newGreen.mdb", "oldGreen.mdb"}))
        << "no working copy is left";
}

TEST_F(DatabaseMigrationTest, EmptyJournalBesideTheOldDatabaseIsNoReasonToStop)
{
    installation.Build(sample::SampleSources());
    // SQLite has nothing to roll back from an empty journal, so the migration must go through, log
    // the usual lines and leave no journal in the directory.
    test::WriteAll(installation.Path("Green.mdb-journal"), "");
    ASSERT_TRUE(MigrateAsBuilt());
    EXPECT_EQ(Log(), test::SampleMigrationLines(dir));
    EXPECT_EQ(installation.Files(),
              (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "oldGreen.mdb"}));
}

TEST_F(DatabaseMigrationTest, WriterStillAtWorkOnTheOldDatabaseStopsTheStepNamingItsJournal)
{
    installation.Build(sample::SampleSources());
    sqlite3 *writer = nullptr;
    // A second connection of the test's own. Its open transaction has deleted a row, so a journal
    // lies beside Green.mdb for as long as the migration runs.
    ASSERT_EQ(sqlite3_open(installation.Path("Green.mdb").c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN; DELETE FROM PlantInfoByUser1 WHERE PlantID = 9001;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(MigrateAsBuilt());
    // Has to come before the final check: the rollback restores row 9001 and removes the journal,
    // which would otherwise appear in the file list.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    EXPECT_EQ(
        LogAfter(dir + "/Green.mdb を確認しました。"),
        Lines{"[Error] データベースのエラー：作業ファイルが残っています: " + dir + "/Green.mdb-journal"});
    ExpectAsBeforeTheStep();
}

/// What a run stopped at some point (or something else) left, and what the
/// next run makes of it.
struct LeftoverCase
{
    const char *name;
    bool migrateFirst; ///< a whole migration first, then `leave`
    // Changes the files into the state that the next run is to find.
    std::function<void(const test::Installation &)> leave;
    DatabaseMigration::EarlierRun finding;
    // A function, because the lines contain the directory, which is known only once the test runs.
    std::function<Lines(const std::string &dir)> log;
    // In byte order, as Files lists them: a leading dot first, then capitals, then small letters.
    Lines files;
};

class EarlierRunTest : public DatabaseMigrationTest, public testing::WithParamInterface<LeftoverCase>
{
};

TEST_P(EarlierRunTest, IsFinishedOrUndoneAndReportedTruthfully)
{
    installation.Build(sample::SampleSources());
    if (GetParam().migrateFirst) {
        ASSERT_TRUE(MigrateAsBuilt());
    }
    // Log reads this file below, and where no migration has run there may not be one yet.
    if (!installation.Has("Update.txt"))
        test::WriteAll(installation.Path("Update.txt"), "");
    // Lines logged by the first migration are counted here and skipped below, so only the lines of
    // the examination are compared.
    const std::size_t before = Log().size();
    GetParam().leave(installation);
    ZtLogger logger;
    logger.StartLogging(automation::FromUtf8(installation.Path("Update.txt").string()), true);
    // A new object with a new logger knows nothing of the first run, so its finding has to come
    // from the files in the directory.
    EXPECT_EQ(DatabaseMigration(logger, automation::FromUtf8(dir)).ExamineEarlierRun(), GetParam().finding);
    const Lines all = Log();
    EXPECT_EQ(Lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), GetParam().log(dir));
    EXPECT_EQ(installation.Files(), GetParam().files);
    // Whatever it found, Green.mdb is a database with the user's rows.
    EXPECT_EQ(Green("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
}

namespace fs = std::filesystem;
using Finding = DatabaseMigration::EarlierRun;

// The two good end states differ in one file: newGreen.mdb is waiting before the update, and
// oldGreen.mdb has been kept after it.
const Lines Installed = {"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "newGreen.mdb"};
const Lines Updated = {"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "oldGreen.mdb"};

// The single log line expected wherever oldGreen.mdb turns out to be the user's own database and
// gets its old name back.
Lines TookBack(const std::string &dir)
{
    return {dir + "/oldGreen.mdb を " + dir + "/Green.mdb に戻しました。"};
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, EarlierRunTest,
    testing::Values(
        LeftoverCase{"nothing", false, [](const test::Installation &) {}, Finding::NotApplied,
                     [](const std::string &) { return Lines{}; }, Installed},
        LeftoverCase{"done", true, [](const test::Installation &) {}, Finding::Applied,
                     [](const std::string &) { return Lines{}; }, Updated},
        LeftoverCase{"stoppedBeforeTheDeliveredFileWent", true,
                     [](const test::Installation &at) {
                         // Puts the delivered database beside a finished migration. The update
                         // still counts as applied, and only this file is removed.
                         sample::BuildDatabase(at.Path("newGreen.mdb"), sample::SampleSources().newGreenSql);
                     },
                     Finding::Applied,
                     [](const std::string &dir) { return Lines{dir + "/newGreen.mdb を削除しました。"}; },
                     Updated},
        LeftoverCase{"secondName", false,
                     [](const test::Installation &at) {
                         // Both names lead to one and the same file, so giving up oldGreen.mdb
                         // loses no data.
                         fs::create_hard_link(at.Path("Green.mdb"), at.Path("oldGreen.mdb"));
                     },
                     Finding::NotApplied, TookBack, Installed},
        LeftoverCase{"copy", false,
                     [](const test::Installation &at) {
                         // Here the two are separate files with the same bytes, which count as the
                         // same database.
                         fs::copy_file(at.Path("Green.mdb"), at.Path("oldGreen.mdb"));
                     },
                     Finding::NotApplied, TookBack, Installed},
        LeftoverCase{
            "greenMissing", false,
            [](const test::Installation &at) { fs::rename(at.Path("Green.mdb"), at.Path("oldGreen.mdb")); },
            Finding::NotApplied, TookBack, Installed},
        LeftoverCase{
            "otherOldDatabase",
            false,
            [](const test::Installation &at) {
                // A database with other content under the old name is not the user's Green.mdb.
                // The examination reports a failure and leaves every file where it is.
                sample::BuildDatabase(at.Path("oldGreen.mdb"), "CREATE TABLE Other (x);");
            },
            Finding::Failed,
            [](const std::string &dir) {
                return Lines{"[Error] " + dir + "/oldGreen.mdbファイルが既に存在します。"};
            },
            {"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "newGreen.mdb", "oldGreen.mdb"}},
        LeftoverCase{"staleWorkingCopies",
                     false,
                     [](const test::Installation &at) {
                         // The working copy and its journal carry six characters after
                         // ".Green.mdb." and are deleted. The third name ends in "mine", only four
                         // characters, and must stay.
                         test::WriteAll(at.Path(".Green.mdb.a1B2c3"), "half a database");
                         test::WriteAll(at.Path(".Green.mdb.a1B2c3-journal"), "its journal");
                         test::WriteAll(at.Path(".Green.mdb.mine"), "not a name the step makes");
                     },
                     Finding::NotApplied,
                     [](const std::string &dir) {
                         return Lines{dir + "/.Green.mdb.a1B2c3 を削除しました。",
                                      dir + "/.Green.mdb.a1B2c3-journal を削除しました。"};
                     },
                     {".Green.mdb.mine", "CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt",
                      "newGreen.mdb"}}),
    [](const testing::TestParamInfo<LeftoverCase> &info) { return std::string(info.param.name); });

TEST(OpenDatabaseTest, QuotesAPathOnlyWhereThePairWouldOtherwiseEndEarly)
{
    struct Row
    {
        std::u16string path;
        std::u16string dataSource; ///< as it stands in the connection string
    };
    // An equals sign inside a value needs no quotes; a semicolon, either kind of quote mark or a
    // leading blank does. Double quotes inside the path are doubled, while a single quote stays as
    // it is.
    const Row rows[] = {
        {u"/opt/緑化/Green.mdb", u"/opt/緑化/Green.mdb"},
        {u"/opt/a=b/Green.mdb", u"/opt/a=b/Green.mdb"},
        {u"/opt/wrong;x/Green.mdb", u"\"/opt/wrong;x/Green.mdb\""},
        {u"/opt/say \"hi\"/Green.mdb", u"\"/opt/say \"\"hi\"\"/Green.mdb\""},
        {u"/opt/it's/Green.mdb", u"\"/opt/it's/Green.mdb\""},
        {u" /opt/Green.mdb", u"\" /opt/Green.mdb\""},
    };
    for (const Row &row : rows) {
        std::shared_ptr<Connection> connection;
        EXPECT_FALSE(OpenDatabase(connection, row.path, Connection::UseClient)) << "no such file";
        // The open fails, yet the connection object must be handed out all the same, because its
        // string is what the test reads next.
        ASSERT_TRUE(connection);
        EXPECT_EQ(automation::ToUtf8(connection->ConnectionString()),
                  automation::ToUtf8(u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + row.dataSource +
                                     u";Persist Security Info=False;Jet OLEDB:Database Password="));
    }
}

/// A path for each character that has a meaning in a connection string.
class UnusualDirectoryTest : public testing::TestWithParam<const char *>
{
};

TEST_P(UnusualDirectoryTest, MigratesTheInstallationInIt)
{
    // Builds an installation of its own in a directory with the given name, since the other
    // fixture's directory cannot be chosen.
    test::Installation installation(GetParam());
    installation.Build(sample::SampleSources());
    ZtLogger logger;
    logger.StartLogging(automation::FromUtf8(installation.Path("Update.txt").string()), true);
    EXPECT_TRUE(DatabaseMigration(logger, automation::FromUtf8(installation.DirText())).UpdateDatabase());
    EXPECT_EQ(installation.LogLines(), test::SampleMigrationLines(installation.DirText()));
    EXPECT_EQ(Rows(installation.Path("Green.mdb"), "SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"),
              OldUserPlants1);
}

// A semicolon would end the value early, and the second path would even add a second data source.
// No name function is given, so the cases are numbered; such paths could not serve as test names.
INSTANTIATE_TEST_SUITE_P(Paths, UnusualDirectoryTest,
                         testing::Values("wrong;x/inst", "a=b;Data Source=c", "say \"hi\"", "it's",
                                         " spaced ", "緑化 設計"));

} // namespace

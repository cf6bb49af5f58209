#include <renewkit/DatabaseMigration.h>
#include <renewkit/ZtLogger.h>

#include "ExpectedLog.h"
#include "Installation.h"

#include <automation/Text.h>

#include <gtest/gtest.h>

using namespace renewkit;
using renewkit::test::Rows;
using Lines = std::vector<std::string>;

namespace {

class DatabaseMigrationTest : public testing::Test
{
protected:
    /// Builds the sample with `oldExtra` and `newExtra` run after the sample's
    /// own SQL of the old and the new database, then migrates.
    bool Migrate(const std::string &oldExtra = {}, const std::string &newExtra = {})
    {
        sample::Sources sources = sample::SampleSources();
        sources.greenSql += oldExtra;
        sources.newGreenSql += newExtra;
        return Migrate(sources);
    }

    bool Migrate(const sample::Sources &sources)
    {
        installation.Build(sources);
        return MigrateAsBuilt();
    }

    bool MigrateAsBuilt()
    {
        ZtLogger logger;
        logger.StartLogging(automation::FromUtf8(installation.Path("Update.txt").string()), true);
        return DatabaseMigration(logger, automation::FromUtf8(dir)).UpdateDatabase();
    }

    Lines Log() const { return installation.LogLines(); }
    /// The log from the line after `line` on.
    Lines LogAfter(const std::string &line) const
    {
        const Lines all = Log();
        const auto at = std::find(all.begin(), all.end(), line);
        return at == all.end() ? Lines{"<" + line + " not logged>"} : Lines(at + 1, all.end());
    }
    Lines Green(const std::string &sql) const { return Rows(installation.Path("Green.mdb"), sql); }
    Lines NewGreen(const std::string &sql) const { return Rows(installation.Path("newGreen.mdb"), sql); }
    Lines OldGreen(const std::string &sql) const { return Rows(installation.Path("oldGreen.mdb"), sql); }

    test::Installation installation;
    std::string dir = installation.DirText();
};

const Lines OldUserPlants1 = {
    "9001|ヤマハギ（自家採取）|2|812|3|0.62|150.0|0.95",
    "9002|コマツナギ（地域産）|2|5|3|0.55|260.0|0.9",
    "9003|ススキ（現地採取）|3|2|1|0.3|1200.0|0.8",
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
    EXPECT_EQ(
        Green("SELECT typeof(b0), typeof(b1), typeof(b2), hex(b3), typeof(b4), quote(b5), quote(b6), b7, b8, "
              "b9, b10, b11 FROM PlantInfoByUser2"),
        Lines{"integer|real|text|0303|null|''|''|5|6|7|8|9"});
}

TEST_F(DatabaseMigrationTest, ReplacedTablesHoldExactlyTheOldRows)
{
    ASSERT_TRUE(Migrate());
    EXPECT_EQ(Green("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
    EXPECT_EQ(Green("SELECT * FROM MaterialReference ORDER BY MaterialID"),
              (Lines{"1|植生基材（自社配合）|L/m2|3.0", "2|侵食防止剤|kg/m2|NULL"}));
    EXPECT_EQ(Green("SELECT count(*) FROM MaterialReferenceName"), Lines{"0"})
        << "the old table is empty, so the new one ends empty";
}

TEST_F(DatabaseMigrationTest, NewIdentifiersAboveTheLimitFollowTheOldMaximum)
{
    ASSERT_TRUE(Migrate());
    EXPECT_EQ(Green("SELECT FamilyID FROM PlantFamilies ORDER BY FamilyID"), (Lines{"1", "2", "813", "814"}));
    EXPECT_EQ(Green("SELECT PlantID, FamilyID FROM PlantInfoInBooks1 ORDER BY PlantID"),
              (Lines{"101|1", "102|2", "201|813", "202|814"}));
    EXPECT_EQ(Green("SELECT FormID FROM PlantForms ORDER BY FormID"), (Lines{"1", "2", "3", "18"}));
    EXPECT_EQ(Green("SELECT PlantID, Form FROM PlantInfoInBooks2 ORDER BY PlantID"),
              (Lines{"101|1", "201|18"}));
}

TEST_F(DatabaseMigrationTest, NoFamilyUpToTheLimitFailsAfterTheFourCopiesWhichStay)
{
    EXPECT_FALSE(Migrate("DELETE FROM PlantFamilies WHERE FamilyID <= 1000;"));
    const Lines after = LogAfter("old: Select Max(FamilyID) From PlantFamilies Where FamilyID <= 1000");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].rfind("[Error] ", 0), 0u) << "the reason follows: " << after[0];
    EXPECT_EQ(installation.Files(),
              (Lines{"CombiData.dat", "CombiData0.dat", "Update.txt", "newGreen.mdb", "oldGreen.mdb"}));
    EXPECT_EQ(NewGreen("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
    EXPECT_EQ(NewGreen("SELECT count(*) FROM PlantInfoByUser2"), Lines{"4"});
    EXPECT_EQ(NewGreen("SELECT count(*) FROM MaterialReference"), Lines{"2"});
    EXPECT_EQ(NewGreen("SELECT FamilyID FROM PlantFamilies ORDER BY FamilyID"),
              (Lines{"1", "2", "1001", "1002"}));
    EXPECT_EQ(OldGreen("SELECT count(*) FROM PlantInfoByUser1"), Lines{"3"});
}

TEST_F(DatabaseMigrationTest, MissingGreenMdbIsOneErrorLineAndNoFileIsRenamed)
{
    sample::Sources sources = sample::SampleSources();
    sources.greenSql.clear();
    EXPECT_FALSE(Migrate(sources));
    EXPECT_EQ(Log(), Lines{"[Error] " + dir + "/Green.mdbファイルが存在しません。"});
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Update.txt", "newGreen.mdb"}));
}

TEST_F(DatabaseMigrationTest, MissingOldTableFailsAndKeepsTheCopiesBefore)
{
    EXPECT_FALSE(Migrate("DROP TABLE MaterialReference;"));
    EXPECT_EQ(LogAfter("PlantInfoByUser2のデータコピーをしました。"),
              Lines{"[Error] データベースのエラー：no such table: MaterialReference"});
    EXPECT_EQ(NewGreen("SELECT * FROM PlantInfoByUser1 ORDER BY PlantID"), OldUserPlants1);
    EXPECT_EQ(NewGreen("SELECT count(*) FROM PlantInfoByUser2"), Lines{"4"});
    EXPECT_FALSE(installation.Has("Green.mdb"));
    EXPECT_EQ(OldGreen("SELECT count(*) FROM PlantInfoByUser2"), Lines{"3"});
}

TEST_F(DatabaseMigrationTest, RowRefusedPartWayKeepsTheRowsCopiedBeforeIt)
{
    // The new table refuses the second old row.
    const std::string refusing =
        "DROP TABLE PlantInfoByUser1;"
        "CREATE TABLE PlantInfoByUser1 (PlantID INTEGER PRIMARY KEY CHECK (PlantID <> 9002),"
        " PlantName TEXT, PlantClass, FamilyID, FormID, GerminationRate, GrainsPerGram, Purity);"
        "INSERT INTO PlantInfoByUser1 (PlantID, PlantName) VALUES (1, '試験用');";
    EXPECT_FALSE(Migrate({}, refusing));
    const Lines after = LogAfter("new: Select * From PlantInfoByUser1");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0].find("CHECK constraint failed"), std::string::npos) << after[0];
    EXPECT_EQ(NewGreen("SELECT PlantID FROM PlantInfoByUser1"), Lines{"9001"})
        << "the deletion and the row before the refused one stay";
}

TEST_F(DatabaseMigrationTest, GreenMdbThatIsNoDatabaseFailsToOpenAfterTheRename)
{
    installation.Build(sample::SampleSources());
    test::WriteAll(installation.Path("Green.mdb"), "Standard Jet DB, not this one");
    const std::string delivered = test::ReadAll(installation.Path("newGreen.mdb"));
    EXPECT_FALSE(MigrateAsBuilt());
    EXPECT_EQ(Log(), (Lines{dir + "/Green.mdb を確認しました。",
                            dir + "/Green.mdb を " + dir + "/oldGreen.mdb に変更しました。",
                            "旧DBのオープンに失敗しました。"}));
    EXPECT_EQ(test::ReadAll(installation.Path("oldGreen.mdb")), "Standard Jet DB, not this one");
    EXPECT_EQ(test::ReadAll(installation.Path("newGreen.mdb")), delivered);
}

TEST_F(DatabaseMigrationTest, MissingNewDatabaseFailsToOpenAndIsNotCreated)
{
    sample::Sources sources = sample::SampleSources();
    sources.newGreenSql.clear();
    EXPECT_FALSE(Migrate(sources));
    EXPECT_EQ(Log().back(), "新DBのオープンに失敗しました。");
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Update.txt", "oldGreen.mdb"}));
}

TEST_F(DatabaseMigrationTest, ExistingOldGreenIsNeverReplaced)
{
    installation.Build(sample::SampleSources());
    test::WriteAll(installation.Path("oldGreen.mdb"), "kept");
    EXPECT_FALSE(MigrateAsBuilt());
    EXPECT_EQ(test::ReadAll(installation.Path("oldGreen.mdb")), "kept");
    EXPECT_EQ(Rows(installation.Path("Green.mdb"), "SELECT count(*) FROM PlantInfoByUser1"), Lines{"3"});
    EXPECT_EQ(Log().back().rfind("[Error] ", 0), 0u);
}

} // namespace

/*
 * Checks how a user's plants get from a database file into a design. The databases are SQLite
 * files built from the sample SQL in a temporary folder. ReadPlantDatabase turns their rows into
 * plants for one book, and AddDatabasePlant enters such a plant into the lists of a design. Files
 * that cannot be read must end in a PlantDatabaseError.
 */
#include "PlantDatabase.h"
#include "HostDesign.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace host::tests {
namespace {

using automation::Currency;

// A database made from the SQL of the sample installation, plus `more`.
QString MakeDatabase(const QTemporaryDir &dir, const char *sqlFile, const QByteArray &more = {})
{
    const QString path = dir.filePath(QString::fromUtf8(sqlFile) + QStringLiteral(".mdb"));
    QByteArray sql = ReadAll(QStringLiteral(INSTALLATION_SAMPLES_DIR "/") + QString::fromUtf8(sqlFile));
    // Appended after the sample's SQL, so that added INSERTs find their tables.
    sql += more;
    sqlite3 *db = nullptr;
    // EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before the path is handed out, so the reader opens a finished file.
    sqlite3_close(db);
    return path;
}

TEST(PlantDatabase, ReadsTheUsersPlantsOfAnInstallationBeforeTheUpdate)
{
    QTemporaryDir dir;
    const auto plants = ReadPlantDatabase(MakeDatabase(dir, "Green.sql"), terracore::BookType::Brown);
    ASSERT_EQ(plants.size(), 3u);
    const DatabasePlant &hagi = plants[0];
    EXPECT_EQ(hagi.plantId, 9001);
    EXPECT_EQ(hagi.name, QStringLiteral("ヤマハギ（自家採取）"));
    EXPECT_EQ(hagi.plantClass, terracore::PlantClass::NativeGrass);
    // Fractions in the database, percentages in the design: 0.62 → 62, 0.95 → 95.
    EXPECT_EQ(hagi.germinationRate, Cy(u"62"));
    EXPECT_EQ(hagi.grainsPerGram, Cy(u"150"));
    EXPECT_EQ(hagi.purity, Cy(u"95"));
    EXPECT_EQ(hagi.treeA, Cy(u"10"));
    EXPECT_EQ(hagi.shrubA, Cy(u"20"));
    // A count the plant does not have is UnsetCurrency.
    EXPECT_EQ(hagi.grassA, automation::UnsetCurrency);
    EXPECT_EQ(hagi.remarks, QStringLiteral("法面上部に使用"));
    // The target selects among the tree, shrub and grass counts.
    EXPECT_EQ(plants[2].ExpectedCountFor(terracore::TargetType::Grass), Cy(u"400"));
}

TEST(PlantDatabase, ReadsTheTablesOfTheNewVersionAndTheRowOfTheDesignsBook)
{
    QTemporaryDir dir;
    // The update's copy of a user's plant, with counts for two books.
    const QString path = MakeDatabase(
        dir, "newGreen.sql",
        "INSERT INTO PlantInfoByUser1 VALUES (9003, 'ススキ（現地採取）', 3, 2, 1, 0.30, 1200, 0.80);"
        "INSERT INTO PlantInfoByUser2 VALUES (9003, 1, NULL, NULL, 300, '', '', 1.2, 0.3, 1200, 0.8, NULL);"
        "INSERT INTO PlantInfoByUser2 VALUES (9003, 2, NULL, NULL, 400, '', '', 1.2, 0.3, 1200, 0.8, "
        "'在来種');");
    // Plant 9003 has a row for book 1 with 300 and one for book 2 with 400. Gray is book 2, so it
    // must appear once, with 400.
    const auto plants = ReadPlantDatabase(path, terracore::BookType::Gray);
    ASSERT_EQ(plants.size(), 2u); // the delivery's test row and the user's plant
    EXPECT_EQ(plants[1].plantId, 9003);
    EXPECT_EQ(plants[1].grassA, Cy(u"400"));
    EXPECT_EQ(plants[1].remarks, QStringLiteral("在来種"));
}

TEST(PlantDatabase, APlantGoesIntoEveryListOfTheDesign)
{
    QTemporaryDir dir;
    const auto plants = ReadPlantDatabase(MakeDatabase(dir, "Green.sql"), terracore::BookType::Brown);
    HostDesign host = NewHostDesign();
    // Set before the plant is added, because the target decides which count becomes A: 20 for
    // shrubs, where trees would give 10.
    host.design->SetTargetType(terracore::TargetType::Shrub);
    AddDatabasePlant(host, plants[0]);
    ASSERT_EQ(host.plantProperties->Count(), 1);
    const auto &p = *host.plantProperties->Item(1);
    EXPECT_EQ(QString::fromStdU16String(p.PlantName()), QStringLiteral("ヤマハギ（自家採取）"));
    EXPECT_EQ(p.SavingType(), terracore::SavingType::User);
    EXPECT_EQ(p.GerminatingRateLow(), Cy(u"62"));
    EXPECT_EQ(p.Purity(), 95);
    EXPECT_EQ(host.design->CombinationCalcTable()->Item(1)->A(), Cy(u"20")); // the shrub count
    EXPECT_EQ(host.design->UsedPlants()->Item(1)->PlantID(), 9001);
}

TEST(PlantDatabase, AFileThatIsNoDatabaseIsNamedInTheError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Green.mdb"));
    // SQLite reads a file's header only when the first statement needs it, so opening this text
    // succeeds and the error comes later.
    WriteAll(path, "not a database at all, just text\n");
    try {
        ReadPlantDatabase(path, terracore::BookType::Brown);
        FAIL() << "no error";
    } catch (const PlantDatabaseError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(path + QStringLiteral(": "))) << e.what();
    }
    // A plain sqlite3_open would create a missing file; here the missing path has to be an error.
    EXPECT_THROW(ReadPlantDatabase(dir.filePath(QStringLiteral("missing.mdb")), terracore::BookType::Brown),
                 PlantDatabaseError);
}

} // namespace
} // namespace host::tests

// The database step on an installation whose user tables hold 100 000 rows
// each in PlantInfoByUser1 and PlantInfoByUser2, beside the engine's own bulk
// copy of the same rows between the same files (ATTACH and INSERT … SELECT
// in one transaction). Every iteration starts from a fresh copy of the files,
// and the rows each run leaves are counted afterwards, outside the timing.
#include <renewkit/DatabaseMigration.h>
#include <renewkit/ZtLogger.h>

#include "SampleInstallation.h"

#include <automation/Text.h>

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int UserRows = 100000;

std::string ManyRows()
{
    const std::string n = std::to_string(UserRows);
    const std::string series =
        "WITH RECURSIVE s(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM s WHERE v < " + n + ") ";
    return series +
           "INSERT INTO PlantInfoByUser1 SELECT 100000 + v, '登録植物' || v, v % 3, 5, 3, 0.5, 100 + v, 0.9 "
           "FROM s;" +
           series +
           "INSERT INTO PlantInfoByUser2 SELECT 100000 + v, 1, v, NULL, 2.5, 1, 0.5, 100, 0.9, '備考' || v "
           "FROM s;";
}

/// The installation every iteration starts from, built once.
const fs::path &Template()
{
    static const fs::path dir = [] {
        const fs::path made = fs::temp_directory_path() / ("renewkit-bench-db-" + std::to_string(::getpid()));
        fs::create_directories(made / "template");
        renewkit::sample::Sources sources = renewkit::sample::SampleSources();
        sources.greenSql += ManyRows();
        renewkit::sample::BuildInstallation(made / "template", sources);
        return made;
    }();
    return dir;
}

fs::path FreshCopy()
{
    const fs::path work = Template() / "work";
    fs::remove_all(work);
    fs::create_directories(work);
    for (const char *name : {"Green.mdb", "newGreen.mdb"})
        fs::copy_file(Template() / "template" / name, work / name);
    return work;
}

void Exec(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", message);
        std::abort();
    }
}

/// The number of rows of `table` in the database `file`; -1 when it cannot be read.
long long RowCount(const fs::path &file, const char *table)
{
    sqlite3 *db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        const std::string sql = std::string("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

/// Whether `migrated` holds every user row: the sample's three and the many
/// in both tables, with the delivered row of PlantInfoByUser2 before them.
bool HoldsTheUsersRows(const fs::path &migrated)
{
    return RowCount(migrated, "PlantInfoByUser1") == UserRows + 3 &&
           RowCount(migrated, "PlantInfoByUser2") == UserRows + 3 + 1;
}

void BM_UpdateDatabase(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path work = FreshCopy();
        renewkit::ZtLogger logger;
        logger.StartLogging(automation::FromUtf8((work / "Update.txt").string()), false);
        renewkit::DatabaseMigration migration(logger, automation::FromUtf8(work.string()));
        state.ResumeTiming();
        const bool migrated = migration.UpdateDatabase();
        state.PauseTiming();
        // A migration that copied nothing must not look fast.
        if (!migrated || !HoldsTheUsersRows(work / "Green.mdb") ||
            RowCount(work / "oldGreen.mdb", "PlantInfoByUser1") != UserRows + 3)
            state.SkipWithError("the migration failed or lost rows");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * UserRows);
}

void BM_BulkCopyBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path work = FreshCopy();
        state.ResumeTiming();
        sqlite3 *db = nullptr;
        sqlite3_open_v2((work / "newGreen.mdb").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const std::string attach = "ATTACH DATABASE '" + (work / "Green.mdb").string() + "' AS old";
        Exec(db, attach.c_str());
        Exec(
            db,
            "BEGIN;"
            "DELETE FROM PlantInfoByUser1;"
            "INSERT INTO PlantInfoByUser1 SELECT * FROM old.PlantInfoByUser1;"
            "INSERT INTO PlantInfoByUser2 SELECT PlantID, BookID, TreeA, ShrubA, GrassA, '', '', B, E, F, G, "
            "Remarks FROM old.PlantInfoByUser2;"
            "COMMIT;");
        sqlite3_close(db);
        state.PauseTiming();
        if (!HoldsTheUsersRows(work / "newGreen.mdb"))
            state.SkipWithError("the bulk copy lost rows");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * UserRows);
}

BENCHMARK(BM_BulkCopyBaseline)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_UpdateDatabase)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The busy cursor of the database step needs an application, not a display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Template());
    return 0;
}

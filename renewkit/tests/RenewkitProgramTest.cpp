// The updater program as a user runs it: a copy of the executable alone in
// an installation directory, started without arguments and without a display.
#include "ExpectedLog.h"
#include "Installation.h"
#include "ProgramRun.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

using namespace renewkit;
using renewkit::test::ProgramRun;
using renewkit::test::Rows;
using Lines = std::vector<std::string>;

namespace {

Lines Masked(Lines lines)
{
    static const std::regex time(R"(\d{4}/\d{2}/\d{2} \d{1,2}:\d{2}:\d{2})");
    for (std::string &line : lines)
        line = std::regex_replace(line, time, "<time>");
    return lines;
}

/// Whether the area of the image holds blue text.
bool HasBlueText(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 90 && c.green() < 90)
                return true;
        }
    }
    return false;
}

std::vector<std::string> NeededLibraries(const std::filesystem::path &program)
{
    std::vector<std::string> needed;
    const std::string command = "readelf -d '" + program.string() + "'";
    FILE *pipe = ::popen(command.c_str(), "r");
    char line[1024];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        const std::string text = line;
        const auto open = text.find("(NEEDED)");
        const auto start = text.find('[');
        if (open != std::string::npos && start != std::string::npos)
            needed.push_back(text.substr(start + 1, text.find(']') - start - 1));
    }
    if (pipe)
        ::pclose(pipe);
    return needed;
}

class RenewkitProgramTest : public testing::Test
{
protected:
    test::Installation installation;
    std::string dir = installation.DirText();
};

TEST_F(RenewkitProgramTest, CarriesTheProjectsLibrariesInItself)
{
    const Lines needed = NeededLibraries(RENEWKIT_PROGRAM);
    ASSERT_FALSE(needed.empty()) << "readelf lists the needed libraries";
    for (const std::string &library : needed) {
        EXPECT_EQ(library.find("automation"), std::string::npos) << library;
        EXPECT_EQ(library.find("renewkit"), std::string::npos) << library;
        EXPECT_EQ(library.find("controls"), std::string::npos) << library;
    }
}

TEST_F(RenewkitProgramTest, UpdatesTheInstallationItIsDroppedIntoAndEnds)
{
    installation.Build(sample::SampleSources());
    test::TempDir pictures;
    ProgramRun run(installation);
    run.SetSnapshot(pictures.Path("MsgForm.png"));
    const ProgramRun::Result result = run.Run();
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(Masked(installation.LogLines()), test::SampleRunLines(dir));
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt",
                                           "oldGreen.mdb", "renewkit"}));
    const QImage png(QString::fromStdString(pictures.Path("MsgForm.png").string()));
    ASSERT_EQ(png.size(), QSize(261, 64));
    EXPECT_TRUE(HasBlueText(png, QRect(202, 12, 48, 16))) << "「完了」 in blue";
    EXPECT_TRUE(HasBlueText(png, QRect(202, 38, 48, 16))) << "「完了」 in blue";
    EXPECT_FALSE(HasBlueText(png, QRect(12, 12, 170, 16)));
}

TEST_F(RenewkitProgramTest, SecondRunReportsTheDatabaseAppliedAndSucceeds)
{
    installation.Build(sample::SampleSources());
    ProgramRun run(installation);
    ASSERT_EQ(run.Run().exitCode, 0);
    const std::size_t firstRun = installation.LogLines().size();
    EXPECT_EQ(run.Run().exitCode, 0);
    const Lines all = Masked(installation.LogLines());
    const Lines second(all.begin() + static_cast<std::ptrdiff_t>(firstRun), all.end());
    ASSERT_EQ(second.size(), 19u);
    EXPECT_EQ(second[14], "[Error] " + dir + "/Green.mdb既にアップデートが適用済みです。");
    EXPECT_EQ(Lines(second.end() - 4, second.end()),
              (Lines{"", "アップデートが全て完了しました。", "", "終了時間： <time>"}));
}

TEST_F(RenewkitProgramTest, FailedRunClosesItsMessageBoxByItselfWithoutADisplay)
{
    sample::Sources sources = sample::SampleSources();
    sources.combiData0Csv.clear();
    installation.Build(sources);
    const ProgramRun::Result result = ProgramRun(installation).Run();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(
        result.errorOutput.find("アップデートが失敗しました。\r\n" + dir + "/Update.txtを確認してください。"),
        std::string::npos)
        << result.errorOutput;
    const Lines log = installation.LogLines();
    EXPECT_EQ(Lines(log.begin() + 4, log.begin() + 8),
              (Lines{"CombiDataのアップデート開始", dir + "/CombiData.dat を確認しました。",
                     dir + "/CombiData.dat を読み込みました。",
                     "[Error] CombiDataのアップデートが失敗しました。"}));
}

TEST_F(RenewkitProgramTest, DirectoryThatCannotBeWrittenFailsTheCombinationStepAndChangesNothing)
{
    namespace fs = std::filesystem;
    installation.Build(sample::SampleSources());
    ProgramRun run(installation);
    test::WriteAll(installation.Path("Update.txt"), "");
    fs::permissions(installation.Path("Update.txt"), fs::perms::all);
    const std::string delivered = test::ReadAll(installation.Path("CombiData0.dat"));
    fs::permissions(installation.Dir().Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                   fs::perms::group_exec | fs::perms::others_exec);
    run.SetUnprivileged(true);
    const ProgramRun::Result result = run.Run();
    fs::permissions(installation.Dir().Path(), fs::perms::owner_all);
    EXPECT_EQ(result.exitCode, 1) << result.errorOutput;
    const Lines log = installation.LogLines();
    ASSERT_GE(log.size(), 13u);
    EXPECT_EQ(log[9], "旧ファイルの内容を新ファイルへ上書きしました。");
    EXPECT_EQ(log[10], "[Error] 書き込みできません。") << "the reason";
    EXPECT_EQ(log[11], "[Error] CombiDataのアップデートが失敗しました。");
    EXPECT_EQ(test::ReadAll(installation.Path("CombiData0.dat")), delivered);
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt",
                                           "newGreen.mdb", "renewkit"}));
}

TEST_F(RenewkitProgramTest, LogThatCannotBeWrittenStopsTheRunWithTheErrorReport)
{
    namespace fs = std::filesystem;
    installation.Build(sample::SampleSources());
    ProgramRun run(installation);
    fs::permissions(installation.Dir().Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                   fs::perms::group_exec | fs::perms::others_exec);
    run.SetUnprivileged(true);
    const ProgramRun::Result result = run.Run();
    fs::permissions(installation.Dir().Path(), fs::perms::owner_all);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errorOutput.find("実行時エラー '70'"), std::string::npos) << result.errorOutput;
    EXPECT_FALSE(installation.Has("Update.txt"));
    EXPECT_FALSE(installation.Has("oldGreen.mdb"));
}

std::string Count(const std::filesystem::path &db, const std::string &table)
{
    const Lines rows = Rows(db, "SELECT count(*) FROM " + table);
    return rows.empty() ? "" : rows[0];
}

bool IsOldDatabase(const std::filesystem::path &db)
{
    return std::filesystem::exists(db) &&
           Rows(db, "SELECT count(*) FROM sqlite_master WHERE name = 'PlantInfoInBooks1'") == Lines{"0"};
}

class PowerCutTest : public RenewkitProgramTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(PowerCutTest, OldRowsAreAlwaysThereUnderOneOfTheNames)
{
    sample::Sources sources = sample::SampleSources();
    // Many user rows, so that the copies take a while and a kill can land inside them.
    sources.greenSql +=
        "WITH RECURSIVE s(value) AS (SELECT 1 UNION ALL SELECT value + 1 FROM s WHERE value < 30000) "
        "INSERT INTO PlantInfoByUser1 SELECT 100000 + value, '登録植物' || value, 2, 5, 3, 0.5, 100, "
        "0.9 FROM s;"
        "WITH RECURSIVE s(value) AS (SELECT 1 UNION ALL SELECT value + 1 FROM s WHERE value < 30000) "
        "INSERT INTO PlantInfoByUser2 SELECT 100000 + value, 1, value, NULL, 2.5, 1, 0.5, 100, 0.9, "
        "'備考' FROM s;";
    installation.Build(sources);
    std::string line = GetParam();
    for (const std::string name : {"Green.mdb", "oldGreen.mdb", "newGreen.mdb"}) {
        const auto at = line.find("<" + name + ">");
        if (at != std::string::npos)
            line.replace(at, name.size() + 2, dir + "/" + name);
    }
    ProgramRun run(installation);
    const ProgramRun::Result cut = run.RunUntilLogged(line);
    EXPECT_TRUE(cut.killed || cut.exitCode == 0) << cut.errorOutput;

    const auto green = installation.Path("Green.mdb");
    const auto oldGreen = installation.Path("oldGreen.mdb");
    const auto old = IsOldDatabase(green) ? green : oldGreen;
    ASSERT_TRUE(IsOldDatabase(old)) << "the old database is Green.mdb or oldGreen.mdb";
    EXPECT_EQ(Count(old, "PlantInfoByUser1"), "30003");
    EXPECT_EQ(Count(old, "PlantInfoByUser2"), "30003");
    EXPECT_EQ(Rows(old, "PRAGMA integrity_check"), Lines{"ok"});

    // Run again: the update completes or is reported as applied; nothing is lost.
    const ProgramRun::Result again = run.Run();
    EXPECT_EQ(again.exitCode, 0) << again.errorOutput;
    const auto oldAfter = IsOldDatabase(green) ? green : oldGreen;
    EXPECT_EQ(Count(oldAfter, "PlantInfoByUser1"), "30003");
    if (std::filesystem::exists(installation.Path("newGreen.mdb"))) {
        EXPECT_EQ(Rows(installation.Path("newGreen.mdb"), "PRAGMA integrity_check"), Lines{"ok"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    KillPoints, PowerCutTest,
    testing::Values("DBのアップデート開始", "<Green.mdb> を確認しました。",
                    "<Green.mdb> を <oldGreen.mdb> に変更しました。", "new: Select * From PlantInfoByUser1",
                    "new: Select * From PlantInfoByUser2", "MaterialReferenceNameのデータコピーをしました。",
                    "new: Update PlantInfoInBooks2 Set Form = 17 + Form - 1000 Where Form > 1000"),
    [](const testing::TestParamInfo<const char *> &info) { return "point" + std::to_string(info.index); });

} // namespace

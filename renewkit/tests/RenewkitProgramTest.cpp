// The updater program as a user runs it: a copy of the executable alone in
// an installation directory, started without arguments and without a display.
#include "ExpectedLog.h"
#include "Installation.h"
#include "ProgramRun.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <regex>
#include <sys/file.h>
#include <unistd.h>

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
    fs::permissions(installation.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::group_exec | fs::perms::others_exec);
    run.SetUnprivileged(true);
    const ProgramRun::Result result = run.Run();
    fs::permissions(installation.Path(), fs::perms::owner_all);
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
    fs::permissions(installation.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::group_exec | fs::perms::others_exec);
    run.SetUnprivileged(true);
    const ProgramRun::Result result = run.Run();
    fs::permissions(installation.Path(), fs::perms::owner_all);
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

/// Whether `db` is the old database (the new one alone has the book tables).
bool IsOldDatabase(const std::filesystem::path &db)
{
    return Rows(db, "SELECT count(*) FROM sqlite_master WHERE name = 'PlantInfoInBooks1'") == Lines{"0"};
}

/// `line` with "<Green.mdb>" and the other database names in angle brackets
/// written as their paths in `dir`.
std::string WithPaths(std::string line, const std::string &dir)
{
    for (const std::string name :
         {"Green.mdb", "oldGreen.mdb", "newGreen.mdb", "CombiData.dat", "CombiData0.dat"}) {
        for (auto at = line.find("<" + name + ">"); at != std::string::npos; at = line.find("<" + name + ">"))
            line.replace(at, name.size() + 2, dir + "/" + name);
    }
    return line;
}

/// The log lines from the last run's start line on.
Lines LastRun(const Lines &log)
{
    const auto start = std::find(log.rbegin(), log.rend(), "Ver1.10へのアップデート");
    return start == log.rend() ? Lines{} : Lines(start.base() - 1, log.end());
}

const Lines UpdatedFiles = {"CombiData.dat", "CombiData0.dat", "Green.mdb",
                            "Update.txt",    "oldGreen.mdb",   "renewkit"};

/// The installation after a whole update: Green.mdb the new database with
/// the user's rows and the renumbered identifiers, oldGreen.mdb the old one.
void ExpectUpdated(const test::Installation &installation, const std::string &userRows)
{
    EXPECT_EQ(installation.Files(), UpdatedFiles);
    const auto green = installation.Path("Green.mdb");
    ASSERT_FALSE(IsOldDatabase(green));
    EXPECT_EQ(Count(green, "PlantInfoByUser1"), userRows);
    EXPECT_EQ(Count(green, "PlantInfoByUser2"), std::to_string(std::stoi(userRows) + 1))
        << "and the delivered row";
    EXPECT_EQ(Rows(green, "SELECT FamilyID FROM PlantFamilies ORDER BY FamilyID"),
              (Lines{"1", "2", "813", "814"}));
    EXPECT_EQ(Rows(green, "PRAGMA integrity_check"), Lines{"ok"});
    ASSERT_TRUE(IsOldDatabase(installation.Path("oldGreen.mdb")));
    EXPECT_EQ(Count(installation.Path("oldGreen.mdb"), "PlantInfoByUser1"), userRows);
}

TEST_F(RenewkitProgramTest, RunStartedWhileAnotherHoldsTheInstallationChangesNothing)
{
    installation.Build(sample::SampleSources());
    const std::string before = test::ReadAll(installation.Path("Green.mdb"));
    {
        // What a running updater holds for its whole run.
        const int held = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        const ProgramRun::Result refused = ProgramRun(installation).Run();
        ::close(held);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_NE(refused.errorOutput.find("このフォルダーでは別のアップデートが実行中です。"),
                  std::string::npos)
            << refused.errorOutput;
        EXPECT_EQ(installation.Files(),
                  (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "newGreen.mdb", "renewkit"}));
        EXPECT_TRUE(test::ReadAll(installation.Path("Green.mdb")) == before);
    }
    // Once the other run has ended, the update goes ahead.
    const ProgramRun::Result result = ProgramRun(installation).Run();
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(Masked(installation.LogLines()), test::SampleRunLines(dir));
}

class PowerCutTest : public RenewkitProgramTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(PowerCutTest, GreenMdbHoldsTheUsersRowsAndTheNextRunCompletesTheUpdate)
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
    ProgramRun run(installation);
    const ProgramRun::Result cut = run.RunUntilLogged(WithPaths(GetParam(), dir));
    EXPECT_TRUE(cut.killed || cut.exitCode == 0) << cut.errorOutput;

    // What the host application finds after the power cut: its database, whole.
    const auto green = installation.Path("Green.mdb");
    ASSERT_TRUE(installation.Has("Green.mdb"));
    EXPECT_EQ(Rows(green, "PRAGMA integrity_check"), Lines{"ok"});
    EXPECT_EQ(Count(green, "PlantInfoByUser1"), "30003");
    EXPECT_EQ(Count(green, "PlantInfoByUser2"), IsOldDatabase(green) ? "30003" : "30004");

    const ProgramRun::Result again = run.Run();
    EXPECT_EQ(again.exitCode, 0) << again.errorOutput;
    const Lines second = LastRun(installation.LogLines());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[second.size() - 3], "アップデートが全て完了しました。");
    ExpectUpdated(installation, "30003");
}

INSTANTIATE_TEST_SUITE_P(
    KillPoints, PowerCutTest,
    testing::Values("CombiDataのアップデート開始", "DBのアップデート開始", "<Green.mdb> を確認しました。",
                    "<Green.mdb> を <oldGreen.mdb> に変更しました。", "旧DBをオープンしました。",
                    "新DBをオープンしました。", "new: Delete * From PlantInfoByUser1",
                    "new: Select * From PlantInfoByUser1", "PlantInfoByUser1のデータコピーをしました。",
                    "new: Select * From PlantInfoByUser2", "PlantInfoByUser2のデータコピーをしました。",
                    "MaterialReferenceNameのデータコピーをしました。", "最大FormIDを取得：17",
                    "new: Update PlantInfoInBooks2 Set Form = 17 + Form - 1000 Where Form > 1000",
                    "<newGreen.mdb> を <Green.mdb> に変更しました。"),
    [](const testing::TestParamInfo<const char *> &info) { return "point" + std::to_string(info.index); });

/// An input that is missing or broken, and how it is put right afterwards.
struct InputCase
{
    const char *name;
    std::function<void(const test::Installation &)> spoil;
    std::function<void(const test::Installation &)> mend;
    Lines log; ///< from "CombiDataのアップデート開始" to the failure line, paths in angle brackets
};

class MissingInputTest : public RenewkitProgramTest, public testing::WithParamInterface<InputCase>
{
};

TEST_P(MissingInputTest, FailsTruthfullyAndTheUpdateCompletesOnceItIsThere)
{
    installation.Build(sample::SampleSources());
    GetParam().spoil(installation);
    ProgramRun run(installation);
    const ProgramRun::Result failed = run.Run();
    EXPECT_EQ(failed.exitCode, 1) << failed.errorOutput;
    Lines expected = {"", "Ver1.10へのアップデート", "開始時間： <time>", ""};
    for (const std::string &line : GetParam().log)
        expected.push_back(WithPaths(line, dir));
    for (const char *line : {"", "アップデートが失敗しました。", "", "終了時間： <time>"})
        expected.emplace_back(line);
    EXPECT_EQ(Masked(installation.LogLines()), expected);
    EXPECT_FALSE(installation.Has("oldGreen.mdb"));
    if (installation.Has("Green.mdb")) {
        EXPECT_EQ(Count(installation.Path("Green.mdb"), "PlantInfoByUser1"), "3") << "the user's rows";
    }

    GetParam().mend(installation);
    const ProgramRun::Result again = run.Run();
    EXPECT_EQ(again.exitCode, 0) << again.errorOutput;
    ExpectUpdated(installation, "3");
}

const Lines CombiStepDone = {"CombiDataのアップデート開始",
                             "<CombiData.dat> を確認しました。",
                             "<CombiData.dat> を読み込みました。",
                             "<CombiData0.dat> を確認しました。",
                             "<CombiData0.dat> を読み込みました。",
                             "旧ファイルの内容を新ファイルへ上書きしました。",
                             "<CombiData0.dat> を保存しました。",
                             "CombiDataのアップデートが完了しました。",
                             "",
                             "DBのアップデート開始"};

Lines AfterCombiStep(std::initializer_list<const char *> lines)
{
    Lines all = CombiStepDone;
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

void Remove(const test::Installation &at, const char *name)
{
    std::filesystem::remove(at.Path(name));
}

void Rebuild(const test::Installation &at, const char *name)
{
    const sample::Sources sources = sample::SampleSources();
    const std::string file = name;
    if (file == "CombiData.dat")
        sample::BuildCombiData(at.Path(name), sources.combiDataCsv);
    else if (file == "CombiData0.dat")
        sample::BuildCombiData(at.Path(name), sources.combiData0Csv);
    else
        sample::BuildDatabase(at.Path(name), file == "Green.mdb" ? sources.greenSql : sources.newGreenSql);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MissingInputTest,
    testing::Values(
        InputCase{"CombiData",
                  [](const auto &at) { Remove(at, "CombiData.dat"); },
                  [](const auto &at) { Rebuild(at, "CombiData.dat"); },
                  {"CombiDataのアップデート開始", "[Error] CombiDataのアップデートが失敗しました。"}},
        InputCase{"CombiData0",
                  [](const auto &at) { Remove(at, "CombiData0.dat"); },
                  [](const auto &at) { Rebuild(at, "CombiData0.dat"); },
                  {"CombiDataのアップデート開始", "<CombiData.dat> を確認しました。",
                   "<CombiData.dat> を読み込みました。", "[Error] CombiDataのアップデートが失敗しました。"}},
        InputCase{"Green", [](const auto &at) { Remove(at, "Green.mdb"); },
                  [](const auto &at) { Rebuild(at, "Green.mdb"); },
                  AfterCombiStep({"[Error] <Green.mdb>ファイルが存在しません。",
                                  "[Error] DBのアップデートが失敗しました。"})},
        InputCase{
            "newGreen", [](const auto &at) { Remove(at, "newGreen.mdb"); },
            [](const auto &at) { Rebuild(at, "newGreen.mdb"); },
            AfterCombiStep({"<Green.mdb> を確認しました。", "[Error] <newGreen.mdb>ファイルが存在しません。",
                            "[Error] DBのアップデートが失敗しました。"})},
        InputCase{"newGreenNoDatabase",
                  [](const auto &at) { test::WriteAll(at.Path("newGreen.mdb"), std::string(4096, 'x')); },
                  [](const auto &at) { Rebuild(at, "newGreen.mdb"); },
                  AfterCombiStep({"<Green.mdb> を確認しました。", "新DBのオープンに失敗しました。",
                                  "[Error] データベースのエラー：file is not a database (<newGreen.mdb>)",
                                  "[Error] DBのアップデートが失敗しました。"})}),
    [](const testing::TestParamInfo<InputCase> &info) { return std::string(info.param.name); });

/// Directories whose names mean something in a connection string, or hold
/// Japanese text; the first has an unrelated database where its name's
/// part before the ";" points.
class InstallPathTest : public testing::TestWithParam<const char *>
{
};

TEST_P(InstallPathTest, UpdatesTheInstallationThereAndNothingElse)
{
    test::Installation installation(GetParam());
    installation.Build(sample::SampleSources());
    const auto decoy = installation.Root().Path("wrong");
    sample::BuildDatabase(decoy, sample::SampleSources().greenSql);
    const std::string decoyBytes = test::ReadAll(decoy);
    const ProgramRun::Result result = ProgramRun(installation).Run();
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(Masked(installation.LogLines()), test::SampleRunLines(installation.DirText()));
    ExpectUpdated(installation, "3");
    EXPECT_TRUE(test::ReadAll(decoy) == decoyBytes) << "the unrelated database is untouched";
}

INSTANTIATE_TEST_SUITE_P(Paths, InstallPathTest,
                         testing::Values("wrong;x/inst", "a=b;Data Source=c", "say \"hi\"", "it's",
                                         " spaced ", "緑化 設計"));

TEST(UndecodableDirectoryTest, IsRefusedAndTheInstallationItsTextNamesIsUntouched)
{
    // A name that is no UTF-8 decodes to the replacement character, which is
    // the name of the other directory.
    test::Installation installation("inst\xFF");
    const auto other = installation.Root().Path("inst\xEF\xBF\xBD");
    std::filesystem::create_directory(other);
    sample::BuildInstallation(other, sample::SampleSources());
    // The tool names files by text, so the installation is built elsewhere.
    for (const std::string &file : test::Listing(other))
        std::filesystem::copy_file(other / file, installation.Path(file));
    const ProgramRun::Result result = ProgramRun(installation).Run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errorOutput.find("フォルダー名を扱えないため、アップデートできません。"),
              std::string::npos)
        << result.errorOutput;
    EXPECT_EQ(installation.Files(),
              (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "newGreen.mdb", "renewkit"}));
    EXPECT_EQ(test::Listing(other), (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "newGreen.mdb"}));
}

TEST_F(RenewkitProgramTest, ShortDeliveredTableFailsTheStepAndKeepsTheOldDatabase)
{
    sample::Sources sources = sample::SampleSources();
    sources.newGreenSql +=
        "DROP TABLE PlantInfoByUser2; CREATE TABLE PlantInfoByUser2 (PlantID, BookID, TreeA, "
        "ShrubA, GrassA, SeasonNote, AreaNote, B, E, F, G);";
    installation.Build(sources);
    const ProgramRun::Result result = ProgramRun(installation).Run();
    EXPECT_EQ(result.exitCode, 1) << result.errorOutput;
    const Lines log = installation.LogLines();
    const auto reason = std::find(log.begin(), log.end(), "new: Select * From PlantInfoByUser2");
    ASSERT_NE(reason, log.end());
    EXPECT_EQ(Lines(reason + 1, reason + 4),
              (Lines{"[Error] データベースのエラー：PlantInfoByUser2の列を新DBに移せません（旧DB 10 列、新DB "
                     "11 列）。",
                     dir + "/oldGreen.mdb を " + dir + "/Green.mdb に戻しました。",
                     "[Error] DBのアップデートが失敗しました。"}));
    EXPECT_EQ(Rows(installation.Path("Green.mdb"), "SELECT Remarks FROM PlantInfoByUser2 ORDER BY PlantID"),
              (Lines{"法面上部に使用", "NULL", "在来種"}));
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt",
                                           "newGreen.mdb", "renewkit"}));
}

TEST_F(RenewkitProgramTest, EmptyJournalBesideGreenMdbIsNoReasonToStop)
{
    installation.Build(sample::SampleSources());
    test::WriteAll(installation.Path("Green.mdb-journal"), "");
    const ProgramRun::Result result = ProgramRun(installation).Run();
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(Masked(installation.LogLines()), test::SampleRunLines(dir));
    ExpectUpdated(installation, "3");
}

TEST_F(RenewkitProgramTest, TemporariesOfAKilledRunAreRemovedAtTheStartOfTheirStep)
{
    installation.Build(sample::SampleSources());
    test::WriteAll(installation.Path(".CombiData0.dat.Ab12Cd"), "half a save");
    test::WriteAll(installation.Path(".Green.mdb.Xy34Zw"), "half a copy");
    const ProgramRun::Result result = ProgramRun(installation).Run();
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    Lines expected = test::SampleRunLines(dir);
    expected.insert(std::find(expected.begin(), expected.end(), dir + "/CombiData.dat を確認しました。"),
                    dir + "/.CombiData0.dat.Ab12Cd を削除しました。");
    expected.insert(std::find(expected.begin(), expected.end(), dir + "/Green.mdb を確認しました。"),
                    dir + "/.Green.mdb.Xy34Zw を削除しました。");
    EXPECT_EQ(Masked(installation.LogLines()), expected);
    ExpectUpdated(installation, "3");
}

TEST_F(RenewkitProgramTest, DiskFullInTheMiddleOfAnEntryLeavesTheLogWithWholeLines)
{
    installation.Build(sample::SampleSources());
    // An earlier run's lines, more than the program's error report takes.
    std::string earlier;
    while (earlier.size() < 8192)
        earlier += "\r\nearlier run\r\n";
    test::WriteAll(installation.Path("Update.txt"), earlier);
    ProgramRun run(installation);
    // Room for a few bytes of the first entry, an empty line and "Ver1.10…".
    run.SetFileSizeLimit(earlier.size() + 10);
    const ProgramRun::Result result = run.Run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errorOutput.find("実行時エラー '61'"), std::string::npos) << result.errorOutput;
    EXPECT_TRUE(test::ReadAll(installation.Path("Update.txt")) == earlier) << "the half entry is taken back";
    EXPECT_EQ(installation.Files(), (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt",
                                           "newGreen.mdb", "renewkit"}));
}

} // namespace

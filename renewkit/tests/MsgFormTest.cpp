/*
 * Runs the updater's window against sample installations on disk and checks the log, the files,
 * the status labels and the outcome. Some tests show the window and let it do the whole run by
 * itself; others call StartLog and then RunUpdate or UpdateCombiData, in that order, because the
 * steps need a started log. A failed run of the window opens a message box, which MessageBoxCloser
 * answers from a timer. The installation must be built before either route starts.
 */
#include <renewkit/CombiDataUtil.h>
#include <renewkit/MsgForm.h>

#include "ExpectedLog.h"
#include "Installation.h"

#include <automation/Text.h>

#include <testsupport/AutomationTesting.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

using namespace renewkit;
using Lines = std::vector<std::string>;

namespace {

// Red marks a step that is unprocessed or under way, blue one that is done or was applied earlier.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

/// The log with its date and time texts written as "<time>".
Lines Masked(Lines lines)
{
    // The hour may have one or two digits. The expression is compiled once and kept for later
    // calls.
    static const std::regex time(R"(\d{4}/\d{2}/\d{2} \d{1,2}:\d{2}:\d{2})");
    for (std::string &line : lines)
        line = std::regex_replace(line, time, "<time>");
    return lines;
}

/// Answers every message box that opens with OK and keeps its text.
class MessageBoxCloser
{
public:
    /// `beforeEach` runs while each box is open, before it is answered.
    explicit MessageBoxCloser(std::function<void()> beforeEach = {})
    {
        // An open box blocks the update in an event loop of its own, in which this timer still
        // fires. Without the timer RunWindow would hang, and its time limit would not help, since
        // processEvents does not return while the box is open.
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, beforeEach] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (beforeEach)
                    beforeEach();
                // The text is read before the click, which closes the box.
                texts.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start();
    }
    std::vector<std::string> texts;

private:
    QTimer m_timer;
};

class MsgFormTest : public testing::Test
{
protected:
    void Build(const sample::Sources &sources = sample::SampleSources()) { installation.Build(sources); }

    /// Shows the window and lets its activation run until the window closes.
    void RunWindow()
    {
        form.show();
        QElapsedTimer clock;
        clock.start();
        // The update runs inside processEvents. The limit of 60 seconds turns a window that stays
        // open into a failure instead of an endless loop.
        while (form.isVisible() && clock.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its
        // own checks.
        ASSERT_FALSE(form.isVisible()) << "the window closes by itself";
    }

    // Searches by object name and gives null when no label has it, so callers check the result
    // first.
    QLabel *Label(const char16_t *name) const { return form.findChild<QLabel *>(QString::fromUtf16(name)); }
    void ExpectStatus(const char16_t *name, const char *text, const QColor &color) const
    {
        const QLabel *label = Label(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), text) << automation::ToUtf8(name);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), color) << automation::ToUtf8(name);
    }
    std::string CombiData0() const { return test::ReadAll(installation.Path("CombiData0.dat")); }

    // The order of these members matters: dir is taken from the installation, and the form gets
    // dir when it is built.
    test::Installation installation;
    std::string dir = installation.DirText();
    MsgForm form{QString::fromStdString(dir)};
};

TEST_F(MsgFormTest, WindowAndLabelsAsDesigned)
{
    EXPECT_EQ(form.windowTitle().toStdString(), "リニューキット");
    // At 15 twips to the pixel, 3915 / 15 = 261 and 960 / 15 = 64.
    EXPECT_EQ(form.size(), QSize(261, 64)) << "3915 × 960 twips";
    struct Row
    {
        const char16_t *name;
        const char *caption;
        QRect pixels;
    };
    const Row rows[] = {
        {u"lblCombiData", "配合計算 登録値 の更新", QRect(12, 12, 170, 16)},
        {u"lblCombiDataStatus", "未処理", QRect(202, 12, 48, 16)},
        {u"lblDatabase", "データベースの更新", QRect(12, 38, 134, 16)},
        {u"lblDbStatus", "未処理", QRect(202, 38, 48, 16)},
    };
    for (const Row &row : rows) {
        const QLabel *label = Label(row.name);
        ASSERT_NE(label, nullptr) << automation::ToUtf8(row.name);
        EXPECT_EQ(label->text().toStdString(), row.caption);
        EXPECT_EQ(label->geometry(), row.pixels) << automation::ToUtf8(row.name);
        EXPECT_EQ(label->font().family().toStdString(), "ＭＳ Ｐゴシック");
        EXPECT_EQ(label->font().pointSizeF(), 12.0);
    }
    ExpectStatus(u"lblCombiDataStatus", "未処理", Red);
    ExpectStatus(u"lblDbStatus", "未処理", Red);
}

TEST_F(MsgFormTest, FirstRunLogsEverythingAndEndsWithBothStepsDone)
{
    Build();
    RunWindow();
    EXPECT_EQ(form.RunOutcome(), MsgForm::Outcome::Succeeded);
    EXPECT_EQ(Masked(installation.LogLines()), test::SampleRunLines(dir));
    ExpectStatus(u"lblCombiDataStatus", "完了", Blue);
    ExpectStatus(u"lblDbStatus", "完了", Blue);
    // The names are in byte order, so capitals come before small letters. newGreen.mdb is gone
    // because it was renamed to Green.mdb, and the former Green.mdb is now oldGreen.mdb.
    EXPECT_EQ(installation.Files(),
              (Lines{"CombiData.dat", "CombiData0.dat", "Green.mdb", "Update.txt", "oldGreen.mdb"}));
}

TEST_F(MsgFormTest, CombinationStepCarriesTheOldValuesOverAndReadsTheOldFileOnly)
{
    Build();
    const std::string oldFile = test::ReadAll(installation.Path("CombiData.dat"));
    // The step is called without showing the window, so the log has to be started by hand.
    form.StartLog();
    ASSERT_TRUE(form.UpdateCombiData());
    EXPECT_EQ(test::ReadAll(installation.Path("CombiData.dat")), oldFile);
    auto merged = std::make_shared<CombiRefferenceList>();
    LoadCombiData(automation::FromUtf8(installation.Path("CombiData0.dat").string()), merged);
    // A wrong count stops the test here, since the checks below need items 1 to 4. Positions count
    // from 1.
    ASSERT_EQ(merged->Count(), 4);
    // 101 and 102 carry the user's values; 103 and 104 keep the delivered ones; 9001 is dropped.
    EXPECT_EQ(merged->Item(1)->GrassA(), automation::Currency::FromRaw(8000000));
    EXPECT_EQ(merged->Item(1)->B(), automation::Currency::FromRaw(12000));
    EXPECT_EQ(merged->Item(2)->ShrubA(), automation::Currency::FromRaw(1500000));
    EXPECT_EQ(merged->Item(3)->PlantID(), 103);
    EXPECT_EQ(merged->Item(3)->ShrubA(), automation::Currency::FromRaw(1000000));
    EXPECT_EQ(merged->Item(4)->GrassA(), automation::Currency::FromRaw(3000000));
}

TEST_F(MsgFormTest, SecondRunRepeatsTheCombinationStepAndFindsTheDatabaseApplied)
{
    Build();
    form.StartLog();
    ASSERT_TRUE(form.RunUpdate());
    // The log is appended to, so the number of lines so far marks where the second run begins.
    const std::size_t firstRun = installation.LogLines().size();
    const std::string merged = CombiData0();
    // An update that was applied before counts as success: RunUpdate returns true although it logs
    // an "[Error]" line.
    ASSERT_TRUE(form.RunUpdate());
    const Lines all = installation.LogLines();
    const Lines second(all.begin() + static_cast<std::ptrdiff_t>(firstRun), all.end());
    EXPECT_EQ(
        second,
        (Lines{"", "CombiDataのアップデート開始", dir + "/CombiData.dat を確認しました。",
               dir + "/CombiData.dat を読み込みました。", dir + "/CombiData0.dat を確認しました。",
               dir + "/CombiData0.dat を読み込みました。", "旧ファイルの内容を新ファイルへ上書きしました。",
               dir + "/CombiData0.dat を保存しました。", "CombiDataのアップデートが完了しました。", "",
               "DBのアップデート開始", "[Error] " + dir + "/Green.mdb既にアップデートが適用済みです。"}));
    EXPECT_EQ(CombiData0(), merged) << "merging again gives the same file";
    ExpectStatus(u"lblDbStatus", "適用済", Blue);
}

TEST_F(MsgFormTest, MissingCombiDataFailsTheRunWithTheMessageBoxNamingTheLog)
{
    sample::Sources sources = sample::SampleSources();
    // With its source text empty, CombiData.dat is not there when the run starts.
    sources.combiDataCsv.clear();
    Build(sources);
    const std::string delivered = CombiData0();
    // The closer has to exist before the window runs, because the box opens inside RunWindow.
    MessageBoxCloser closer;
    RunWindow();
    EXPECT_EQ(form.RunOutcome(), MsgForm::Outcome::Failed);
    EXPECT_EQ(closer.texts,
              Lines{"アップデートが失敗しました。\r\n" + dir + "/Update.txtを確認してください。"});
    EXPECT_EQ(Masked(installation.LogLines()),
              (Lines{"", "Ver1.10へのアップデート", "開始時間： <time>", "", "CombiDataのアップデート開始",
                     "[Error] CombiDataのアップデートが失敗しました。", "", "アップデートが失敗しました。",
                     "", "終了時間： <time>"}));
    // The step fails before it changes CombiData0.dat, and the database step is not begun: the log
    // has no start line for it, and newGreen.mdb still has its delivered name.
    EXPECT_EQ(CombiData0(), delivered);
    EXPECT_EQ(installation.Files(), (Lines{"CombiData0.dat", "Green.mdb", "Update.txt", "newGreen.mdb"}));
    // The label of the failed step stays at "in progress"; the other was not touched.
    ExpectStatus(u"lblCombiDataStatus", "処理中", Red);
    ExpectStatus(u"lblDbStatus", "未処理", Red);
}

TEST_F(MsgFormTest, ClosingTheWindowWhileTheUpdateRunsIsRefused)
{
    sample::Sources sources = sample::SampleSources();
    // Without CombiData0.dat the run fails and opens the message box. That gives a moment at which
    // the update is still under way and closing the window can be tried.
    sources.combiData0Csv.clear();
    Build(sources);
    std::vector<bool> closed;
    MessageBoxCloser closer([&] { closed.push_back(form.close()); });
    RunWindow();
    // A single entry shows that one box opened, and false that the window refused to close.
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_EQ(Masked(installation.LogLines()).back(), "終了時間： <time>") << "the run went on to its end";
}

TEST_F(MsgFormTest, StepsWithoutAStartedLogRaiseTheLoggersError)
{
    Build();
    // A log that was not started raises an error out of RunUpdate and is not turned into a false
    // result.
    EXPECT_EQ(testsupport::RaisedBy([&] { form.RunUpdate(); }).Number(), automation::errors::LogNotStarted);
}

struct FailedDatabaseStepCase
{
    const char *name;
    // Changes the built files on disk before the update starts, to provoke one failure.
    std::function<void(const test::Installation &)> spoil;
    const char *reason; ///< the error line before the step's failure line; "<dir>" for the directory
};

class FailedDatabaseStepTest : public MsgFormTest, public testing::WithParamInterface<FailedDatabaseStepCase>
{
};

TEST_P(FailedDatabaseStepTest, LeavesItsLabelUnprocessedAndTheFilesAsTheyWere)
{
    Build();
    GetParam().spoil(installation);
    // Taken after the spoiling and before the log is started, so Update.txt is the one name to
    // add. upper_bound finds its sorted place, as Files gives sorted names.
    Lines files = installation.Files();
    files.insert(std::upper_bound(files.begin(), files.end(), "Update.txt"), "Update.txt"); // the log only
    form.StartLog();
    EXPECT_FALSE(form.RunUpdate());
    std::string reason = GetParam().reason;
    // "<dir>" has five characters. A reason has to contain it, since replace throws when find
    // gives no position.
    reason.replace(reason.find("<dir>"), 5, dir);
    const Lines log = installation.LogLines();
    // Counting from the end leaves out the lines of the combination step, which come first.
    EXPECT_EQ(Lines(log.end() - 3, log.end()),
              (Lines{"DBのアップデート開始", reason, "[Error] DBのアップデートが失敗しました。"}));
    // The combination step is already finished, and its label keeps that status when the database
    // step fails.
    ExpectStatus(u"lblCombiDataStatus", "完了", Blue);
    ExpectStatus(u"lblDbStatus", "未処理", Red);
    EXPECT_EQ(installation.Files(), files);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedDatabaseStepTest,
    testing::Values(FailedDatabaseStepCase{"greenMissing",
                                           [](const test::Installation &at) {
                                               std::filesystem::remove(at.Path("Green.mdb"));
                                           },
                                           "[Error] <dir>/Green.mdbファイルが存在しません。"},
                    FailedDatabaseStepCase{"oldDatabaseOfAnotherUpdate",
                                           [](const test::Installation &at) {
                                               // An oldGreen.mdb with foreign content is not taken
                                               // for an update already applied but stops the step.
                                               // The oldGreen.mdb that a finished update leaves
                                               // behind leads to the "already applied" status
                                               // instead.
                                               sample::BuildDatabase(at.Path("oldGreen.mdb"),
                                                                     "CREATE TABLE Other (x);");
                                           },
                                           "[Error] <dir>/oldGreen.mdbファイルが既に存在します。"}),
    [](const testing::TestParamInfo<FailedDatabaseStepCase> &info) { return std::string(info.param.name); });

// Item(2, 20) gives an item with PlantID 2, a raw TreeA of 20 and the name "名2".
std::shared_ptr<CombiRefferenceItem> Item(std::int32_t id, std::int64_t treeA)
{
    auto item = std::make_shared<CombiRefferenceItem>();
    item->SetPlantID(id);
    item->SetTreeA(automation::Currency::FromRaw(treeA));
    item->SetPlantName(u"名" + automation::FromUtf8(std::to_string(id)));
    return item;
}

TEST_F(MsgFormTest, ApplyOldItemOverwritesEveryNewItemWithThePlantID)
{
    // The PlantIDs are 1, 2 and 1. A search that stopped at the first match would leave the third
    // item at 30.
    auto newList = std::make_shared<CombiRefferenceList>();
    newList->Add(Item(1, 10));
    newList->Add(Item(2, 20));
    newList->Add(Item(1, 30));
    const auto old = Item(1, 99);
    // The class and the name differ from what Item sets, so the checks below show that they are
    // carried over along with TreeA.
    old->SetPlantClass(7);
    old->SetPlantName(u"旧");
    form.ApplyOldItem(old, newList);
    form.ApplyOldItem(Item(5, 55), newList); // no partner: dropped
    form.ApplyOldItem(Item(2, 40), newList);
    form.ApplyOldItem(Item(2, 41), newList); // the later old item wins
    ASSERT_EQ(newList->Count(), 3);
    for (std::int16_t i : {1, 3}) {
        EXPECT_EQ(newList->Item(i)->TreeA(), automation::Currency::FromRaw(99));
        EXPECT_EQ(newList->Item(i)->PlantClass(), 7);
        EXPECT_EQ(newList->Item(i)->PlantName(), u"旧");
        EXPECT_NE(newList->Item(i), old) << "copied, not shared";
    }
    // The value went from 20 to 40 and then to 41, as the two old items were applied in turn.
    EXPECT_EQ(newList->Item(2)->TreeA(), automation::Currency::FromRaw(41));
}

} // namespace

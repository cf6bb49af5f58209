// The window's file menu: nothing unsaved is given up without asking, Save
// As and the recent files, and errors shown in a dialog.
#include "DesignReader.h"
#include "RecentFiles.h"
#include "WindowTesting.h"

#include <terracore/Terracore.h>

#include <QAction>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <functional>

namespace host::tests {
namespace {

using Answer = UserDialogs::SaveAnswer;

// Starts each test with a copy of the tree sample open as design.json, sown in July and without
// edits. Working on a copy lets the tests save freely without changing the sample.
class DocumentFileTest : public WindowTest
{
protected:
    void SetUp() override { path = OpenCopy("tree-cut-slope.json"); }
    // Goes through the spin box as a user would, so the window notices the edit. Setting the value
    // already shown makes QSpinBox send no signal: EditMonth(7) on the fresh sample would change
    // nothing.
    void EditMonth(int month) { Find<QSpinBox>("SeedingMonthSpin")->setValue(month); }
    // Reads the file from disk, not the window's design, which is how the tests tell a saved edit
    // from one only in memory.
    int SavedMonth() const { return ReadDesignFile(path).design->SeedingMonth(); }

    // Stays with the file opened in SetUp, even after Save As or Open moves the window to another
    // one.
    QString path;
};

// What would give up the edits, and how to tell that it went ahead.
struct Discarding
{
    // Becomes part of a test name, so only letters, digits and underscores will do.
    const char *name;
    std::function<bool(MainWindow &, const QString &other)> run;
    // Looks at the window's state, independently of what run returned, so a wrong return value
    // cannot hide what really happened.
    std::function<bool(MainWindow &, const QString &other)> wentAhead;
};

// The cases point into this array, so it has to live as long as the tests run.
const Discarding Discardings[] = {
    {"close", [](MainWindow &w, const QString &) { return w.close(); },
     [](MainWindow &w, const QString &) { return !w.isVisible(); }},
    {"open", [](MainWindow &w, const QString &other) { return w.Open(other); },
     [](MainWindow &w, const QString &other) { return w.Path() == other; }},
    {"new", [](MainWindow &w, const QString &) { return w.New(); },
     [](MainWindow &w, const QString &) { return w.Path().isEmpty(); }},
};

struct PromptCase
{
    const Discarding *action;
    Answer answer;
    const char *answerName;
};

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second ::testing::Test base.
class UnsavedEditsTest : public DocumentFileTest, public ::testing::WithParamInterface<PromptCase>
{
};

TEST_P(UnsavedEditsTest, AreSavedDiscardedOrKept)
{
    const QString other = dir.filePath(QStringLiteral("other.json"));
    ASSERT_TRUE(QFile::copy(SamplePath("grass-fill-slope.json"), other));
    // The close case is judged by isVisible(), which would be false from the start for a window
    // never shown, even after Cancel.
    window->show();
    EditMonth(4);
    ASSERT_TRUE(window->IsModified());
    // The answer has to be queued before the action runs, because the question is asked and
    // answered inside run().
    script.saveAnswers.push_back(GetParam().answer);

    const bool done = GetParam().action->run(*window, other);

    // Exactly one question, naming the file whose edits are at stake, not the one about to be
    // opened.
    ASSERT_EQ(script.asked, QStringList{QStringLiteral("save? design.json")});
    const bool proceeds = GetParam().answer != Answer::Cancel;
    EXPECT_EQ(done, proceeds);
    EXPECT_EQ(GetParam().action->wentAhead(*window, other), proceeds);
    // Saved: the file holds the edit; otherwise it is as it was (July).
    EXPECT_EQ(SavedMonth(), GetParam().answer == Answer::Save ? 4 : 7);
    // After Cancel the edit must live on in the window: month 4 in memory, still 7 in the file.
    if (!proceeds) {
        EXPECT_TRUE(window->IsModified());
        EXPECT_EQ(window->Design().design->SeedingMonth(), 4);
    }
}

std::vector<PromptCase> PromptCases()
{
    std::vector<PromptCase> cases;
    // Taken by reference because the address is kept; a copy would leave the cases pointing at a
    // loop variable that is gone.
    for (const Discarding &action : Discardings) {
        cases.push_back({&action, Answer::Save, "save"});
        cases.push_back({&action, Answer::Discard, "discard"});
        cases.push_back({&action, Answer::Cancel, "cancel"});
    }
    return cases;
}

// Three actions with three answers give nine tests, named for example "close_save" or
// "new_cancel".
INSTANTIATE_TEST_SUITE_P(Actions, UnsavedEditsTest, ::testing::ValuesIn(PromptCases()), [](const auto &info) {
    return std::string(info.param.action->name) + "_" + info.param.answerName;
});

TEST_F(DocumentFileTest, NothingIsAskedWithoutEdits)
{
    EXPECT_TRUE(window->New());
    EXPECT_TRUE(script.asked.isEmpty());
}

TEST_F(DocumentFileTest, TheTitleMarksAChangedDesign)
{
    // windowTitle() returns the text with Qt's [*] placeholder still in it. Qt shows a mark in
    // that place only while isWindowModified() is true, so title and flag are checked separately.
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("design.json[*]")));
    EXPECT_FALSE(window->isWindowModified());
    EditMonth(4);
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_TRUE(window->Save());
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(DocumentFileTest, SavingANewDesignAsksForAFile)
{
    ASSERT_TRUE(window->New());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("無題")));
    EditMonth(5);
    const QString chosen = dir.filePath(QStringLiteral("new-design"));
    // A new design has no path, so Save has to go through the file dialog; this is the name it
    // will be given.
    script.fileNames.push_back(chosen);
    ASSERT_TRUE(window->Save());
    EXPECT_EQ(script.asked, QStringList{QStringLiteral("save: 名前を付けて保存")});
    // The design file's extension is added when none is given.
    EXPECT_EQ(window->Path(), chosen + QStringLiteral(".json"));
    EXPECT_EQ(ReadDesignFile(window->Path()).design->SeedingMonth(), 5);
    EXPECT_FALSE(window->IsModified());
}

TEST_F(DocumentFileTest, SaveAsWritesANewFileAndLeavesTheOld)
{
    EditMonth(9);
    const QString copy = dir.filePath(QStringLiteral("copy.json"));
    script.fileNames.push_back(copy);
    ASSERT_TRUE(window->SaveAs());
    EXPECT_EQ(window->Path(), copy);
    EXPECT_EQ(ReadDesignFile(copy).design->SeedingMonth(), 9);
    // The edit went to the copy only: path still names the first file, which keeps July.
    EXPECT_EQ(SavedMonth(), 7);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("copy.json")));
}

TEST_F(DocumentFileTest, CancellingSaveAsWritesNothing)
{
    EditMonth(9);
    // An empty name is how a cancelled file dialog answers. Save As must then return false and
    // leave the edit marked as unsaved.
    script.fileNames.push_back(QString());
    EXPECT_FALSE(window->SaveAs());
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(SavedMonth(), 7);
}

TEST_F(DocumentFileTest, RecentFilesListTheNewestFirstAndOpenFromTheMenu)
{
    const QString second = OpenCopy("grass-fill-slope.json", "second.json");
    auto *menu = Find<QMenu>("RecentFilesMenu");
    // Must stop the test on failure, since the next lines index into the list.
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&1 second.json"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("&2 design.json"));
    // Opening an entry moves it to the front instead of adding it again, so the later window lists
    // two files with design.json first.
    menu->actions()[1]->trigger();
    EXPECT_EQ(window->Path(), path);
    // A window opened later finds the same list in the settings.
    MainWindow later;
    auto *laterMenu = later.findChild<QMenu *>(QStringLiteral("RecentFilesMenu"));
    ASSERT_EQ(laterMenu->actions().size(), 2);
    EXPECT_EQ(laterMenu->actions()[0]->text(), QStringLiteral("&1 design.json"));
}

TEST_F(DocumentFileTest, AFileThatCannotBeOpenedIsShownInADialogAndTheDesignStays)
{
    const QString broken = dir.filePath(QStringLiteral("broken.json"));
    WriteAll(broken, "{\n  \"bookType\": \"Granite\"\n}\n");
    EditMonth(3);
    // One answer for each of the two Open calls below: the first fails and leaves the edit in
    // place, so the second has to ask again.
    script.saveAnswers = {Answer::Discard, Answer::Discard};
    EXPECT_FALSE(window->Open(broken));
    ASSERT_EQ(script.errors.size(), 1);
    // The message has to name the key that was refused, so that the user can find it in the file.
    EXPECT_TRUE(script.errors[0].contains(QStringLiteral("bookType"))) << script.errors[0].toStdString();
    EXPECT_EQ(window->Path(), path);
    EXPECT_FALSE(window->statusBar()->currentMessage().isEmpty());
    // The next file that opens takes the message away.
    EXPECT_TRUE(window->Open(path));
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
}

TEST_F(DocumentFileTest, AFileGoneFromTheRecentListIsTakenOff)
{
    const QString second = OpenCopy("grass-fill-slope.json", "second.json");
    ASSERT_TRUE(QFile::remove(second));
    auto *menu = Find<QMenu>("RecentFilesMenu");
    // The newest entry is second.json, whose file was just removed. The failed open shows one
    // error and drops the entry, and design.json moves up to number 1.
    menu->actions()[0]->trigger();
    EXPECT_EQ(script.errors.size(), 1);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&1 design.json"));
}

TEST_F(DocumentFileTest, TheStandardShortcutsReachTheActions)
{
    const struct
    {
        const char *action;
        QKeySequence::StandardKey key;
    } rows[] = {{"NewAction", QKeySequence::New},   {"OpenAction", QKeySequence::Open},
                {"SaveAction", QKeySequence::Save}, {"SaveAsAction", QKeySequence::SaveAs},
                {"UndoAction", QKeySequence::Undo}, {"RedoAction", QKeySequence::Redo},
                {"QuitAction", QKeySequence::Quit}};
    for (const auto &row : rows) {
        auto *action = Find<QAction>(row.action);
        ASSERT_NE(action, nullptr);
        // Whole lists are compared because a platform may bind several keys to a standard action,
        // or none.
        EXPECT_EQ(action->shortcuts(), QKeySequence::keyBindings(row.key)) << row.action;
        // The ampersand marks the letter that reaches the menu entry by keyboard.
        EXPECT_TRUE(action->text().contains(u'&')) << row.action;
    }
}

} // namespace
} // namespace host::tests

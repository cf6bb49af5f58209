#pragma once

// Helpers of the tests that drive the window: answers to its dialogs given
// in advance, and settings of the test's own.

#include "MainWindow.h"
#include "PlantDatabase.h"
#include "TestDesigns.h"
#include "UserDialogs.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace host::tests {

/// The window's questions answered from lists filled by the test; a
/// question with no answer left fails the test and is cancelled.
class ScriptedDialogs : public UserDialogs
{
public:
    struct Script
    {
        std::deque<SaveAnswer> saveAnswers;
        std::deque<QString> fileNames;
        std::deque<std::vector<std::size_t>> plantChoices;
        /// What the window asked, in order ("save?", "open: <caption>", …).
        QStringList asked;
        QStringList errors;
        QStringList warnings;
    };

    explicit ScriptedDialogs(Script &script) : m_script(script) {}

    SaveAnswer AskToSaveChanges(QWidget *, const QString &document) override
    {
        m_script.asked << QStringLiteral("save? ") + document;
        if (m_script.saveAnswers.empty()) {
            ADD_FAILURE() << "unexpected question whether to save " << document.toStdString();
            return SaveAnswer::Cancel;
        }
        const SaveAnswer answer = m_script.saveAnswers.front();
        m_script.saveAnswers.pop_front();
        return answer;
    }
    QString OpenFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        return FileName(QStringLiteral("open: ") + caption);
    }
    QString SaveFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        return FileName(QStringLiteral("save: ") + caption);
    }
    void ShowError(QWidget *, const QString &title, const QString &text) override
    {
        m_script.asked << QStringLiteral("error: ") + title;
        m_script.errors << text;
    }
    void ShowWarning(QWidget *, const QString &title, const QString &text) override
    {
        m_script.asked << QStringLiteral("warning: ") + title;
        m_script.warnings << text;
    }
    std::vector<std::size_t> ChoosePlants(QWidget *, const std::vector<DatabasePlant> &) override
    {
        m_script.asked << QStringLiteral("plants");
        if (m_script.plantChoices.empty())
            return {};
        auto chosen = m_script.plantChoices.front();
        m_script.plantChoices.pop_front();
        return chosen;
    }

private:
    QString FileName(const QString &question)
    {
        m_script.asked << question;
        if (m_script.fileNames.empty()) {
            ADD_FAILURE() << "unexpected file question " << question.toStdString();
            return {};
        }
        QString name = m_script.fileNames.front();
        m_script.fileNames.pop_front();
        return name;
    }

    Script &m_script;
};

/// A window on a copy of a sample design, with settings in a folder of its
/// own and its dialogs answered by `script`.
class WindowTest : public ::testing::Test
{
protected:
    WindowTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        window = std::make_unique<MainWindow>();
        window->SetDialogs(std::make_unique<ScriptedDialogs>(script));
    }
    ~WindowTest() override { window.reset(); }

    /// Copies sample `name` into the test's folder as `as` and opens it.
    QString OpenCopy(const char *name, const char *as = "design.json")
    {
        const QString path = dir.filePath(QString::fromUtf8(as));
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(SamplePath(name), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(window->Open(path));
        return path;
    }
    template <class T> T *Find(const char *name) const
    {
        auto *w = window->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTemporaryDir settingsDir;
    QTemporaryDir dir;
    ScriptedDialogs::Script script;
    std::unique_ptr<MainWindow> window;
};

} // namespace host::tests

#pragma once

// The parts of MainWindow, shared by the files that build and run it.

#include "MainWindow.h"

#include <QSettings>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;

namespace mixview {
class MixviewIniter;
}

namespace host {

class DesignStepPages;
class DocumentController;
class RecentFiles;
class ReferenceFrame;
class SeedTableView;

class MainWindow::Private
{
public:
    explicit Private(MainWindow *window);

    // Built once by the constructor (MainWindow.cpp).
    QWidget *BuildCentral();
    QListWidget *BuildStepList(QWidget *parent);
    QWidget *BuildTableBox(QWidget *parent);
    void ConnectParts();
    void ConnectTable();

    // The menus and the tool bar (MainWindowMenus.cpp).
    void BuildMenus();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildHelpMenu();
    void ShowAbout();

    // What the file menu does (MainWindowFile.cpp).
    /// Runs `action`; an error that stops it is shown in a dialog titled
    /// `title` and in the status bar, and the window stays as it was.
    bool RunAction(const QString &title, const std::function<void()> &action);
    /// Whether unsaved edits may go: true when there are none, or the user
    /// saved them or chose to discard them.
    bool MayDiscardEdits();
    bool OpenFile(const QString &path);
    bool SaveTo(const QString &path);
    void OpenFromDialog();
    void ReportFromDialog();
    void AddPlantsFromDatabase();
    QString StartFolder() const;

    // Following the document.
    void ShowDesign(bool sameDocument);
    void ShowTitle();
    void Record(const QString &what, const QString &mergeKey);

    MainWindow *const q;
    QSettings settings;
    std::unique_ptr<UserDialogs> dialogs;
    DocumentController *document = nullptr;
    mixview::MixviewIniter *initer = nullptr;
    QListWidget *steps = nullptr;
    DesignStepPages *pages = nullptr;
    SeedTableView *table = nullptr;
    QLabel *totals = nullptr;
    ReferenceFrame *frame = nullptr;
    QSplitter *upper = nullptr;
    QSplitter *outer = nullptr;
    QMenu *recentMenu = nullptr;
    RecentFiles *recent = nullptr;
    bool refreshing = false;
};

} // namespace host

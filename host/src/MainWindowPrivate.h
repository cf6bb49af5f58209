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
class ReportActions;
class SeedTableView;
struct SeedTable;
struct TableEntry;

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
    /// Takes a figure typed into the table as the edit `what`: a refused one
    /// is shown in a dialog and the cell shows the design's figure again; an
    /// unusual one is taken with a warning.
    void TakeEntry(const QString &what, const TableEntry &entry,
                   const std::function<void(HostDesign &)> &apply);
    /// The seeding-rate table of the design as it is now. Throws
    /// automation::Error (an overflow, naming the plant and the figure).
    SeedTable CurrentTable() const;

    // The menus and the tool bar (MainWindowMenus.cpp).
    void BuildMenus();
    void BuildFileMenu();
    /// The print, preview and PDF rows of the report.
    void BuildReportActions(QMenu *file);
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
    /// Asks for a design file in `folder` (empty: StartFolder) and opens it,
    /// once the edits may go.
    void OpenFromDialog(const QString &caption, const QString &folder = {});
    void ReportFromDialog();
    /// A report file to write, asked beside the design; empty when cancelled.
    QString AskReportFile(const QString &caption, const QString &extension, const QString &filter);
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
    QLabel *missing = nullptr;
    ReferenceFrame *frame = nullptr;
    QSplitter *upper = nullptr;
    QSplitter *outer = nullptr;
    QMenu *recentMenu = nullptr;
    RecentFiles *recent = nullptr;
    ReportActions *reports = nullptr;
    bool refreshing = false;
};

} // namespace host

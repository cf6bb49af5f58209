/*
 * Builds the menus and tool bars and ties each row to the command it runs. The rows hold no logic
 * of their own: they call the public commands of the window or helpers of Private, which ask their
 * questions and report errors. The document must exist before BuildMenus runs, since the edit menu
 * takes its undo stack at once. BuildFileMenu also creates the recent list and the report actions,
 * which the file commands and dialogs use later.
 */
#include "MainWindowPrivate.h"

#include "CommandLine.h"
#include "DocumentController.h"
#include "RecentFiles.h"
#include "ReportActions.h"
#include "SampleDesigns.h"
#include "SeedTable.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// The menu owns the action it makes. The object name gives the row an identity that does not
// depend on its text. setShortcuts with a standard key takes every binding the platform has for
// it; UnknownKey marks a row without a shortcut.
QAction *AddRow(QMenu *menu, const QString &text, const QString &name, QKeySequence::StandardKey key)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    if (key != QKeySequence::UnknownKey)
        action->setShortcuts(key);
    return action;
}

} // namespace

void MainWindow::Private::BuildMenus()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildHelpMenu();
}

void MainWindow::Private::BuildFileMenu()
{
    QMenu *file = q->menuBar()->addMenu(u"ファイル(&F)"_s);
    QAction *create = AddRow(file, u"新規作成(&N)"_s, u"NewAction"_s, QKeySequence::New);
    QAction *open = AddRow(file, u"開く(&O)…"_s, u"OpenAction"_s, QKeySequence::Open);
    // Added here only to give the submenu its place below "open"; RecentFiles gets it further
    // down.
    recentMenu = file->addMenu(u"最近使ったファイル(&R)"_s);
    recentMenu->setObjectName(u"RecentFilesMenu"_s);
    file->addSeparator();
    QAction *save = AddRow(file, u"保存(&S)"_s, u"SaveAction"_s, QKeySequence::Save);
    QAction *saveAs = AddRow(file, u"名前を付けて保存(&A)…"_s, u"SaveAsAction"_s, QKeySequence::SaveAs);
    file->addSeparator();
    QAction *report = AddRow(file, u"CSV 出力(&E)…"_s, u"ReportAction"_s, QKeySequence::UnknownKey);
    // Adds its rows at the current end of the menu, so the call has to stand between the CSV row
    // and the separator.
    BuildReportActions(file);
    file->addSeparator();
    QAction *quit = AddRow(file, u"終了(&X)"_s, u"QuitAction"_s, QKeySequence::Quit);
    connect(create, &QAction::triggered, q, [this] { q->New(); });
    connect(open, &QAction::triggered, q, [this] { OpenFromDialog(u"設計ファイルを開く"_s); });
    connect(save, &QAction::triggered, q, [this] { q->Save(); });
    connect(saveAs, &QAction::triggered, q, [this] { q->SaveAs(); });
    connect(report, &QAction::triggered, q, [this] { ReportFromDialog(); });
    // Closing goes through the window's closeEvent, the same way as its close button.
    connect(quit, &QAction::triggered, q, &QWidget::close);
    // Needs recentMenu, which therefore has to be made first. StartFolder reads `recent` without a
    // null check, so no file dialog may be asked for a start folder before this point.
    recent = new RecentFiles(settings, *recentMenu, q);
    connect(recent, &RecentFiles::OpenRequested, q, [this](const QString &path) { q->Open(path); });
    QToolBar *tools = q->addToolBar(u"ファイル"_s);
    // QMainWindow::saveState and restoreState recognise tool bars by their object names.
    tools->setObjectName(u"FileToolBar"_s);
    tools->addActions({create, open, save, report});
}

// The callbacks look up the document, the table and the dialogs when they run, not when they are
// handed over. That matters for AskReportFile: it can reach `recent` through StartFolder, and
// `recent` is still null while this method runs.
void MainWindow::Private::BuildReportActions(QMenu *file)
{
    // Each takes the table as it is when chosen; a failure stops the action
    // as any other does, in a dialog.
    reports = new ReportActions(
        q, [this] { return CurrentTable(); }, [this] { return document->Path(); },
        [this] { return AskReportFile(u"播種量計算書を PDF に書き出す"_s, u".pdf"_s, u"PDF (*.pdf)"_s); });
    connect(reports, &ReportActions::Done, q, [this](const QString &m) { q->statusBar()->showMessage(m); });
    // These errors arrive as a signal and not as an exception, so RunAction cannot catch them; the
    // handler does the same two steps, status bar and dialog.
    connect(reports, &ReportActions::Failed, q, [this](const QString &m) {
        q->statusBar()->showMessage(m);
        dialogs->ShowError(q, u"播種量計算書を出力できません"_s, m);
    });
    file->addActions({reports->PdfAction(), reports->PreviewAction(), reports->PrintAction()});
}

void MainWindow::Private::BuildEditMenu()
{
    QMenu *edit = q->menuBar()->addMenu(u"編集(&E)"_s);
    QUndoStack *history = document->UndoStack();
    // The stack's own actions enable and disable themselves as the history changes. They also set
    // their text on each change; the connections below are made later, so they run after that and
    // their text wins.
    QAction *undo = history->createUndoAction(q, u"元に戻す"_s);
    undo->setObjectName(u"UndoAction"_s);
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = history->createRedoAction(q, u"やり直し"_s);
    redo->setObjectName(u"RedoAction"_s);
    redo->setShortcuts(QKeySequence::Redo);
    // The texts follow the edit ("元に戻す: 施工時期"); the mnemonic stays.
    connect(history, &QUndoStack::undoTextChanged, undo, [undo](const QString &what) {
        undo->setText(what.isEmpty() ? u"元に戻す(&U)"_s : u"元に戻す(&U): "_s + what);
    });
    connect(history, &QUndoStack::redoTextChanged, redo, [redo](const QString &what) {
        redo->setText(what.isEmpty() ? u"やり直し(&R)"_s : u"やり直し(&R): "_s + what);
    });
    // The signals come only when a text changes, so the first texts, with their mnemonics, are set
    // by hand.
    undo->setText(u"元に戻す(&U)"_s);
    redo->setText(u"やり直し(&R)"_s);
    edit->addActions({undo, redo});
    QToolBar *tools = q->addToolBar(u"編集"_s);
    tools->setObjectName(u"EditToolBar"_s);
    tools->addActions({undo, redo});
}

void MainWindow::Private::BuildHelpMenu()
{
    QMenu *help = q->menuBar()->addMenu(u"ヘルプ(&H)"_s);
    QAction *samples =
        AddRow(help, u"サンプル設計を開く(&S)…"_s, u"OpenSampleAction"_s, QKeySequence::UnknownKey);
    QAction *about = AddRow(help, u"greenhost について(&A)"_s, u"AboutAction"_s, QKeySequence::UnknownKey);
    QAction *aboutQt = AddRow(help, u"Qt について(&Q)"_s, u"AboutQtAction"_s, QKeySequence::UnknownKey);
    // OpenFromDialog takes an empty folder to mean StartFolder, so without a sample folder the row
    // would open an ordinary file dialog; it is disabled instead. This is decided once, when the
    // menu is built.
    samples->setEnabled(!SampleDesignsFolder().isEmpty());
    connect(samples, &QAction::triggered, q,
            [this] { OpenFromDialog(u"サンプル設計を開く"_s, SampleDesignsFolder()); });
    connect(about, &QAction::triggered, q, [this] { ShowAbout(); });
    connect(aboutQt, &QAction::triggered, q, &QApplication::aboutQt);
}

void MainWindow::Private::ShowAbout()
{
    const QString folder = SampleDesignsFolder();
    // The text is HTML, so both inserted values are escaped: a folder named a&b must appear as
    // such. Passing them in a single arg call also keeps a "%2" inside the first value from being
    // replaced.
    QMessageBox::about(
        q, u"greenhost について"_s,
        u"<p><b>%1</b></p><p>のり面緑化の配合設計を行う部品群のサンプルホストです。</p>"
        "<p>サンプル設計のフォルダ:<br><code>%2</code></p>"_s.arg(
            VersionText().trimmed().toHtmlEscaped(),
            folder.isEmpty() ? u"（見つかりません）"_s : QDir::toNativeSeparators(folder).toHtmlEscaped()));
}

} // namespace host

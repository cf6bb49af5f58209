/*
 * Runs the file commands of the window: new, open, save, save as, the CSV report and taking plants
 * from a database. Commands that replace the design first pass MayDiscardEdits, which may itself
 * run Save and through it SaveAs. Work that can throw goes through RunAction, which turns the
 * exception into a dialog and a false result, so callers only test a bool. OpenFile and SaveTo add
 * their path to the recent list once that work succeeded, and the list in turn helps StartFolder
 * find a folder for the next dialog.
 */
#include "MainWindowPrivate.h"

#include "CsvReport.h"
#include "DesignError.h"
#include "DesignStepPages.h"
#include "DocumentController.h"
#include "DurableSave.h"
#include "PlantDatabase.h"
#include "PlantListEditor.h"
#include "RecentFiles.h"
#include "ReportProgress.h"
#include "SampleDesigns.h"
#include "SeedTable.h"
#include "UserDialogs.h"

#include <terracore/GreenData.h>

#include <automation/Error.h>

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace host {

using namespace Qt::StringLiterals;

namespace {

const QString DesignFilter = u"設計 (*.json)"_s;
const QString DatabaseKey = u"plantDatabase"_s;

} // namespace

// The message is declared outside the try block so that both handlers share one way of reporting
// it. An automation::Error carries its text as UTF-16 in Description(), a standard exception is
// read as UTF-8 from what(); an exception of neither kind passes on to the caller.
bool MainWindow::Private::RunAction(const QString &title, const std::function<void()> &action)
{
    QString error;
    try {
        action();
        return true;
    } catch (const automation::Error &e) {
        error = QString::fromStdU16String(e.Description());
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    q->statusBar()->showMessage(error);
    dialogs->ShowError(q, title, error);
    return false;
}

bool MainWindow::Private::MayDiscardEdits()
{
    if (!document->IsModified())
        return true;
    switch (dialogs->AskToSaveChanges(q, document->DisplayName())) {
    case UserDialogs::SaveAnswer::Save:
        // A save that fails, or is cancelled in the file dialog, answers false here, so the edits
        // stay and the command that asked stops.
        return q->Save();
    case UserDialogs::SaveAnswer::Discard:
        return true;
    case UserDialogs::SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool MainWindow::Private::OpenFile(const QString &path)
{
    const bool opened = RunAction(u"設計ファイルを開けません"_s, [&] { document->Open(path); });
    if (!opened) {
        // A path that names no file leaves the recent list; a file that exists but cannot be
        // opened as a design keeps its entry.
        if (!QFileInfo(path).isFile())
            recent->Remove(path);
        return false;
    }
    recent->Add(path);
    // Takes away an error that an earlier attempt may have left in the status bar.
    q->statusBar()->clearMessage();
    return true;
}

bool MainWindow::Private::SaveTo(const QString &path)
{
    if (!RunAction(u"保存できません"_s, [&] { document->SaveAs(path); }))
        return false;
    recent->Add(path);
    q->statusBar()->showMessage(u"%1 に保存しました。"_s.arg(path));
    return true;
}

// Tries the folder of the design, then that of the first recent file, then the folder of the
// samples.
QString MainWindow::Private::StartFolder() const
{
    if (!document->Path().isEmpty())
        return QFileInfo(document->Path()).absolutePath();
    if (!recent->Files().isEmpty())
        return QFileInfo(recent->Files().first()).absolutePath();
    return SampleDesignsFolder();
}

void MainWindow::Private::OpenFromDialog(const QString &caption, const QString &folder)
{
    if (!MayDiscardEdits())
        return;
    // The start folder follows the file saved just now, if the user chose to.
    const QString chosen =
        dialogs->OpenFileName(q, caption, folder.isEmpty() ? StartFolder() : folder, DesignFilter);
    // OpenFile and not Open: after the answer "discard" the document still counts as modified, and
    // Open would ask the same question again.
    if (!chosen.isEmpty())
        OpenFile(chosen);
}

QString MainWindow::Private::AskReportFile(const QString &caption, const QString &extension,
                                           const QString &filter)
{
    // completeBaseName drops only the last ending: with the extension .csv, a design slope.v2.json
    // suggests slope.v2.csv.
    const QString base =
        document->Path().isEmpty() ? u"seeding-rate"_s : QFileInfo(document->Path()).completeBaseName();
    return dialogs->SaveFileName(q, caption, QDir(StartFolder()).filePath(base + extension), filter);
}

void MainWindow::Private::ReportFromDialog()
{
    const QString chosen = AskReportFile(u"播種量の表を CSV に書き出す"_s, u".csv"_s, u"CSV (*.csv)"_s);
    if (!chosen.isEmpty())
        q->WriteReport(chosen);
}

void MainWindow::Private::AddPlantsFromDatabase()
{
    const QString path =
        dialogs->OpenFileName(q, u"植物データベースを開く"_s, settings.value(DatabaseKey).toString(),
                              u"植物データベース (*.mdb *.sqlite *.db);;すべてのファイル (*)"_s);
    if (path.isEmpty())
        return;
    std::vector<DatabasePlant> plants;
    if (!RunAction(u"植物データベースを読めません"_s,
                   [&] { plants = ReadPlantDatabase(path, document->Design().design->BookType()); }))
        return;
    // Remembered only after the file was read, so that a file that fails does not become the next
    // suggestion; one without plants is still remembered.
    settings.setValue(DatabaseKey, path);
    if (plants.empty()) {
        dialogs->ShowError(q, u"植物がありません"_s, u"%1 にはユーザー登録植物がありません。"_s.arg(path));
        return;
    }
    std::vector<DatabasePlant> chosen;
    for (const std::size_t k : dialogs->ChoosePlants(q, plants)) {
        // The dialog answers with positions in `plants`; one past the end is passed over.
        if (k < plants.size())
            chosen.push_back(plants[k]);
    }
    pages->Plants().AddPlants(chosen);
}

bool MainWindow::New()
{
    if (!d->MayDiscardEdits())
        return false;
    // With an empty path the design counts as never saved, so the next Save asks for a name.
    d->document->Reset(NewHostDesign(), {});
    statusBar()->clearMessage();
    return true;
}

bool MainWindow::Open(const QString &path)
{
    return d->MayDiscardEdits() && d->OpenFile(path);
}

bool MainWindow::Save()
{
    return d->document->Path().isEmpty() ? SaveAs() : d->SaveTo(d->document->Path());
}

bool MainWindow::SaveAs()
{
    const QString suggested =
        d->document->Path().isEmpty() ? QDir(d->StartFolder()).filePath(u"無題.json"_s) : d->document->Path();
    QString chosen = d->dialogs->SaveFileName(this, u"名前を付けて保存"_s, suggested, DesignFilter);
    if (chosen.isEmpty())
        return false;
    // A name typed without an ending gets one: slope becomes slope.json, while slope.txt stays as
    // typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u".json"_s;
    return d->SaveTo(chosen);
}

bool MainWindow::WriteReport(const QString &path, const QDBusConnection &bus, int paceMs)
{
    // Two outcomes are kept apart: `ran` is false when an exception stopped the report, `done`
    // stays false when the user cancelled it. The status bar is written only if `ran`, or the
    // error RunAction has just put there would be covered.
    bool done = false;
    const bool ran = d->RunAction(u"CSV に書き出せません"_s, [&] {
        const QString design = d->document->Path();
        // Thrown inside the action so that the refusal reaches the user through RunAction like
        // other errors. A design never saved has no file to compare with.
        if (!design.isEmpty() && IsSameFile(path, design))
            throw ReportError(u"%1 は設計ファイルです。CSV はほかのファイルに書き出してください。"_s.arg(path)
                                  .toStdString());
        // The table is built inside the action as well, because CurrentTable throws when a figure
        // overflows.
        done = WriteReportShowingProgress(this, d->CurrentTable(), path, bus, paceMs);
    });
    if (ran)
        statusBar()->showMessage(done ? u"%1 に書き出しました。"_s.arg(path)
                                      : u"書き出しを取り消しました。ファイルは変わっていません。"_s);
    return ran && done;
}

} // namespace host

/*
 * Writes the CSV report with a visible, cancellable progress window. It first tries to start the
 * wait window over D-Bus and hands the writing to WriteReportUnderWaitWindow; if starting throws
 * automation::Error, it writes under a QProgressDialog instead, whose callback updates the bar and
 * keeps the pace.
 */
#include "ReportProgress.h"

#include "CsvReport.h"
#include "WaitWindowTask.h"

#include <automation/Error.h>

#include <QDateTime>
#include <QProgressDialog>
#include <QWidget>

#include <memory>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// The wait window, started; null when the bus cannot give one.
std::unique_ptr<WaitWindowTask> StartedWaitWindow(QWidget *owner, const QDBusConnection &bus)
{
    try {
        auto task = std::make_unique<WaitWindowTask>(CsvReportCaption(), bus);
        task->Start(owner ? static_cast<std::int32_t>(owner->winId()) : 0);
        return task;
    } catch (const automation::Error &) {
        return nullptr;
    }
}

bool WriteUnderProgressDialog(QWidget *owner, const SeedTable &table, const QString &path, int paceMs)
{
    QProgressDialog dialog(CsvReportCaption(), u"キャンセル"_s, 0, 0, owner);
    dialog.setObjectName(u"ReportProgressDialog"_s);
    dialog.setWindowTitle(u"CSV 出力"_s);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    // With auto reset on, reaching the maximum would reset and hide the dialog.
    dialog.setAutoReset(false);
    // Kept outside the callback so that the time of one step is still known at the next.
    qint64 lastStep = QDateTime::currentMSecsSinceEpoch();
    return WriteCsvReport(table, path, [&](int done, int total) {
        dialog.setMaximum(total);
        // On a window-modal dialog setValue also processes events, which lets a click on the
        // cancel button reach wasCanceled.
        dialog.setValue(done);
        return KeepPace(lastStep, paceMs, [&dialog] { return dialog.wasCanceled(); });
    });
}

} // namespace

bool WriteReportShowingProgress(QWidget *owner, const SeedTable &table, const QString &path,
                                const QDBusConnection &bus, int paceMs)
{
    if (const auto task = StartedWaitWindow(owner, bus)) {
        const bool done = WriteReportUnderWaitWindow(table, path, *task, paceMs);
        task->Stop();
        return done;
    }
    return WriteUnderProgressDialog(owner, table, path, paceMs);
}

} // namespace host

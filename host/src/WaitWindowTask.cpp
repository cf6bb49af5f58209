/*
 * Paces a long task and lets the user cancel it while the server's window is up. The constructor
 * prepares the window, Start shows it, and the task calls KeepGoing between steps until that
 * returns false. The cancel callback only sets a flag, so the task itself has to stop.
 */
#include "WaitWindowTask.h"

#include "CsvReport.h"

#include <hourpane/GreenWaitWindow.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

namespace host {

WaitWindowTask::WaitWindowTask(const QString &caption, const QDBusConnection &bus)
    : m_window(std::make_unique<hourpane::GreenWaitWindow>(bus))
{
    m_window->SetLabelCaption(caption);
    m_window->SetButtonVisible(true);
    // The callback keeps this object's address, which holds because the class cannot be copied.
    m_window->SetOnCancelButtonClicked([this] { m_cancelled = true; });
}

WaitWindowTask::~WaitWindowTask()
{
    try {
        Stop();
    } catch (...) {
        // The server may have gone with the session; nothing is left to hide.
    }
}

void WaitWindowTask::Start(std::int32_t owner)
{
    // A cancel from an earlier run must not end this one.
    m_cancelled = false;
    m_window->StartAnime(owner);
    m_running = true;
    m_lastStep = QDateTime::currentMSecsSinceEpoch();
}

bool WaitWindowTask::KeepGoing(int paceMs)
{
    // The server calls the host back on cancel; the call is answered here.
    return KeepPace(m_lastStep, paceMs, [this] { return m_cancelled; });
}

void WaitWindowTask::Stop()
{
    if (m_running) {
        // Cleared before the call, so that the destructor does not try again if StopAnime throws.
        m_running = false;
        m_window->StopAnime();
    }
}

bool KeepPace(qint64 &lastStep, int paceMs, const std::function<bool()> &stopped)
{
    // Runs once even at pace 0, so that every step lets a cancel in. At pace 100 with 30 ms gone,
    // it alternates between events and 10 ms sleeps until 100 ms have passed.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (stopped())
            return false;
        if (QDateTime::currentMSecsSinceEpoch() - lastStep < paceMs)
            QThread::msleep(10);
    } while (QDateTime::currentMSecsSinceEpoch() - lastStep < paceMs);
    lastStep = QDateTime::currentMSecsSinceEpoch();
    return !stopped();
}

QString CsvReportCaption()
{
    return QStringLiteral("播種量の表を書き出しています…");
}

bool WriteReportUnderWaitWindow(const SeedTable &table, const QString &path, WaitWindowTask &task, int paceMs)
{
    return WriteCsvReport(table, path, [&task, paceMs](int, int) { return task.KeepGoing(paceMs); });
}

} // namespace host

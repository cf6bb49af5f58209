#pragma once

#include <QDBusConnection>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace hourpane {
class GreenWaitWindow;
}

namespace host {

struct SeedTable;

/// A long task of the host shown by the wait window of the Hourpane server
/// (Hourpane.GreenWaitWindow on the session bus): the window appears owned
/// by the host's window with a message and a cancel button; the task asks
/// KeepGoing between its steps, which lets the cancel event in.
class WaitWindowTask
{
public:
    /// Creates the wait window; throws automation::Error when the server
    /// cannot be reached.
    explicit WaitWindowTask(const QString &caption,
                            const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~WaitWindowTask();

    WaitWindowTask(const WaitWindowTask &) = delete;
    WaitWindowTask &operator=(const WaitWindowTask &) = delete;

    /// Shows the window owned by the X11 window `owner` (0: none) and starts
    /// its animation.
    void Start(std::int32_t owner);
    /// Handles what arrived (the cancel event among it) and waits until at
    /// least `paceMs` have passed since the last call; false once the user
    /// pressed cancel.
    bool KeepGoing(int paceMs = 0);
    bool IsCancelled() const { return m_cancelled; }
    /// Hides the window. Also done by the destructor.
    void Stop();

    hourpane::GreenWaitWindow &Window() { return *m_window; }

private:
    std::unique_ptr<hourpane::GreenWaitWindow> m_window;
    bool m_cancelled = false;
    bool m_running = false;
    qint64 m_lastStep = 0;
};

/// The pace of a long task that the user follows: handles what arrived (a
/// cancel among it) and waits until at least `paceMs` have passed since
/// `lastStep`, which it then moves on. False as soon as `stopped` says so.
bool KeepPace(qint64 &lastStep, int paceMs, const std::function<bool()> &stopped);

/// The message of the wait window, or of the progress dialog, while the CSV
/// report is written.
QString CsvReportCaption();

/// Writes the CSV report of `table` to `path` while `task` (started) shows
/// the wait window, one line per step of at least `paceMs`. False when the
/// user cancelled: `path` is then as it was. Throws ReportError.
bool WriteReportUnderWaitWindow(const SeedTable &table, const QString &path, WaitWindowTask &task,
                                int paceMs);

} // namespace host

#pragma once

#include <QDBusConnection>
#include <QMainWindow>

#include <memory>

namespace host {

struct CommandLine;
struct HostDesign;

/// The window of the sample host: the design steps in their order on the
/// left, the page of the chosen step (the work panels of the selection flow
/// on the vegetation-work step), the seeding-rate table and the panel frame
/// with the reference panels of the selected plant.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    /// Shows a design read from `path`; saving writes back there.
    void SetDesign(HostDesign host, const QString &path);
    const HostDesign &Design() const;
    /// Shows design step `step` (0: work outline … 8: combination calculation).
    void ShowStep(int step);
    /// Derives the factors again and refreshes the table and the panels.
    void Refresh();

    /// Saves the design to its file (atomically). False, with the reason in
    /// the status bar, when it cannot be written.
    bool Save();
    /// Writes the CSV report under the wait window on `bus`, or with a
    /// progress dialog when the bus has no wait window; each line waits
    /// `paceMs` so that the user can follow and cancel. False when cancelled
    /// or failed (the reason in the status bar); the file is then left as it
    /// was. The design file itself is never written over.
    bool WriteReport(const QString &path, const QDBusConnection &bus = QDBusConnection::sessionBus(),
                     int paceMs = 150);

private:
    class Private;
    std::unique_ptr<Private> const d;
};

/// Opens the window on the design of the command line and runs it.
int RunMainWindow(const CommandLine &command);

} // namespace host

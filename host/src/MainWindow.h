#pragma once

#include <QDBusConnection>
#include <QMainWindow>

#include <memory>

namespace host {

struct CommandLine;
struct HostDesign;
class UserDialogs;

/// The window of the sample host: the design steps in their order on the
/// left, the page of the chosen step (the work panels of the selection flow
/// on the vegetation-work step) and the seeding-rate table beside it, and
/// the panel frame with the reference panels of the selected plant below.
/// Every edit can be undone; nothing unsaved is given up without asking.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    /// Asks its questions through `dialogs` from now on (tests answer them).
    void SetDialogs(std::unique_ptr<UserDialogs> dialogs);

    /// Shows a design read from `path` (empty: a new design); saving writes
    /// back there. The history of edits starts afresh.
    void SetDesign(HostDesign host, const QString &path);
    const HostDesign &Design() const;
    /// The file of the design, empty for a design never saved.
    QString Path() const;
    bool IsModified() const;
    /// Shows design step `step` (0: work outline … 8: combination calculation).
    void ShowStep(int step);
    /// Derives the factors again and refreshes the table and the panels.
    void Refresh();

    /// 新規作成, 開く, 保存 and 名前を付けて保存 as the menu runs them: each
    /// asks what it must (whether to save unsaved edits, a file name) and
    /// reports errors in a dialog. False when nothing was done.
    bool New();
    bool Open(const QString &path);
    bool Save();
    bool SaveAs();

    /// Writes the CSV report under the wait window on `bus`, or with a
    /// progress dialog when the bus has no wait window; each line waits
    /// `paceMs` so that the user can follow and cancel. False when cancelled
    /// or failed (the error shown in a dialog); the file is then left as it
    /// was. The design file itself is never written over.
    bool WriteReport(const QString &path, const QDBusConnection &bus = QDBusConnection::sessionBus(),
                     int paceMs = 150);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class Private;
    friend class Private;
    std::unique_ptr<Private> const d;
};

/// Opens the window on the design of the command line and runs it.
int RunMainWindow(const CommandLine &command);

} // namespace host

#pragma once

#include <renewkit/CombiRefferenceItem.h>
#include <renewkit/CombiRefferenceList.h>
#include <renewkit/Connection.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <string>

namespace renewkit {

/// The updater's progress window. Its first activation (when it is first
/// shown) runs the whole update: the combination reference data step, then
/// the database step, with their status labels and the run log Update.txt
/// in the program directory; then the window closes, which ends the program.
class MsgForm : public QWidget
{
public:
    /// How a run ended.
    enum class Outcome {
        NotRun,
        Succeeded,
        Failed,  ///< an update step failed (the failure message was shown)
        Stopped, ///< an error outside the steps stopped the run (the log could not be written)
    };

    /// `programDir`: the directory the update works on, without a trailing separator.
    explicit MsgForm(const QString &programDir, QWidget *parent = nullptr);
    ~MsgForm() override;

    /// Both steps; true when both succeeded or the database step was already applied.
    bool RunUpdate();
    /// Carries the values of CombiData.dat over into CombiData0.dat.
    bool UpdateCombiData();
    /// Copies `oldItem` onto every item of `newList` with the same PlantID,
    /// searching the whole list. UpdateCombiData gets the result of calling
    /// it for each old item in turn from ApplyOldItems, which looks the
    /// partners up by identifier.
    void ApplyOldItem(const std::shared_ptr<CombiRefferenceItem> &oldItem,
                      const std::shared_ptr<CombiRefferenceList> &newList);
    /// The database step (see DatabaseMigration).
    bool UpdateDatabase();
    void CopyTableData(const std::u16string &tableName, Connection &oldConnection, Connection &newConnection);

    /// Creates the logger and starts the log as the first activation does,
    /// for callers that run the steps without the activation.
    void StartLog();
    /// Nobody can answer a message box (no display): boxes close by
    /// themselves, and their text goes to the standard error as well.
    void SetUnattended(bool unattended);
    /// At the end of a run, just before the window closes, it is also
    /// written to this PNG file (nothing when empty).
    void SetSnapshotPath(const QString &path);
    Outcome RunOutcome() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Activate();
    void RunLogged();

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace renewkit

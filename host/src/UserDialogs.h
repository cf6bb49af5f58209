#pragma once

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace host {

struct DatabasePlant;

/// Every question the window asks the user in a dialog of its own. The
/// window asks through this interface so that a test can give the answers
/// in advance and no test waits for a person.
class UserDialogs
{
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~UserDialogs() = default;

    /// 「変更を保存しますか？」 for the design named `document`.
    virtual SaveAnswer AskToSaveChanges(QWidget *parent, const QString &document) = 0;
    /// A design file to open; empty when the user cancels.
    virtual QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    /// A file to write, `suggested` first; empty when the user cancels.
    virtual QString SaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    /// An error that stopped what the user asked for.
    virtual void ShowError(QWidget *parent, const QString &title, const QString &text) = 0;
    /// Something taken that the user should look at again (G 60, a
    /// percentage typed for a fraction).
    virtual void ShowWarning(QWidget *parent, const QString &title, const QString &text) = 0;
    /// The plants of a plant database to add to the design, by position in
    /// `plants`; empty when the user cancels.
    virtual std::vector<std::size_t> ChoosePlants(QWidget *parent,
                                                  const std::vector<DatabasePlant> &plants) = 0;
};

/// The dialogs of Qt (file dialogs, message boxes) and the plant chooser.
std::unique_ptr<UserDialogs> StandardDialogs();

} // namespace host

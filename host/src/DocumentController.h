#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUndoStack;

namespace host {

struct HostDesign;

/// The design the window edits, the file it belongs to and the history of
/// its edits. Every edit is recorded as the design before and after it (the
/// design file's text), so that any change, wherever it was made, can be
/// undone and redone; the design is unchanged since it was opened or saved
/// when the history is at its clean point.
class DocumentController : public QObject
{
    Q_OBJECT

public:
    explicit DocumentController(QObject *parent = nullptr);
    ~DocumentController() override;

    HostDesign &Design() { return *m_host; }
    const HostDesign &Design() const { return *m_host; }
    /// The file of the design; empty for a new design never saved.
    QString Path() const { return m_path; }
    /// The file name shown in the title ("無題" for a new design).
    QString DisplayName() const;
    bool IsModified() const;
    QUndoStack *UndoStack() const { return m_undo; }

    /// Takes `host` as a design just opened from `path` (empty: a new design),
    /// with an empty history.
    void Reset(HostDesign host, const QString &path);
    /// Opens the design file `path`. Throws DesignError; the design shown
    /// stays as it was then.
    void Open(const QString &path);
    /// Writes the design to `path`, which becomes its file. Throws
    /// DesignError; the old file stays as it was then.
    void SaveAs(const QString &path);

    /// Records what changed since the last record as one edit named `what`.
    /// Consecutive edits of the same `mergeKey` (not empty) become one, so
    /// that a spin box stepped ten times is undone at once. Nothing is
    /// recorded when the design did not change. A change that the design
    /// file's reader would refuse is taken back and thrown as DesignError.
    void Commit(const QString &what, const QString &mergeKey = {});
    /// Applies `apply` to the design and records it (as Commit).
    void Edit(const QString &what, const std::function<void(HostDesign &)> &apply,
              const QString &mergeKey = {});

Q_SIGNALS:
    /// The design object was replaced: every view must show it afresh.
    /// `sameDocument` is false for a design opened or new, true for an
    /// earlier or later state of the same design (undone or redone).
    void DesignReplaced(bool sameDocument);
    /// The design was changed in place by an edit.
    void DesignEdited();
    /// The file or the modified state changed.
    void TitleChanged();

private:
    class EditCommand;
    friend class EditCommand;
    /// Replaces the design by the state `json` recorded earlier.
    void Restore(const QByteArray &json);

    std::unique_ptr<HostDesign> m_host;
    QString m_path;
    /// The design file's text of the design as last recorded.
    QByteArray m_recorded;
    QUndoStack *m_undo;
};

} // namespace host

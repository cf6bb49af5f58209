#pragma once

#include <QStackedWidget>

#include <memory>

namespace host {

struct HostDesign;
struct SeedTable;
class PlantListEditor;

/// One page per design step, in the order of the steps: work outline,
/// book, site conditions, target, plants, vegetation work (with the work
/// panels of the selection flow), materials, seeding month and combination
/// calculation. Edits go straight into the design, and each says so with
/// DesignChanged for the window to record it.
class DesignStepPages : public QStackedWidget
{
    Q_OBJECT

public:
    explicit DesignStepPages(QWidget *parent = nullptr);
    ~DesignStepPages() override;

    /// Shows the values of `host`, which must outlive the pages, as a design
    /// just opened: the selection flow starts at its first question.
    void SetDesign(HostDesign &host);
    /// Shows `host` again after it was replaced by an earlier or a later
    /// state of the same design: the flow stays where it is.
    void FollowDesign(HostDesign &host);
    /// Updates what the pages show of the computed table.
    void Refresh(const SeedTable &table);
    /// Shows the page of step `step` (0: work outline).
    void ShowStep(int step);
    PlantListEditor &Plants() const;

Q_SIGNALS:
    /// An editor changed the design: `what` names the edit for the history,
    /// `mergeKey` names the editor (consecutive edits of one editor are one).
    void DesignChanged(const QString &what, const QString &mergeKey);

private:
    void Fill(HostDesign &host);

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host

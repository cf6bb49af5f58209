#pragma once

#include <QStackedWidget>

#include <memory>

namespace host {

struct HostDesign;
struct SeedTable;

/// One page per design step, in the order of the steps: work outline,
/// book, site conditions, target, plants, vegetation work (with the work
/// panels of the selection flow), materials, seeding month and combination
/// calculation. Edits go straight into the design.
class DesignStepPages : public QStackedWidget
{
    Q_OBJECT

public:
    explicit DesignStepPages(QWidget *parent = nullptr);
    ~DesignStepPages() override;

    /// Shows the values of `host`, which must outlive the pages.
    void SetDesign(HostDesign &host);
    /// Updates what the pages show of the computed table.
    void Refresh(const SeedTable &table);
    /// Shows the page of step `step` (0: work outline).
    void ShowStep(int step);

Q_SIGNALS:
    void DesignChanged();

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host

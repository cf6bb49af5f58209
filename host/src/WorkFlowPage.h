#pragma once

#include <QWidget>

#include <memory>

namespace slopepick {
class WorkPanel;
}
namespace terracore {
class GreenData;
}

namespace host {

/// The questions of the selection of the vegetation work method, one work
/// panel at a time: the panel is given the design, the user answers and
/// confirms (the 確定 button, or Enter in the panel); the answer is written
/// into the design when the panel's IsCorrectValue allows it, and the next
/// question follows. A panel that only shows a value set in an earlier step
/// says where it is set. After the last question the page sums up the
/// answers beside the chosen work method.
class WorkFlowPage : public QWidget
{
    Q_OBJECT

public:
    explicit WorkFlowPage(QWidget *parent = nullptr);
    ~WorkFlowPage() override;

    /// Starts the flow over for `design`, with no question answered.
    void SetDesign(std::shared_ptr<terracore::GreenData> design);
    /// Follows `design` (the same design after an edit, or as it was before
    /// one): the questions it asks now, the answers given that still
    /// apply, and the question shown when it is still asked.
    void FollowDesign(std::shared_ptr<terracore::GreenData> design);
    /// Position of the question shown (0-based) and the number of questions.
    int Step() const;
    int StepCount() const;
    /// Shows question `step` of the flow.
    void GoTo(int step);
    /// Confirms the answer shown: false (and nothing written) when the panel
    /// does not accept it.
    bool Confirm();
    /// Whether question `step` was confirmed since the design was given.
    bool IsAnswered(int step) const;
    /// Whether the summary after the last question is shown.
    bool IsSummaryShown() const;
    /// The panel shown, null before a design with questions is given.
    slopepick::WorkPanel *CurrentPanel() const;

Q_SIGNALS:
    /// The answer to question `step` (0-based) was written into the design;
    /// `caption` names the question.
    void AnswerWritten(int step, const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowSummary();
    void Watch(QWidget *panel);

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host

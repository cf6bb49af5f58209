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
/// confirms; the answer is written into the design when the panel's
/// IsCorrectValue allows it, and the next question follows.
class WorkFlowPage : public QWidget
{
    Q_OBJECT

public:
    explicit WorkFlowPage(QWidget *parent = nullptr);
    ~WorkFlowPage() override;

    /// Starts the flow over for `design`.
    void SetDesign(std::shared_ptr<terracore::GreenData> design);
    /// Position of the question shown (0-based) and the number of questions.
    int Step() const;
    int StepCount() const;
    /// Shows question `step` of the flow.
    void GoTo(int step);
    /// Confirms the answer shown: false (and nothing written) when the panel
    /// does not accept it.
    bool Confirm();
    /// The panel shown, null before a design with questions is given.
    slopepick::WorkPanel *CurrentPanel() const;

Q_SIGNALS:
    /// The answer to question `step` (0-based) was written into the design.
    void AnswerWritten(int step);

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host

#include "WorkFlowPage.h"

#include "WorkFlow.h"

#include <terracore/GreenData.h>

#include <automation/Error.h>

#include <slopepick/Slopepick.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace host {

using namespace Qt::StringLiterals;

class WorkFlowPage::Private
{
public:
    std::shared_ptr<terracore::GreenData> design;
    std::vector<WorkStep> steps;
    int step = 0;
    QLabel *caption = nullptr;
    QWidget *holder = nullptr;
    slopepick::WorkPanel *panel = nullptr;
    QLabel *status = nullptr;
    QPushButton *back = nullptr;
    QPushButton *confirm = nullptr;
};

WorkFlowPage::WorkFlowPage(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(u"WorkFlowPage"_s);
    auto *layout = new QVBoxLayout(this);
    d->caption = new QLabel(this);
    d->caption->setObjectName(u"WorkStepCaption"_s);
    layout->addWidget(d->caption);
    d->holder = new QWidget(this);
    d->holder->setObjectName(u"WorkPanelHolder"_s);
    d->holder->setMinimumSize(380, 140);
    new QVBoxLayout(d->holder);
    layout->addWidget(d->holder);
    auto *buttons = new QHBoxLayout;
    d->back = new QPushButton(u"前へ"_s, this);
    d->back->setObjectName(u"WorkBackButton"_s);
    d->confirm = new QPushButton(u"確定"_s, this);
    d->confirm->setObjectName(u"WorkConfirmButton"_s);
    buttons->addWidget(d->back);
    buttons->addWidget(d->confirm);
    buttons->addStretch();
    layout->addLayout(buttons);
    d->status = new QLabel(this);
    d->status->setObjectName(u"WorkStepStatus"_s);
    layout->addWidget(d->status);
    layout->addStretch();
    connect(d->back, &QPushButton::clicked, this, [this] { GoTo(d->step - 1); });
    connect(d->confirm, &QPushButton::clicked, this, [this] { Confirm(); });
}

WorkFlowPage::~WorkFlowPage() = default;

void WorkFlowPage::SetDesign(std::shared_ptr<terracore::GreenData> design)
{
    d->design = std::move(design);
    d->steps = d->design ? WorkFlowOf(*d->design) : std::vector<WorkStep>{};
    GoTo(0);
}

int WorkFlowPage::Step() const
{
    return d->step;
}

int WorkFlowPage::StepCount() const
{
    return static_cast<int>(d->steps.size());
}

slopepick::WorkPanel *WorkFlowPage::CurrentPanel() const
{
    return d->panel;
}

void WorkFlowPage::GoTo(int step)
{
    if (d->steps.empty())
        return;
    d->step = std::clamp(step, 0, StepCount() - 1);
    delete d->panel;
    d->panel = nullptr;
    const WorkStep &s = d->steps[static_cast<std::size_t>(d->step)];
    auto *panel = slopepick::CreateWorkPanel(s.panel, d->holder);
    d->holder->layout()->addWidget(panel);
    d->panel = panel;
    d->status->clear();
    try {
        panel->SetGreenData(d->design, s.subNo);
    } catch (const automation::Error &e) {
        d->status->setText(QString::fromStdU16String(e.Description()));
    }
    d->caption->setText(u"質問 %1/%2: %3"_s.arg(d->step + 1).arg(StepCount()).arg(panel->Caption()));
    d->back->setEnabled(d->step > 0);
    panel->show();
}

bool WorkFlowPage::Confirm()
{
    slopepick::WorkPanel *panel = d->panel;
    if (!panel)
        return false;
    if (!panel->IsCorrectValue()) {
        d->status->setText(u"回答を選ぶか正しい値を入れてから確定してください。"_s);
        return false;
    }
    panel->SetGreenDataFields();
    Q_EMIT AnswerWritten(d->step);
    // An answer may change the questions that follow (cut or fill).
    const int next = d->step + 1;
    d->steps = WorkFlowOf(*d->design);
    if (next < StepCount())
        GoTo(next);
    else
        d->status->setText(u"すべての質問に答えました。"_s);
    return true;
}

} // namespace host

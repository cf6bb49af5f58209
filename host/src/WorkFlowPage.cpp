/*
 * Leads the user through the questions that WorkFlowOf finds in a design, one panel at a time, and
 * ends with a summary. SetDesign and FollowDesign rebuild the question list and hand over to GoTo,
 * which replaces the panel and gives it the design. Confirm lets the panel write its answer into
 * that same shared design, rebuilds the list, and moves on through GoTo or ShowSummary. Answered
 * questions are remembered by key, not by position, because the list can change after an answer or
 * an edit.
 */
#include "WorkFlowPage.h"

#include "FixedNames.h"
#include "StepWidgets.h"
#include "WorkFlow.h"

#include <terracore/GreenData.h>
#include <terracore/VegetationWorkInfo.h>

#include <automation/Error.h>
#include <fixes/Fixes.h>

#include <slopepick/Slopepick.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// The answers of the selection, as the reports head with them.
QString SummaryText(const terracore::GreenData &design)
{
    // Captions and values become part of an HTML table, so both are escaped; a "<" in one would
    // otherwise be read as markup.
    QString rows;
    for (const ReportFact &answer : SelectionAnswers(design))
        rows += u"<tr><td>%1</td><td>%2</td></tr>"_s.arg(answer.caption.toHtmlEscaped(),
                                                         answer.value.toHtmlEscaped());
    return u"<b>回答のまとめ</b><table cellspacing=\"4\">"_s + rows + u"</table>"_s;
}

QString MethodText(const terracore::GreenData &design)
{
    // Zero and negative ids count as no method chosen, so the name lookup below only ever sees a
    // positive id.
    const std::int16_t id = design.VegetationWorkInfo()->VegetationWorkID();
    if (id <= 0)
        return u"<b>選ばれた工法</b><br>まだ選ばれていません（上の「植生工法」で選びます）。"_s;
    return u"<b>選ばれた工法</b><br>"_s + FixedNameOrDash(fixes::WorkName, id).toHtmlEscaped();
}

// A panel made after the window is built comes last in its Tab order, after
// the table and the reference panels. Its controls belong before the page's
// buttons, in the panel's own order.
void PutInTabOrderBefore(QWidget *panel, QWidget *next)
{
    // The controls are collected first because setTabOrder relinks the very chain this loop walks.
    // The walk ends at the first widget outside the panel.
    QList<QWidget *> inside;
    for (QWidget *w = panel->nextInFocusChain(); w != panel && panel->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        // Focus given to a widget with a proxy goes to the proxy; Tab never stops there.
        if (!w->focusProxy())
            inside << w;
    }
    // Each control placed becomes the anchor for the following one: with P before `next` and
    // controls x and y, the order becomes P, x, y, next.
    QWidget *before = next->previousInFocusChain();
    for (QWidget *w : std::as_const(inside)) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
}

} // namespace

class WorkFlowPage::Private
{
public:
    // Unchecked: `steps` must not be empty and `step` must lie inside it. GoTo ensures both before
    // it calls this.
    const WorkStep &Current() const { return steps[static_cast<std::size_t>(step)]; }
    int IndexOf(const QString &key) const
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].Key() == key)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Falls back to 0 when every question is answered, and also for an empty list.
    int FirstUnanswered() const
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!answered.contains(steps[i].Key()))
                return static_cast<int>(i);
        }
        return 0;
    }

    std::shared_ptr<terracore::GreenData> design;
    std::vector<WorkStep> steps;
    // Keys of confirmed questions. Only SetDesign clears them, so a question that drops out of the
    // list and later returns still counts as answered.
    QSet<QString> answered;
    int step = 0;
    bool summaryShown = false;
    QLabel *caption = nullptr;
    QWidget *holder = nullptr;
    // Replaced on each GoTo that has a question to show, so a pointer kept from CurrentPanel does
    // not outlive the next move.
    slopepick::WorkPanel *panel = nullptr;
    QWidget *summary = nullptr;
    QLabel *answers = nullptr;
    QLabel *method = nullptr;
    QLabel *status = nullptr;
    QPushButton *back = nullptr;
    QPushButton *confirm = nullptr;
};

WorkFlowPage::WorkFlowPage(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(u"WorkFlowPage"_s);
    fixes::InitFixes();
    auto *layout = new QVBoxLayout(this);
    d->caption = ValueLabel(this, u"WorkStepCaption"_s);
    layout->addWidget(d->caption);
    d->holder = new QWidget(this);
    d->holder->setObjectName(u"WorkPanelHolder"_s);
    d->holder->setMinimumSize(380, 140);
    new QVBoxLayout(d->holder);
    layout->addWidget(d->holder);
    d->summary = new QWidget(this);
    d->summary->setObjectName(u"WorkFlowSummary"_s);
    auto *summaryLayout = new QHBoxLayout(d->summary);
    summaryLayout->addWidget(d->answers = ValueLabel(d->summary, u"WorkAnswersLabel"_s), 0, Qt::AlignTop);
    summaryLayout->addWidget(d->method = ValueLabel(d->summary, u"WorkMethodLabel"_s), 1, Qt::AlignTop);
    d->summary->hide();
    layout->addWidget(d->summary);
    auto *buttons = new QHBoxLayout;
    d->back = Button(this, u"WorkBackButton"_s, u"前へ(&B)"_s);
    d->confirm = Button(this, u"WorkConfirmButton"_s, u"確定(&K)"_s);
    d->confirm->setToolTip(u"回答を設計に書き込み、次の質問に進みます（Enter）。"_s);
    buttons->addWidget(d->back);
    buttons->addWidget(d->confirm);
    buttons->addStretch();
    layout->addLayout(buttons);
    d->status = ValueLabel(this, u"WorkStepStatus"_s);
    layout->addWidget(d->status);
    layout->addStretch();
    // The summary leaves `step` alone, so going back from it names the last question outright:
    // with 11 questions that is index 10, while from question index 4 the button leads to 3.
    connect(d->back, &QPushButton::clicked, this,
            [this] { GoTo(d->summaryShown ? StepCount() - 1 : d->step - 1); });
    connect(d->confirm, &QPushButton::clicked, this, [this] { Confirm(); });
}

WorkFlowPage::~WorkFlowPage()
{
    // Must happen here, while `d` still exists: the base class destroys the child widgets after
    // `d` is gone, and the lambdas connected to them read `d`.
    DisconnectChildren(this);
}

void WorkFlowPage::SetDesign(std::shared_ptr<terracore::GreenData> design)
{
    // Cleared before GoTo, whose caption asks IsAnswered.
    d->answered.clear();
    d->design = std::move(design);
    d->steps = d->design ? WorkFlowOf(*d->design) : std::vector<WorkStep>{};
    GoTo(0);
}

void WorkFlowPage::FollowDesign(std::shared_ptr<terracore::GreenData> design)
{
    // The key is copied before the list is replaced; afterwards the old position may belong to
    // another question.
    const QString shown = d->steps.empty() ? QString() : d->Current().Key();
    const bool summary = d->summaryShown;
    d->design = std::move(design);
    d->steps = d->design ? WorkFlowOf(*d->design) : std::vector<WorkStep>{};
    const int same = d->IndexOf(shown);
    GoTo(same >= 0 ? same : d->FirstUnanswered());
    // GoTo leaves the summary, so it is put back, with its texts read afresh from the new design.
    if (summary)
        ShowSummary();
}

int WorkFlowPage::Step() const
{
    return d->step;
}

int WorkFlowPage::StepCount() const
{
    return static_cast<int>(d->steps.size());
}

bool WorkFlowPage::IsAnswered(int step) const
{
    return step >= 0 && step < StepCount() &&
           d->answered.contains(d->steps[static_cast<std::size_t>(step)].Key());
}

bool WorkFlowPage::IsSummaryShown() const
{
    return d->summaryShown;
}

slopepick::WorkPanel *WorkFlowPage::CurrentPanel() const
{
    return d->panel;
}

void WorkFlowPage::GoTo(int step)
{
    // An empty list has to leave here: std::clamp below would get the bounds 0 and -1, which it
    // does not allow. With 11 questions, 20 becomes 10 and -1 becomes 0.
    if (d->steps.empty())
        return;
    d->step = std::clamp(step, 0, StepCount() - 1);
    d->summaryShown = false;
    d->summary->hide();
    d->holder->show();
    // ShowSummary switches this button off, so each question switches it on again.
    d->confirm->setEnabled(true);
    // Never inside the old panel's own events: Enter confirms after them.
    delete d->panel;
    const WorkStep &s = d->Current();
    auto *panel = slopepick::CreateWorkPanel(s.panel, d->holder);
    d->holder->layout()->addWidget(panel);
    PutInTabOrderBefore(panel, d->back);
    d->panel = panel;
    d->status->clear();
    // A panel that throws on this design is still shown, with the reason in the status line. The
    // line is cleared beforehand so that no message of the previous question remains.
    try {
        panel->SetGreenData(d->design, s.subNo);
    } catch (const automation::Error &e) {
        d->status->setText(QString::fromStdU16String(e.Description()));
    }
    // A negative answeredIn marks a question asked here; otherwise it selects the name of the step
    // where the value was set.
    const QString where =
        s.answeredIn >= 0 ? u"「%1」で設定済み"_s.arg(fixes::ManageTypeName(s.answeredIn)) : u"質問"_s;
    d->caption->setText(u"%1 %2/%3: %4%5"_s.arg(where)
                            .arg(d->step + 1)
                            .arg(StepCount())
                            .arg(panel->Caption(), IsAnswered(d->step) ? u"（回答済み）"_s : QString()));
    d->back->setEnabled(d->step > 0);
    Watch(panel);
    panel->show();
}

void WorkFlowPage::Watch(QWidget *panel)
{
    // Key events go to the focused widget, so the filter has to sit on the panel and on its
    // children at every depth. Children the panel creates later are not covered.
    panel->installEventFilter(this);
    for (QWidget *child : panel->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool WorkFlowPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // After the key press is over: confirming replaces the panel.
            QMetaObject::invokeMethod(
                this, [this] { Confirm(); }, Qt::QueuedConnection);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool WorkFlowPage::Confirm()
{
    slopepick::WorkPanel *panel = d->panel;
    if (!panel || d->summaryShown)
        return false;
    if (!panel->IsCorrectValue()) {
        d->status->setText(u"回答を選ぶか正しい値を入れてから確定してください。"_s);
        return false;
    }
    panel->SetGreenDataFields();
    // Kept before the signal: its receivers run inside the emit and may move the page to another
    // question.
    const int answered = d->step;
    // Entered before the signal, so a receiver that asks IsAnswered already gets true.
    d->answered.insert(d->Current().Key());
    Q_EMIT AnswerWritten(answered, panel->Caption());
    // An answer may change the questions that follow (cut or fill).
    const int next = answered + 1;
    d->steps = WorkFlowOf(*d->design);
    // Of 11 questions the last has index 10; confirming it gives 11, which is past the end and
    // leads to the summary.
    if (next < StepCount())
        GoTo(next);
    else
        ShowSummary();
    return true;
}

void WorkFlowPage::ShowSummary()
{
    if (!d->design)
        return;
    // Makes Confirm return false while the summary is up, even when it is called directly. The
    // panel is hidden, not deleted, so CurrentPanel still returns it.
    d->summaryShown = true;
    d->holder->hide();
    d->answers->setText(SummaryText(*d->design));
    d->method->setText(MethodText(*d->design));
    d->summary->show();
    d->caption->setText(u"まとめ: %1 問"_s.arg(StepCount()));
    d->status->setText(u"すべての質問に答えました。"_s);
    d->confirm->setEnabled(false);
    d->back->setEnabled(StepCount() > 0);
}

} // namespace host

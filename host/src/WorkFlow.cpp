#include "WorkFlow.h"

#include "HostDesign.h"
#include "PanelRenderer.h"

#include <terracore/Terracore.h>

#include <slopepick/Slopepick.h>

#include <memory>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// The design steps where the values that the display panels show are set.
constexpr int SiteStep = 2;
constexpr int TargetStep = 3;
constexpr int WorkStepIndex = 5;

} // namespace

std::vector<WorkStep> WorkFlowOf(const terracore::GreenData &design)
{
    std::vector<WorkStep> steps{
        {u"Work1Form"_s}, {u"Work2Form"_s}, {u"Work10Form"_s, 0, SiteStep}, {u"Work9Form"_s, 0, TargetStep}};
    if (design.SiteCondition()->KirimoriClass() == terracore::KirimoriClass::Morido) {
        steps.insert(steps.end(),
                     {{u"Work15Form"_s}, {u"Work19Form"_s}, {u"Work12Form"_s}, {u"Work20Form"_s}});
    } else {
        steps.insert(steps.end(), {{u"Work14Form"_s, 1}, {u"Work13Form"_s, 2}, {u"Work3Form"_s, 3}});
    }
    steps.insert(steps.end(), {{u"Work11Form"_s}, {u"Work18Form"_s}});
    const auto target = design.TargetType();
    if (target == terracore::TargetType::Tree || target == terracore::TargetType::Shrub)
        steps.insert(steps.end(), {{u"Work16Form"_s, 0, TargetStep}, {u"Work17Form"_s, 0, WorkStepIndex}});
    return steps;
}

QStringList RenderWorkPanels(const HostDesign &host, const QString &directory)
{
    QStringList written;
    int n = 0;
    for (const WorkStep &step : WorkFlowOf(*host.design)) {
        const std::unique_ptr<slopepick::WorkPanel> panel(slopepick::CreateWorkPanel(step.panel));
        panel->SetGreenData(host.design, step.subNo);
        written << SavePicture(*panel, directory,
                               u"work-%1-%2.png"_s.arg(++n, 2, 10, QChar(u'0')).arg(step.panel));
    }
    return written;
}

} // namespace host

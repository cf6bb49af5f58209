/*
 * Draws one picture for each step of the design's selection flow, with a fresh panel that is freed
 * before the next step.
 */
#include "WorkFlow.h"

#include "HostDesign.h"
#include "PictureWriter.h"

#include <terracore/Terracore.h>

#include <slopepick/Slopepick.h>

#include <memory>

namespace host {

using namespace Qt::StringLiterals;

void RenderWorkPanels(const HostDesign &host, PictureWriter &pictures)
{
    int n = 0;
    for (const WorkStep &step : WorkFlowOf(*host.design)) {
        const std::unique_ptr<slopepick::WorkPanel> panel(slopepick::CreateWorkPanel(step.panel));
        panel->SetGreenData(host.design, step.subNo);
        // The leading zero keeps up to 99 pictures in flow order when sorted by name, and the
        // number tells apart steps that use the same panel.
        pictures.Add(*panel, u"work-%1-%2.png"_s.arg(++n, 2, 10, QChar(u'0')).arg(step.panel));
    }
}

} // namespace host

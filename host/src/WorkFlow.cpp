#include "WorkFlow.h"

#include "HostDesign.h"
#include "PanelRenderer.h"

#include <terracore/Terracore.h>

#include <slopepick/Slopepick.h>

#include <memory>

namespace host {

using namespace Qt::StringLiterals;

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

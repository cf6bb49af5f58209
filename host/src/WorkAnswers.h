#pragma once

#include <QString>

namespace terracore {
class GreenData;
}

namespace host {

struct WorkStep;

/// The answer that the design holds for a step of the selection flow, in
/// words ("1:0.8", "硬岩・亀裂面風化"); "未回答" when it holds none.
QString AnswerText(const WorkStep &step, const terracore::GreenData &design);

} // namespace host

#pragma once

#include "ReportFacts.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace terracore {
class GreenData;
}

namespace host {

/// One question of the selection of the vegetation work method: the work
/// panel's class name and the variant passed to it as subNo.
struct WorkStep
{
    QString panel;
    std::int16_t subNo = 0;
    /// For a panel that only shows a value: the design step (0: work
    /// outline) where the user sets it; −1 for a question.
    int answeredIn = -1;

    /// The panel and its variant, which name the step within the flow.
    QString Key() const { return panel + u'/' + QString::number(subNo); }
};

/// The questions this host asks for a design, in order: pitch, soil
/// hardness, cut or fill, target; on a cut slope the rock, its weathering,
/// the crack interval of the rock (50 cm) and the erodibility; on a fill
/// the material, whether it is low, whether topsoil can be tamped, the soil
/// family and the erodibility; then the fertility, and for a woody target
/// how trees are brought in and whether pioneer plants are used.
std::vector<WorkStep> WorkFlowOf(const terracore::GreenData &design);

/// The design's answer to each question of its flow, in that order, as the
/// reports print them: the question as its panel is titled ("勾配") and the
/// answer in words ("1 : 0.8"); "-" for a question not answered yet.
std::vector<ReportFact> SelectionAnswers(const terracore::GreenData &design);

} // namespace host

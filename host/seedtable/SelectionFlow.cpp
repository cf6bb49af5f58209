/*
 * Works out which questions a design has to answer and puts its answers into words. WorkFlowOf
 * chooses the panels and their order from the cut or fill class and the target; Questions holds a
 * caption and a reader for each panel. SelectionAnswers joins the two by panel name, so a panel
 * added to the flow also needs an entry in Questions to appear in the reports. Nothing is stored
 * between calls except the list of questions, and answers are read from the design each time.
 */
#include "SelectionFlow.h"

#include "FixedNames.h"
#include "SeedTablePrinter.h"

#include <terracore/Terracore.h>

#include <functional>

namespace host {

using automation::Currency;
using terracore::GreenData;
using terracore::YesNo;
using namespace Qt::StringLiterals;

namespace {

const QString NotAnswered = u"-"_s;

// The design steps where the values that the display panels show are set.
constexpr int SiteStep = 2;
constexpr int TargetStep = 3;
constexpr int WorkStepIndex = 5;

QString YesOrNo(YesNo value)
{
    // A value that is neither yes nor No counts as not answered.
    return value == YesNo::yes ? u"はい"_s : value == YesNo::No ? u"いいえ"_s : NotAnswered;
}

// The unit is added only to a given figure, so an unset one reads "-" alone.
QString Measured(Currency value, const QString &unit)
{
    return value == automation::UnsetCurrency ? NotAnswered : FigureText(value) + u' ' + unit;
}

QString CrackInterval(const terracore::VegetationWorkInfo &work)
{
    // The sign decides whether the interval was given; without one the number is not shown,
    // whatever it holds.
    if (work.CrackIntervalSign() == terracore::SignType::None)
        return NotAnswered;
    return u"%1 cm %2"_s.arg(work.CrackIntervalNumeric())
        .arg(FixedNameOrDash(fixes::SignTypeName, work.CrackIntervalSign()));
}

// The panel is the key that is compared with WorkStep::panel, so both must be spelled the same.
struct Question
{
    const char16_t *panel;
    const char16_t *caption;
    std::function<QString(const GreenData &)> answer;
};

// Each question of the flow with what the design holds as its answer.
const std::vector<Question> &Questions()
{
    const auto work = [](const GreenData &d) -> const terracore::VegetationWorkInfo & {
        return *d.VegetationWorkInfo();
    };
    // Rock, fill material and soil family are read from the same field of the design; only the
    // caption differs between their panels.
    const auto soil = [](const GreenData &d) {
        return FixedNameOrDash(fixes::SoilTypeName, d.SiteCondition()->SoilType());
    };
    // Built on the first call and kept. The entries must copy the helpers above ([=]), since
    // locals captured by reference would be gone by the time a later call asks for an answer.
    static const std::vector<Question> questions{
        {u"Work1Form", u"勾配",
         [](const GreenData &d) {
             const Currency pitch = d.SiteCondition()->SlopePitch();
             return pitch == automation::UnsetCurrency ? NotAnswered : u"1 : "_s + FigureText(pitch);
         }},
        {u"Work2Form", u"土壌硬度",
         [](const GreenData &d) { return Measured(d.SiteCondition()->SoilHardness(), u"mm"_s); }},
        {u"Work10Form", u"切盛区分",
         [](const GreenData &d) {
             return FixedNameOrDash(fixes::KirimoriClassName, d.SiteCondition()->KirimoriClass());
         }},
        {u"Work9Form", u"緑化目標",
         [](const GreenData &d) { return FixedNameOrDash(fixes::TargetTypeName, d.TargetType()); }},
        {u"Work14Form", u"岩質", soil},
        {u"Work13Form", u"風化の程度",
         [=](const GreenData &d) {
             return FixedNameOrDash(fixes::AdviceTexts.WeatherTypeName, work(d).WeatherType());
         }},
        {u"Work3Form", u"亀裂間隔", [=](const GreenData &d) { return CrackInterval(work(d)); }},
        {u"Work15Form", u"盛土材質", soil},
        {u"Work19Form", u"低い盛土か", [=](const GreenData &d) { return YesOrNo(work(d).IsLowSlope()); }},
        {u"Work12Form", u"土羽土施工", [=](const GreenData &d) { return YesOrNo(work(d).CanSoilTamping()); }},
        {u"Work20Form", u"土質", soil},
        {u"Work11Form", u"浸食を受けやすいか",
         [=](const GreenData &d) {
             // The caption asks whether the ground erodes easily, so Easy is the yes and Hard the
             // no.
             const auto e = work(d).ErosionResistance();
             return e == terracore::ErosionResistance::Easy   ? u"はい"_s
                    : e == terracore::ErosionResistance::Hard ? u"いいえ"_s
                                                              : NotAnswered;
         }},
        {u"Work18Form", u"肥沃な土か",
         [=](const GreenData &d) { return YesOrNo(work(d).HasSoilImproving()); }},
        {u"Work16Form", u"木本類導入工法",
         [](const GreenData &d) {
             return d.IsNaturalSuccession() ? fixes::AdviceTexts.SuccessionLabel : u"播種工"_s;
         }},
        {u"Work17Form", u"主構成種",
         [=](const GreenData &d) {
             return fixes::AdviceTexts.PioneerName(work(d).IsPionnerPlant() ? 1 : 0);
         }},
    };
    return questions;
}

} // namespace

std::vector<WorkStep> WorkFlowOf(const terracore::GreenData &design)
{
    // These four open every flow. The cut or fill class and the target are shown here but set in
    // other design steps, hence their third value.
    std::vector<WorkStep> steps{
        {u"Work1Form"_s}, {u"Work2Form"_s}, {u"Work10Form"_s, 0, SiteStep}, {u"Work9Form"_s, 0, TargetStep}};
    // Only Morido takes the fill branch; any other class, also one not yet chosen, gets the
    // questions for a cut. A fill with a Tree target has 4 + 4 + 2 + 2 = 12 steps, a cut with a
    // target that is not woody 4 + 3 + 2 = 9.
    if (design.SiteCondition()->KirimoriClass() == terracore::KirimoriClass::Morido) {
        steps.insert(steps.end(),
                     {{u"Work15Form"_s}, {u"Work19Form"_s}, {u"Work12Form"_s}, {u"Work20Form"_s}});
    } else {
        // The second value is the variant, which becomes part of the step's key, as in
        // Work14Form/1.
        steps.insert(steps.end(), {{u"Work14Form"_s, 1}, {u"Work13Form"_s, 2}, {u"Work3Form"_s, 3}});
    }
    steps.insert(steps.end(), {{u"Work11Form"_s}, {u"Work18Form"_s}});
    const auto target = design.TargetType();
    if (target == terracore::TargetType::Tree || target == terracore::TargetType::Shrub)
        steps.insert(steps.end(), {{u"Work16Form"_s, 0, TargetStep}, {u"Work17Form"_s, 0, WorkStepIndex}});
    return steps;
}

std::vector<ReportFact> SelectionAnswers(const terracore::GreenData &design)
{
    // The readers look up the fixed texts when they are called, so these must be initialised
    // before the loop.
    fixes::InitFixes();
    std::vector<ReportFact> answers;
    for (const WorkStep &step : WorkFlowOf(design)) {
        for (const Question &q : Questions()) {
            // Only the panel is compared, not its variant. The outer loop runs over the steps, so
            // the answers keep the order of the flow and not that of Questions.
            if (step.panel == QStringView(q.panel))
                answers.push_back({QString::fromUtf16(q.caption), q.answer(design), {}});
        }
    }
    return answers;
}

} // namespace host

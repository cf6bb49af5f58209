/*
 * Puts into words what the design holds for one step of the selection flow. AnswerText looks up
 * the step's panel name in a map of small functions, and the one found reads its value from the
 * design and formats it, mostly through the helpers above the map. Those helpers turn an unset
 * value into one shared text for unanswered, while a panel that is not in the map gives an empty
 * string. The steps that show only the soil type share one function, so they always agree.
 */
#include "WorkAnswers.h"

#include "SeedTablePrinter.h"
#include "StepWidgets.h"
#include "WorkFlow.h"

#include <terracore/Terracore.h>

#include <fixes/Fixes.h>

#include <functional>
#include <map>

namespace host {

using automation::Currency;
using terracore::GreenData;
using namespace Qt::StringLiterals;

namespace {

const QString Unanswered = u"未回答"_s;

// Only values above 0 reach the table; 0, the None entry, and anything below it read as
// unanswered.
template <std::size_t N, class Enum> QString NameIn(const fixes::Table<QString, N> &table, Enum value)
{
    const auto i = static_cast<std::int32_t>(value);
    return i > 0 ? TextOf(table, i) : Unanswered;
}

// Prefix and unit are added only to a real figure: 0.8 with the prefix "1:" reads "1:0.8", while
// an unset value gives the unanswered text alone, without a stray "1:" or "mm".
QString Figure(Currency value, const QString &before, const QString &after)
{
    return value == automation::UnsetCurrency ? Unanswered : before + FigureText(value) + after;
}

// None is tested first, so that a missing answer is not taken for a no.
QString YesNoText(terracore::YesNo answer, const QString &yes, const QString &no)
{
    if (answer == terracore::YesNo::None)
        return Unanswered;
    return answer == terracore::YesNo::yes ? yes : no;
}

// The number and its sign make one answer: if either is missing, the whole reads as unanswered
// rather than as half a condition.
QString CrackText(const GreenData &d)
{
    const auto &w = *d.VegetationWorkInfo();
    if (w.CrackIntervalSign() == terracore::SignType::None ||
        w.CrackIntervalNumeric() == automation::UnsetValue)
        return Unanswered;
    return u"%1 cm %2"_s.arg(w.CrackIntervalNumeric())
        .arg(TextOf(fixes::SignTypeName, static_cast<std::int32_t>(w.CrackIntervalSign())));
}

QString SoilText(const GreenData &d)
{
    return NameIn(fixes::SoilTypeName, d.SiteCondition()->SoilType());
}

using Answer = std::function<QString(const GreenData &)>;

// The map is built once, on the first call. It holds functions, not finished texts, so a later
// call shows the current state of the design it is given.
const std::map<QString, Answer> &Answers()
{
    static const std::map<QString, Answer> answers{
        {u"Work1Form"_s,
         [](const GreenData &d) { return Figure(d.SiteCondition()->SlopePitch(), u"1:"_s, {}); }},
        {u"Work2Form"_s,
         [](const GreenData &d) { return Figure(d.SiteCondition()->SoilHardness(), {}, u" mm"_s); }},
        {u"Work3Form"_s, CrackText},
        {u"Work9Form"_s, [](const GreenData &d) { return NameIn(fixes::TargetTypeName, d.TargetType()); }},
        {u"Work10Form"_s,
         [](const GreenData &d) {
             return NameIn(fixes::KirimoriClassName, d.SiteCondition()->KirimoriClass());
         }},
        {u"Work11Form"_s,
         [](const GreenData &d) {
             return NameIn(fixes::AdviceTexts.ErosionText, d.VegetationWorkInfo()->ErosionResistance());
         }},
        {u"Work12Form"_s,
         [](const GreenData &d) {
             return NameIn(fixes::AdviceTexts.SoilTampingText, d.VegetationWorkInfo()->CanSoilTamping());
         }},
        {u"Work13Form"_s,
         [](const GreenData &d) -> QString {
             // Soil and weather are looked up separately: with only the soil set, its name comes
             // first and the unanswered text stands after the dot.
             const QString weather =
                 NameIn(fixes::AdviceTexts.WeatherTypeName, d.VegetationWorkInfo()->WeatherType());
             return SoilText(d) + u"・"_s + weather;
         }},
        {u"Work14Form"_s, SoilText},
        {u"Work15Form"_s, SoilText},
        {u"Work16Form"_s,
         [](const GreenData &d) {
             // A two-way choice with no unset case, so this step never reads as unanswered.
             return d.IsNaturalSuccession() ? fixes::AdviceTexts.SuccessionLabel : u"播種による導入"_s;
         }},
        {u"Work17Form"_s,
         [](const GreenData &d) {
             return fixes::AdviceTexts.PioneerName(d.VegetationWorkInfo()->IsPionnerPlant() ? 1 : 0);
         }},
        {u"Work18Form"_s,
         [](const GreenData &d) {
             return NameIn(fixes::AdviceTexts.FertilityText, d.VegetationWorkInfo()->HasSoilImproving());
         }},
        {u"Work19Form"_s,
         [](const GreenData &d) {
             return YesNoText(d.VegetationWorkInfo()->IsLowSlope(), u"低い盛土"_s, u"低い盛土ではない"_s);
         }},
        {u"Work20Form"_s, SoilText},
    };
    return answers;
}

} // namespace

QString AnswerText(const WorkStep &step, const GreenData &design)
{
    // Comes before the lookup because the functions in the map read the fixes tables.
    fixes::InitFixes();
    const auto answer = Answers().find(step.panel);
    return answer == Answers().end() ? QString() : answer->second(design);
}

} // namespace host

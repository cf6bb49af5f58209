// The work panels of the library, one row each. A panel that differs from
// its kind only in what it asks is a row over that kind (numeric, yes or
// no, display, advisory); a panel with steps of its own is a class.

#include "WorkPanelTable.h"

#include "AdvisoryPanel.h"
#include "Document.h"
#include "NumericPanel.h"
#include "Work13Form.h"
#include "Work14Form.h"
#include "Work15Form.h"
#include "Work20Form.h"
#include "Work3Form.h"
#include "choice/DisplayPanel.h"
#include "choice/StoredChoice.h"
#include "choice/TwoOptionPanel.h"

#include <controls/ControlRegistry.h>

#include <terracore/GreenData.h>

using namespace Qt::StringLiterals;

namespace slopepick {

namespace {

using automation::Currency;
using choice::DisplayDesign;
using choice::DisplayPanel;
using choice::FieldOf;
using choice::TwoOptionDesign;
using choice::TwoOptionPanel;
using terracore::GreenData;
using terracore::SiteCondition;
using Work = terracore::VegetationWorkInfo;
using terracore::YesNo;

// TwoOptionDesign holds the values of its two options as plain numbers, so that one panel class
// can serve different enums; these are the numbers for YesNo.
constexpr std::int32_t Yes = static_cast<std::int32_t>(YesNo::yes);
constexpr std::int32_t No = static_cast<std::int32_t>(YesNo::No);

// A panel of class Panel, made from the given design.
template <class Panel, class... Design> WorkPanelFactory Make(Design... design)
{
    // The lambda keeps its own copy of the design and passes a copy to each panel it makes, so one
    // factory can be called many times. With no design, as in Make<Work3Form>(), the pack is empty
    // and the call becomes new Panel(parent).
    return [design...](QWidget *parent) -> WorkPanel * { return new Panel(parent, design...); };
}

std::vector<WorkPanelRow> Rows()
{
    // Building the rows creates no widget, only factories that run when a panel is asked for. The
    // numbers have gaps (3 is followed by 9, 20 by 90), so a row's position is not its number.
    // Currency::FromRaw counts ten-thousandths: in row 1, 5000 is 0.5 and 99000 is 9.9, as its
    // range label says, while Currency(10) in row 2 is a whole 10. The limits and the label text
    // are separate, so a new range has to be entered in both.
    return {
        {1, u"のり面勾配はいくらか"_s,
         Make<NumericPanel>(
             NumericDesign{.panel = {.caption = u"勾配"_s, .widthTwips = 2760, .heightTwips = 645},
                           .boxName = u"SlopePitchNumBox"_s,
                           .boxGeometry = QRect(1020, 150, 555, 345),
                           .minValue = Currency::FromRaw(5000),
                           .maxValue = Currency::FromRaw(99000),
                           .decimalPlaces = 1,
                           .get = &SiteCondition::SlopePitch,
                           .set = &SiteCondition::SetSlopePitch,
                           .labels = {{u"QuestionLabel"_s, u"勾配"_s, 165, 180, true},
                                      {u"RatioLabel"_s, u"１："_s, 720, 180},
                                      {u"RangeLabel"_s, u"（0.5～9.9）"_s, 1620, 195}}})},
        {2, u"土壌硬度はいくらか"_s,
         Make<NumericPanel>(NumericDesign{
             .panel = {.caption = u"土壌硬度"_s, .widthTwips = 3105, .heightTwips = 840, .advice = 1},
             .boxName = u"SoilHardressImNumber"_s,
             .boxGeometry = QRect(1080, 390, 555, 330),
             .minValue = Currency(10),
             .maxValue = Currency(50),
             .decimalPlaces = 0,
             .get = &SiteCondition::SoilHardness,
             .set = &SiteCondition::SetSoilHardness,
             .labels = {{u"QuestionLabel"_s, u"土壌硬度"_s, 60, 420, true},
                        {u"UnitLabel"_s, u"mm"_s, 1680, 420},
                        {u"RangeLabel"_s, u"（10～50）"_s, 2130, 435}}})},
        {3, u"亀裂間隔はどの程度か"_s, Make<Work3Form>()},
        {9, u"緑化目標は何か"_s,
         Make<DisplayPanel>(
             DisplayDesign{.panel = {.caption = u"緑化目標"_s, .widthTwips = 3855, .heightTwips = 600},
                           .arrayName = u"TargetPictureBox"_s,
                           // Box i stands for TargetType i + 1.
                           .boxes = {{u"高木林型"_s, QRect(60, 60, 1215, 480)},
                                     {u"低木林型"_s, QRect(1320, 60, 1215, 480)},
                                     {u"草地型"_s, QRect(2580, 60, 1215, 480)}},
                           .shownBox =
                               [](const GreenData &d) {
                                   // TargetType 2 gives box 1, 低木林型. An index of 3 or more fails
                                   // the check in DisplayPanel before the document is taken.
                                   return choice::StoredOption(static_cast<std::int32_t>(d.TargetType()));
                               }})},
        {10, u"切土のり面か盛土のり面か"_s,
         Make<DisplayPanel>(
             DisplayDesign{.panel = {.caption = u"切盛区分"_s, .widthTwips = 2790, .heightTwips = 525},
                           .arrayName = u"KirimoriClassPictureBox"_s,
                           .boxes = {{u"盛土のり面"_s, QRect(60, 60, 1305, 405)},
                                     {u"切土のり面"_s, QRect(1425, 60, 1305, 405)}},
                           .shownBox = [](const GreenData &d) -> std::optional<int> {
                               // The boxes are matched by name rather than by the enum's number,
                               // so their order on the panel does not depend on the order of the
                               // enum. Box 0 is the fill and box 1 the cut; swapping the entries
                               // of .boxes means swapping these results too.
                               switch (document::SiteOf(d).KirimoriClass()) {
                               case terracore::KirimoriClass::Morido:
                                   return 0;
                               case terracore::KirimoriClass::Kirido:
                                   return 1;
                               // Any other value has no box: the check passes and nothing is
                               // highlighted.
                               default:
                                   return std::nullopt;
                               }
                           }})},
        // "No" stands left of "Yes" here, unlike the other yes-or-no panels.
        {11, u"浸食を受けやすいか"_s,
         Make<TwoOptionPanel>(
             TwoOptionDesign{.panel = {.caption = u"浸食性"_s, .widthTwips = 2265, .heightTwips = 900},
                             .question = u"浸食を受けやすいか"_s,
                             .names = u"Erosion"_s,
                             .captions = {u"No"_s, u"Yes"_s},
                             .values = {static_cast<std::int32_t>(terracore::ErosionResistance::Hard),
                                        static_cast<std::int32_t>(terracore::ErosionResistance::Easy)},
                             .field = FieldOf(&Work::ErosionResistance, &Work::SetErosionResistance)})},
        {12, u"土羽土を打てるか"_s,
         Make<TwoOptionPanel>(
             TwoOptionDesign{.panel = {.caption = u"土羽土施工"_s, .widthTwips = 2250, .heightTwips = 900},
                             .question = u"土羽土を打てるか"_s,
                             .names = u"SoilTamping"_s,
                             .captions = {u"Ｙｅｓ"_s, u"Ｎｏ"_s},
                             .values = {Yes, No},
                             .field = FieldOf(&Work::CanSoilTamping, &Work::SetCanSoilTamping)})},
        {13, u"風化の程度はどうか"_s, Make<Work13Form>()},
        {14, u"礫質土か"_s, Make<Work14Form>()},
        {15, u"盛土の材質は何か"_s, Make<Work15Form>()},
        {16, u"木本類をどのように導入するか"_s,
         Make<DisplayPanel>(DisplayDesign{
             .panel = {.caption = u"木本類導入工法"_s, .widthTwips = 2820, .heightTwips = 720},
             .arrayName = u"NaturalSuccessionPictureBox"_s,
             // The long caption of box 0 needs the whole width: the boxes
             // stand one above the other.
             .boxes = {{u"草地からの自然遷移"_s, QRect(60, 45, 2700, 300)},
                       {u"播種工"_s, QRect(60, 375, 2700, 300)}},
             .shownBox = [](const GreenData &d) { return std::optional(d.IsNaturalSuccession() ? 0 : 1); }})},
        {17, u"主構成種は先駆性植物か"_s,
         Make<DisplayPanel>(
             DisplayDesign{
                 .panel = {.caption = u"主構成種"_s, .widthTwips = 3690, .heightTwips = 945, .advice = 15},
                 .arrayName = u"NaturalSuccessionPictureBox"_s,
                 .boxes = {{u"先駆性植物"_s, QRect(60, 315, 1605, 570)},
                           {u"先駆性植物以外"_s, QRect(1725, 315, 1905, 570)}},
                 .shownBox =
                     [](const GreenData &d) {
                         // A yes-or-no value picks one of the two boxes in each case, so this
                         // panel shows a highlight for any document it accepts. Rows 16 and 17 use
                         // the same arrayName, but each panel owns its own PictureBoxArray, so
                         // their indexes do not mix.
                         return std::optional(document::WorkInfoOf(d).IsPionnerPlant() ? 0 : 1);
                     }})},
        {18, u"肥沃な土か"_s,
         Make<TwoOptionPanel>(
             TwoOptionDesign{.panel = {.caption = u"肥沃な土か"_s, .widthTwips = 2265, .heightTwips = 900},
                             .question = u"肥沃な土か"_s,
                             .names = u"SoilImploving"_s,
                             .captions = {u"Yes"_s, u"No"_s},
                             .values = {Yes, No},
                             .field = FieldOf(&Work::HasSoilImproving, &Work::SetHasSoilImproving)})},
        {19, u"低い盛土か"_s,
         Make<TwoOptionPanel>(
             TwoOptionDesign{.panel = {.caption = u"低い盛土か"_s, .widthTwips = 2265, .heightTwips = 900},
                             .question = u"低い盛土か"_s,
                             .names = u"IsLowSlope"_s,
                             .captions = {u"Yes"_s, u"No"_s},
                             .values = {Yes, No},
                             .field = FieldOf(&Work::IsLowSlope, &Work::SetIsLowSlope)})},
        {20, u"土質は砂質系か粘性系か"_s, Make<Work20Form>()},
        {90, u"植生基盤の安定を検討する"_s,
         Make<AdvisoryPanel>(AdvisoryDesign{
             .panel = {.caption = u"植生基盤の安定"_s, .widthTwips = 2820, .heightTwips = 1320},
             .lines = {{90, u"導入植物の変更"_s},
                       {390, u"または 緑化基礎工の併用"_s},
                       {690, u"などによる生育基盤の安定"_s},
                       {990, u"を検討する必要があります。"_s}}})},
        {91, u"勾配修正または緑化目標の変更を検討する"_s,
         Make<AdvisoryPanel>(AdvisoryDesign{
             .panel = {.caption = u"勾配修正または緑化目標の変更"_s, .widthTwips = 3675, .heightTwips = 795},
             .lines = {{90, u"勾配の修正 または 緑化目標の変更"_s},
                       {420, u"を検討する必要があります。"_s}}})},
    };
}

// The prefix that both the registration and CreateWorkPanel use; the two must agree, or the panels
// would not be found by name.
constexpr QStringView Library = u"Slopepick";

// Every panel is creatable as "Slopepick." + its class name, which is also
// its object name.
std::vector<controls::CreatableControl> Controls()
{
    std::vector<controls::CreatableControl> controls;
    // Runs while the registration below is being initialised, and this first call to
    // WorkPanelTable is what may build the table.
    for (const WorkPanelRow &row : WorkPanelTable()) {
        // The name and the factory are copied into the lambda, so the registered creator does not
        // depend on the row it came from.
        controls.push_back({row.Name(), [name = row.Name(), make = row.make](QWidget *parent) -> QWidget * {
                                WorkPanel *panel = make(parent);
                                // Named here and not in the panel, because rows that share a
                                // class, such as the DisplayPanel rows 9, 10, 16 and 17, differ
                                // only by number. Being set after the constructor, this name also
                                // replaces one given there.
                                panel->setObjectName(name);
                                return panel;
                            }});
    }
    return controls;
}

// Initialised with the other namespace-scope objects, without a call from elsewhere. That works in
// any order across source files, since Library is a constant and the table is built on first use.
const controls::ControlRegistration registration(Library, Controls());

} // namespace

QString WorkPanelRow::Name() const
{
    // Number 3 gives "Work3Form". The registered name, the object name and WorkPanelNames all come
    // from here, so a changed pattern changes the name that callers must pass to CreateWorkPanel.
    return u"Work%1Form"_s.arg(number);
}

const std::vector<WorkPanelRow> &WorkPanelTable()
{
    // A local static is built once, on the first call, even if several threads arrive together. A
    // namespace-scope table could still be empty when a registration in another file asks for it.
    // The returned reference stays valid until the program's static objects are destroyed.
    static const std::vector<WorkPanelRow> table = Rows();
    return table;
}

QStringList WorkPanelNames()
{
    // The names come in table order and without the library prefix, which is the form
    // CreateWorkPanel expects.
    QStringList names;
    for (const WorkPanelRow &row : WorkPanelTable())
        names.append(row.Name());
    return names;
}

WorkPanel *CreateWorkPanel(QStringView name, QWidget *parent)
{
    // "Work3Form" becomes "Slopepick.Work3Form", and the registry then runs the creator that
    // Controls() made for that row. A new row in the table is therefore creatable here with no
    // further change. The explicit QString settles the type of the joined expression.
    return controls::CreateControlAs<WorkPanel>(QString(Library.toString() + u'.' + name), parent);
}

} // namespace slopepick

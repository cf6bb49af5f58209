/*
 * Builds a numeric panel around SiteCondition.SoilHardness: the base gets the design, the box with
 * its limits and the two accessors it reads and stores the value through, and the constructor adds
 * only the labels around the box.
 */
#include "Work2Form.h"

#include "PanelLook.h"

#include <terracore/SiteCondition.h>

using namespace Qt::StringLiterals;

namespace slopepick {

Work2Form::Work2Form(QWidget *parent)
    : NumericPanel(parent, Design{u"土壌硬度"_s, 3105, 840, 1},
                   Field{u"SoilHardressImNumber"_s, QRect(1080, 390, 555, 330), automation::Currency(10),
                         automation::Currency(50), 0, &terracore::SiteCondition::SoilHardness,
                         &terracore::SiteCondition::SetSoilHardness})
{
    look::MakeLabel(this, u"QuestionLabel"_s, u"土壌硬度"_s, 60, 420, look::QuestionColor);
    look::MakeLabel(this, u"UnitLabel"_s, u"mm"_s, 1680, 420);
    look::MakeLabel(this, u"RangeLabel"_s, u"（10～50）"_s, 2130, 435);
}

Work2Form::~Work2Form() = default;

} // namespace slopepick

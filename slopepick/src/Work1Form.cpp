/*
 * Sets up NumericPanel with limits, one decimal and the SlopePitch accessors, then adds the labels
 * around the number box.
 */
#include "Work1Form.h"

#include "PanelLook.h"

#include <terracore/SiteCondition.h>

using namespace Qt::StringLiterals;

namespace slopepick {

// Raw Currency values count ten-thousandths: 5000 is 0.5 and 99000 is 9.9.
Work1Form::Work1Form(QWidget *parent)
    : NumericPanel(parent, Design{u"勾配"_s, 2760, 645},
                   Field{u"SlopePitchNumBox"_s, QRect(1020, 150, 555, 345),
                         automation::Currency::FromRaw(5000), automation::Currency::FromRaw(99000), 1,
                         &terracore::SiteCondition::SlopePitch, &terracore::SiteCondition::SetSlopePitch})
{
    look::MakeLabel(this, u"QuestionLabel"_s, u"勾配"_s, 165, 180, look::QuestionColor);
    look::MakeLabel(this, u"RatioLabel"_s, u"１："_s, 720, 180);
    // This text is fixed and does not follow the limits above, so change both together.
    look::MakeLabel(this, u"RangeLabel"_s, u"（0.5～9.9）"_s, 1620, 195);
}

Work1Form::~Work1Form() = default;

} // namespace slopepick

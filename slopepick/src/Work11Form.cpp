/*
 * Supplies the texts, sizes, values and field access of one two-option question; the base class
 * TwoOptionPanel is built from them, and no behaviour is added here.
 */
#include "Work11Form.h"

#include <terracore/VegetationWorkInfo.h>

using namespace Qt::StringLiterals;
using terracore::ErosionResistance;
using terracore::VegetationWorkInfo;

namespace slopepick {

namespace {
// Captions and values pair up by position: "No" goes with Hard, "Yes" with Easy. Swapping one list
// without the other would reverse the stored answer.
choice::TwoOptionDesign Question()
{
    // "No" stands left of "Yes" here, unlike the other yes-or-no panels.
    return {.caption = u"浸食性"_s,
            .widthTwips = 2265,
            .heightTwips = 900,
            .frameName = u"ErosionFrame"_s,
            .frameCaption = u"浸食を受けやすいか"_s,
            .arrayName = u"ErosionOptionButton"_s,
            .captions = {u"No"_s, u"Yes"_s},
            .values = {static_cast<std::int32_t>(ErosionResistance::Hard),
                       static_cast<std::int32_t>(ErosionResistance::Easy)},
            .get = choice::FieldGetter(&VegetationWorkInfo::ErosionResistance),
            .set = choice::FieldSetter(&VegetationWorkInfo::SetErosionResistance)};
}
} // namespace

// The design is complete before the base class is built.
Work11Form::Work11Form(QWidget *parent) : TwoOptionPanel(parent, Question())
{
    setObjectName(u"Work11Form"_s);
}

Work11Form::~Work11Form() = default;

} // namespace slopepick

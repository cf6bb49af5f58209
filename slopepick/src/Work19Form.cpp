/*
 * Binds a yes-or-no question to the IsLowSlope field by passing TwoOptionPanel a finished design.
 */
#include "Work19Form.h"

#include <terracore/VegetationWorkInfo.h>

using namespace Qt::StringLiterals;
using terracore::VegetationWorkInfo;
using terracore::YesNo;

namespace slopepick {

namespace {
// The values are cast to 32-bit integers because the design holds plain numbers, not YesNo. Their
// order follows the captions, yes first, so a swap in one list needs the same swap in the other.
choice::TwoOptionDesign Question()
{
    return {.caption = u"低い盛土か"_s,
            .widthTwips = 2265,
            .heightTwips = 900,
            .frameName = u"IsLowSlopeFrame"_s,
            .frameCaption = u"低い盛土か"_s,
            .arrayName = u"IsLowSlopeOptionButton"_s,
            .captions = {u"Yes"_s, u"No"_s},
            .values = {static_cast<std::int32_t>(YesNo::yes), static_cast<std::int32_t>(YesNo::No)},
            .get = choice::FieldGetter(&VegetationWorkInfo::IsLowSlope),
            .set = choice::FieldSetter(&VegetationWorkInfo::SetIsLowSlope)};
}
} // namespace

Work19Form::Work19Form(QWidget *parent) : TwoOptionPanel(parent, Question())
{
    setObjectName(u"Work19Form"_s);
}

Work19Form::~Work19Form() = default;

} // namespace slopepick

/*
 * Describes a yes-or-no question on HasSoilImproving as plain data, from which TwoOptionPanel is
 * built.
 */
#include "Work18Form.h"

#include <terracore/VegetationWorkInfo.h>

using namespace Qt::StringLiterals;
using terracore::VegetationWorkInfo;
using terracore::YesNo;

namespace slopepick {

namespace {
// The getter and setter must name the same field, or the panel would show one value and store
// another. Captions and values match by position: "Yes" is YesNo::yes, "No" is YesNo::No.
choice::TwoOptionDesign Question()
{
    return {.caption = u"肥沃な土か"_s,
            .widthTwips = 2265,
            .heightTwips = 900,
            .frameName = u"SoilImplovingFrame"_s,
            .frameCaption = u"肥沃な土か"_s,
            .arrayName = u"SoilImplovingOptionButton"_s,
            .captions = {u"Yes"_s, u"No"_s},
            .values = {static_cast<std::int32_t>(YesNo::yes), static_cast<std::int32_t>(YesNo::No)},
            .get = choice::FieldGetter(&VegetationWorkInfo::HasSoilImproving),
            .set = choice::FieldSetter(&VegetationWorkInfo::SetHasSoilImproving)};
}
} // namespace

Work18Form::Work18Form(QWidget *parent) : TwoOptionPanel(parent, Question())
{
    setObjectName(u"Work18Form"_s);
}

Work18Form::~Work18Form() = default;

} // namespace slopepick

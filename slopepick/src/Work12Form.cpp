/*
 * Describes a yes-or-no question about CanSoilTamping and hands it to TwoOptionPanel, which is
 * given the getter and setter along with the layout.
 */
#include "Work12Form.h"

#include <terracore/VegetationWorkInfo.h>

using namespace Qt::StringLiterals;
using terracore::VegetationWorkInfo;
using terracore::YesNo;

namespace slopepick {

namespace {
// Position 0 is yes and position 1 is No in both lists, so they must be reordered together. The
// captions are full-width letters, so a comparison with plain "Yes" or "No" fails.
choice::TwoOptionDesign Question()
{
    return {.caption = u"土羽土施工"_s,
            .widthTwips = 2250,
            .heightTwips = 900,
            .frameName = u"SoilTampingFrame"_s,
            .frameCaption = u"土羽土を打てるか"_s,
            .arrayName = u"SoilTampingOptionButton"_s,
            .captions = {u"Ｙｅｓ"_s, u"Ｎｏ"_s},
            .values = {static_cast<std::int32_t>(YesNo::yes), static_cast<std::int32_t>(YesNo::No)},
            .get = choice::FieldGetter(&VegetationWorkInfo::CanSoilTamping),
            .set = choice::FieldSetter(&VegetationWorkInfo::SetCanSoilTamping)};
}
} // namespace

Work12Form::Work12Form(QWidget *parent) : TwoOptionPanel(parent, Question())
{
    setObjectName(u"Work12Form"_s);
}

Work12Form::~Work12Form() = default;

} // namespace slopepick

/*
 * Sorts the selected soil or rock into one of two group boxes, using IsSoil for the split, and
 * picks the advice by subNo.
 */
#include "Work14Form.h"

#include "OptionGroup.h"
#include "SlopepickModule.h"

using namespace Qt::StringLiterals;

namespace slopepick {

Work14Form::Work14Form(QWidget *parent)
    : SoilGroupPanel(parent, {.caption = u"岩質"_s, .widthTwips = 5400, .heightTwips = 1380, .advice = 10},
                     u"SoliTypePictureBox"_s)
{
    AddSoilFrameOnTheLeft();
    // Added first, so this is group 0 in GroupOf; the next box is group 1.
    AddGroupBox(u"礫質土"_s, 3375, 90, 1965, 555);
    AddGroupBox(u"礫質土以外"_s, 3375, 735, 1965, 555);
}

Work14Form::~Work14Form() = default;

bool Work14Form::IsCorrectValue() const
{
    return Soils().SelectedIndex() >= 0;
}

std::int16_t Work14Form::AdviceNumber() const
{
    // The 10 repeats the advice number in the constructor's design; keep the two in step.
    return SubNo() == 1 ? 5 : 10;
}

int Work14Form::GroupOf(terracore::SoilType soil) const
{
    return SlopepickModule::IsSoil(soil) ? 0 : 1;
}

} // namespace slopepick

#include "Work20Form.h"

#include "PictureBox.h"
#include "SlopepickModule.h"

using namespace Qt::StringLiterals;

namespace slopepick {

Work20Form::Work20Form(QWidget *parent)
    : SoilGroupPanel(parent, {.caption = u"土質"_s, .widthTwips = 5160, .heightTwips = 1380, .advice = 6},
                     u"SoliTypePictureBox"_s)
{
    AddSoilFrameOnTheLeft();
    // Box 0 is the cohesive family, box 1 the sandy one; the sandy box
    // stands left, and Tab reaches it first.
    PictureBox *cohesive = AddGroupBox(u"粘性系"_s, 4245, 270, 855, 810);
    PictureBox *sandy = AddGroupBox(u"砂質系"_s, 3345, 270, 855, 810);
    setTabOrder(sandy, cohesive);
}

Work20Form::~Work20Form() = default;

int Work20Form::GroupOf(terracore::SoilType soil) const
{
    // Every soil option has a family; none would leave both boxes plain.
    switch (SlopepickModule::GetSoilFamily(soil)) {
    case terracore::SoilFamily::CohesiveSoilFamily:
        return 0;
    case terracore::SoilFamily::SandySoilFamily:
        return 1;
    default:
        return -1;
    }
}

} // namespace slopepick

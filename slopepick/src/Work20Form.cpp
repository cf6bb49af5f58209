#include "Work20Form.h"

#include "SlopepickModule.h"
#include "choice/PictureBoxArray.h"
#include "choice/SoilOptions.h"

using namespace Qt::StringLiterals;
using terracore::SoilFamily;

namespace slopepick {

class Work20Form::Private
{
public:
    choice::PictureBoxArray families{u"SoliTypePictureBox"_s};
};

Work20Form::Work20Form(QWidget *parent)
    : SoilChoicePanel(parent, {.caption = u"土質"_s, .widthTwips = 5160, .heightTwips = 1380, .advice = 6}),
      d(std::make_unique<Private>())
{
    setObjectName(u"Work20Form"_s);
    choice::AddSoilFrameInColumns(this, Soils(), 600, 0, 2640, 1335, {150, 1395, 330, 330, 1215, 300});
    // Box 0 is the cohesive family, box 1 the sandy one; the sandy box stands left.
    d->families.Add(this, u"粘性系"_s, 4245, 270, 855, 810);
    d->families.Add(this, u"砂質系"_s, 3345, 270, 855, 810);
}

Work20Form::~Work20Form() = default;

void Work20Form::SoilClicked(int soil)
{
    const SoilFamily family = SlopepickModule::GetSoilFamily(static_cast<terracore::SoilType>(soil + 1));
    if (family == SoilFamily::CohesiveSoilFamily)
        d->families.HighlightOnly(0);
    else if (family == SoilFamily::SandySoilFamily)
        d->families.HighlightOnly(1);
}

} // namespace slopepick

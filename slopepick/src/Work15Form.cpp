#include "Work15Form.h"

#include "OptionGroup.h"
#include "PanelLook.h"
#include "SlopepickModule.h"
#include "choice/SoilOptions.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace slopepick {

namespace {
// The frame of the options and where they stand in it, in twips.
constexpr int FrameWidth = 1620;
constexpr int OptionLeft = 150;
constexpr int OptionWidth = 1380;
constexpr int OptionHeight = 300;
constexpr int FirstTop = 285;
constexpr int RowStep = 315;

bool IsRock(int soil)
{
    return soil == 3 || soil == 4;
}
} // namespace

Work15Form::Work15Form(QWidget *parent)
    : SoilGroupPanel(parent, {.caption = u"盛土材質"_s, .widthTwips = 3990, .heightTwips = 1680, .advice = 9},
                     u"SoilTypePictureBox"_s)
{
    QGroupBox *frame = look::MakeFrame(this, u"SoilTypeFrame"_s, u"土質"_s, 600, 0, FrameWidth, 1620);
    // The three soils stand on the left, crushed rock below them. Soft and
    // hard rock are no fill material: disabled, they lie beyond the frame's
    // right edge, where nobody sees or clicks them, and only a stored value
    // selects them.
    const int rows[choice::SoilOptionCount] = {0, 1, 2, 0, 1, 3};
    for (int i = 0; i < choice::SoilOptionCount; ++i) {
        QRadioButton *option =
            Soils().Add(frame, choice::SoilOptionCaption(i), IsRock(i) ? FrameWidth : OptionLeft,
                        FirstTop + rows[i] * RowStep, OptionWidth, OptionHeight);
        option->setEnabled(!IsRock(i));
    }
    // General soil beside the three soils, crushed rock beside its option.
    AddGroupBox(u"一般的土質"_s, 2280, 270, 1650, 930);
    AddGroupBox(u"岩砕ズリ"_s, 2280, 1245, 1650, 360);
}

Work15Form::~Work15Form() = default;

bool Work15Form::IsCorrectValue() const
{
    const int soil = Soils().SelectedIndex();
    return soil >= 0 && !IsRock(soil);
}

int Work15Form::GroupOf(terracore::SoilType soil) const
{
    switch (SlopepickModule::GetFillMaterialGroup(soil)) {
    case 2:
        return 0;
    case 1:
        return 1;
    default:
        return -1;
    }
}

} // namespace slopepick

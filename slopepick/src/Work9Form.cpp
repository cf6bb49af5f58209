/*
 * Draws one box for each greening target and highlights the one the document holds.
 * WorkPanel::SetGreenData runs CheckGreenData before GetGreenDataFields, so an index beyond the
 * three boxes raises its error before any box is highlighted.
 */
#include "Work9Form.h"

#include "PanelLook.h"
#include "choice/PictureBoxArray.h"
#include "choice/StoredChoice.h"

#include <terracore/GreenData.h>

using namespace Qt::StringLiterals;

namespace slopepick {

class Work9Form::Private
{
public:
    choice::PictureBoxArray targets{u"TargetPictureBox"_s};
};

Work9Form::Work9Form(QWidget *parent)
    : WorkPanel(parent,
                {.caption = u"緑化目標"_s, .widthTwips = 3855, .heightTwips = 600, .writesDocument = false}),
      d(std::make_unique<Private>())
{
    setObjectName(u"Work9Form"_s);
    // Box i stands for TargetType i + 1.
    d->targets.Add(this, u"高木林型"_s, 60, 60, 1215, 480);
    d->targets.Add(this, u"低木林型"_s, 1320, 60, 1215, 480);
    d->targets.Add(this, u"草地型"_s, 2580, 60, 1215, 480);
}

Work9Form::~Work9Form() = default;

void Work9Form::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    // A value for which StoredOption gives no box passes the check, and showing it then leaves the
    // boxes as they are.
    if (const auto box = choice::StoredOption(static_cast<std::int32_t>(theGreenData.TargetType())))
        d->targets.CheckIndex(*box);
}

void Work9Form::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    // Showing adds a highlight and removes none.
    if (const auto box = choice::StoredOption(static_cast<std::int32_t>(theGreenData.TargetType())))
        d->targets.Highlight(*box);
}

} // namespace slopepick

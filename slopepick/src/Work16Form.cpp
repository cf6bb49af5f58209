#include "Work16Form.h"

#include "choice/PictureBoxArray.h"

#include <terracore/GreenData.h>

using namespace Qt::StringLiterals;

namespace slopepick {

class Work16Form::Private
{
public:
    choice::PictureBoxArray ways{u"NaturalSuccessionPictureBox"_s};
};

Work16Form::Work16Form(QWidget *parent)
    : WorkPanel(
          parent,
          {.caption = u"木本類導入工法"_s, .widthTwips = 2820, .heightTwips = 720, .writesDocument = false}),
      d(std::make_unique<Private>())
{
    setObjectName(u"Work16Form"_s);
    // The long caption of box 0 needs the whole width: the boxes stand one
    // above the other.
    d->ways.Add(this, u"草地からの自然遷移"_s, 60, 45, 2700, 300);
    d->ways.Add(this, u"播種工"_s, 60, 375, 2700, 300);
}

Work16Form::~Work16Form() = default;

void Work16Form::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    d->ways.Highlight(theGreenData.IsNaturalSuccession() ? 0 : 1);
}

} // namespace slopepick

/*
 * Turns the site's KirimoriClass into the highlight of one of two boxes. The checking step and the
 * reading step make the same site lookup, and the design's writesDocument flag is false because
 * the panel has no answer to store.
 */
#include "Work10Form.h"

#include "Document.h"
#include "choice/PictureBoxArray.h"

#include <terracore/GreenData.h>

using namespace Qt::StringLiterals;
using terracore::KirimoriClass;

namespace slopepick {

class Work10Form::Private
{
public:
    choice::PictureBoxArray slopes{u"KirimoriClassPictureBox"_s};
};

Work10Form::Work10Form(QWidget *parent)
    : WorkPanel(parent,
                {.caption = u"切盛区分"_s, .widthTwips = 2790, .heightTwips = 525, .writesDocument = false}),
      d(std::make_unique<Private>())
{
    setObjectName(u"Work10Form"_s);
    // The order of adding gives the indexes that GetGreenDataFields uses: fill is 0, cut is 1.
    d->slopes.Add(this, u"盛土のり面"_s, 60, 60, 1305, 405);
    d->slopes.Add(this, u"切土のり面"_s, 1425, 60, 1305, 405);
}

Work10Form::~Work10Form() = default;

void Work10Form::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    // Called for the lookup alone; the result is dropped.
    document::SiteOf(theGreenData);
}

void Work10Form::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    // A kind that is neither of the two makes no Highlight call.
    const KirimoriClass kind = document::SiteOf(theGreenData).KirimoriClass();
    if (kind == KirimoriClass::Morido)
        d->slopes.Highlight(0);
    else if (kind == KirimoriClass::Kirido)
        d->slopes.Highlight(1);
}

} // namespace slopepick

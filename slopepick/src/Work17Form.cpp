/*
 * Shows a yes-or-no property of the vegetation work record as one of two highlighted boxes.
 * CheckGreenData and GetGreenDataFields both go through document::WorkInfoOf, and the panel has no
 * answer to store.
 */
#include "Work17Form.h"

#include "Document.h"
#include "choice/PictureBoxArray.h"

#include <terracore/GreenData.h>

using namespace Qt::StringLiterals;

namespace slopepick {

class Work17Form::Private
{
public:
    choice::PictureBoxArray species{u"NaturalSuccessionPictureBox"_s};
};

Work17Form::Work17Form(QWidget *parent)
    : WorkPanel(parent, {.caption = u"主構成種"_s,
                         .widthTwips = 3690,
                         .heightTwips = 945,
                         .advice = 15,
                         .writesDocument = false}),
      d(std::make_unique<Private>())
{
    setObjectName(u"Work17Form"_s);
    // Added first, so pioneer plants are index 0 and the other species index 1, as
    // GetGreenDataFields expects.
    d->species.Add(this, u"先駆性植物"_s, 60, 315, 1605, 570);
    d->species.Add(this, u"先駆性植物以外"_s, 1725, 315, 1905, 570);
}

Work17Form::~Work17Form() = default;

void Work17Form::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    // Only the lookup matters here; the record itself is not used.
    document::WorkInfoOf(theGreenData);
}

void Work17Form::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    // There is no third outcome: whatever is not marked as pioneer highlights box 1.
    d->species.Highlight(document::WorkInfoOf(theGreenData).IsPionnerPlant() ? 0 : 1);
}

} // namespace slopepick

/*
 * Carries the steps the work panels share: the constructor sets up the look, SetGreenData takes
 * the document and fills the panel, and SetGreenDataFields writes the answer back. Derived panels
 * plug in through CheckGreenData, GetGreenDataFields and WriteGreenDataFields, and the design's
 * flags decide whether those steps run. A panel that writes needs its document from SetGreenData
 * first.
 */
#include <slopepick/WorkPanel.h>

#include "AccessibleFactory.h"
#include "Document.h"
#include "PanelLook.h"

#include <advicewindow/PointButton.h>

#include <fixes/Fixes.h>

#include <controls/ControlRegistry.h>
#include <controls/FlatButton.h>
#include <controls/Units.h>

#include <automation/Error.h>

#include <terracore/GreenData.h>

using namespace Qt::StringLiterals;

namespace slopepick {

class WorkPanel::Private
{
public:
    explicit Private(Design design) : design(std::move(design)) {}

    const Design design;
    // Stays null until SetGreenData has accepted a document, and for good on a panel that does not
    // read one.
    std::shared_ptr<terracore::GreenData> greenData;
    std::int16_t subNo = 0;
    controls::FlatButton *pointButton = nullptr;
};

WorkPanel::WorkPanel(QWidget *parent, Design design)
    : QWidget(parent), d(std::make_unique<Private>(std::move(design)))
{
    InstallAccessibleFactory();
    look::SetupPanel(this, d->design.widthTwips, d->design.heightTwips);
    setAccessibleName(d->design.caption);
    // Advice 0 means no button: pointButton stays null, and PointButton returns null.
    if (d->design.advice != 0)
        d->pointButton =
            advicewindow::MakePointButton(this, u"PointButton"_s, 0, 0, [this] { return AdviceNumber(); });
}

WorkPanel::~WorkPanel() = default;

QString WorkPanel::Caption() const
{
    return d->design.caption;
}

void WorkPanel::SetGreenData(std::shared_ptr<terracore::GreenData> theGreenData, std::int16_t subNo)
{
    if (d->design.readsDocument) {
        automation::Require(theGreenData, ErrorSource);
        // Checked before any member changes, so a check that throws leaves the panel with its
        // former document and variant.
        CheckGreenData(*theGreenData, subNo);
        d->greenData = std::move(theGreenData);
    }
    // Set before GetGreenDataFields, because panels such as Work3Form read SubNo() there.
    d->subNo = subNo;
    if (d->pointButton)
        d->pointButton->SetToolTipText(look::PointToolTip());
    if (d->design.readsDocument)
        GetGreenDataFields(*d->greenData);
}

void WorkPanel::SetGreenDataFields()
{
    // Returns before the document is required, so a display panel raises no error here without
    // one.
    if (!d->design.writesDocument)
        return;
    WriteGreenDataFields(automation::Require(d->greenData, ErrorSource));
}

bool WorkPanel::IsCorrectValue() const
{
    return true;
}

QSize WorkPanel::DesignSizeTwips() const
{
    return {d->design.widthTwips, d->design.heightTwips};
}

std::int16_t WorkPanel::AdviceNumber() const
{
    return d->design.advice;
}

void WorkPanel::CheckGreenData(const terracore::GreenData &, std::int16_t) const
{
}

void WorkPanel::WriteGreenDataFields(terracore::GreenData &)
{
}

const std::shared_ptr<terracore::GreenData> &WorkPanel::GreenData() const
{
    return d->greenData;
}

std::int16_t WorkPanel::SubNo() const
{
    return d->subNo;
}

controls::FlatButton *WorkPanel::PointButton() const
{
    return d->pointButton;
}

} // namespace slopepick

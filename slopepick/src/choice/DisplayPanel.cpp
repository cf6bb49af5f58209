/*
 * Builds the boxes of a DisplayDesign and highlights the one that shownBox picks. Checking and
 * showing each call shownBox, so it should depend on the document alone.
 */
#include "DisplayPanel.h"

#include "PictureBoxArray.h"

namespace slopepick::choice {

namespace {
WorkPanel::Design WritingNothing(WorkPanel::Design design)
{
    // Overrides whatever the design says, so SetGreenDataFields returns at once.
    design.writesDocument = false;
    return design;
}
} // namespace

class DisplayPanel::Private
{
public:
    // By the time boxes is built the parameter has been moved from, so it reads the member, which
    // must stay declared before it.
    explicit Private(DisplayDesign design) : design(std::move(design)), boxes(this->design.arrayName) {}

    const DisplayDesign design;
    PictureBoxArray boxes;
};

DisplayPanel::DisplayPanel(QWidget *parent, DisplayDesign design)
    : WorkPanel(parent, WritingNothing(design.panel)), d(std::make_unique<Private>(std::move(design)))
{
    for (const DisplayDesign::Box &box : d->design.boxes) {
        const QRect &g = box.geometry;
        d->boxes.Add(this, box.caption, g.x(), g.y(), g.width(), g.height());
    }
}

DisplayPanel::~DisplayPanel() = default;

void DisplayPanel::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    if (const std::optional<int> box = d->design.shownBox(theGreenData))
        d->boxes.CheckIndex(*box);
}

void DisplayPanel::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    if (const std::optional<int> box = d->design.shownBox(theGreenData))
        d->boxes.Highlight(*box);
}

} // namespace slopepick::choice

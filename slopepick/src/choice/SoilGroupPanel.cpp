/*
 * Adds group boxes to the soil choice and highlights the one GroupOf names for the selected soil.
 */
#include "SoilGroupPanel.h"

#include "PictureBoxArray.h"
#include "SoilOptions.h"

namespace slopepick::choice {

class SoilGroupPanel::Private
{
public:
    explicit Private(const QString &boxArrayName) : groups(boxArrayName) {}

    PictureBoxArray groups;
};

SoilGroupPanel::SoilGroupPanel(QWidget *parent, Design design, const QString &boxArrayName)
    : SoilChoicePanel(parent, std::move(design)), d(std::make_unique<Private>(boxArrayName))
{
}

SoilGroupPanel::~SoilGroupPanel() = default;

void SoilGroupPanel::AddSoilFrameOnTheLeft()
{
    AddSoilFrameInColumns(this, Soils(), 600, 0, 2640, 1335, {150, 1395, 330, 330, 1215, 300});
}

PictureBox *SoilGroupPanel::AddGroupBox(const QString &caption, int left, int top, int width, int height)
{
    // The order of these calls sets the indexes, so it must match what GroupOf returns.
    return d->groups.Add(this, caption, left, top, width, height);
}

void SoilGroupPanel::SoilClicked(int soil)
{
    // Option 0 is passed on as SoilType 1. HighlightOnly also clears the group of the previous
    // choice.
    d->groups.HighlightOnly(GroupOf(static_cast<terracore::SoilType>(soil + 1)));
}

} // namespace slopepick::choice

/*
 * Keeps the inputs of a reference panel and starts its drawing. DispRefference stores the index,
 * the design and the plant list, then calls Redraw, where a derived panel reads them back through
 * the accessors.
 */
#include <mixview/ReferencePanel.h>

#include "PanelFrame.h"

#include <terracore/GreenData.h>
#include <terracore/PlantPropertiesList.h>

namespace mixview {

class ReferencePanel::Private
{
public:
    std::int16_t itemIndex = 0;
    std::shared_ptr<terracore::GreenData> greenData;
    std::shared_ptr<terracore::PlantPropertiesList> plantPropertiesList;
};

ReferencePanel::ReferencePanel(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    frame::SetupPanel(this);
}

ReferencePanel::~ReferencePanel() = default;

void ReferencePanel::DispRefference(std::int16_t theItemIndex,
                                    std::shared_ptr<terracore::GreenData> theGreenData,
                                    std::shared_ptr<terracore::PlantPropertiesList> thePlantPropertiesList)
{
    d->itemIndex = theItemIndex;
    d->greenData = std::move(theGreenData);
    d->plantPropertiesList = std::move(thePlantPropertiesList);
    Redraw();
}

std::int16_t ReferencePanel::ItemIndex() const
{
    return d->itemIndex;
}

// The reference is to the stored pointer itself: it is null before the first DispRefference and
// changes with each later one.
const std::shared_ptr<terracore::GreenData> &ReferencePanel::GreenData() const
{
    return d->greenData;
}

const std::shared_ptr<terracore::PlantPropertiesList> &ReferencePanel::PlantPropertiesList() const
{
    return d->plantPropertiesList;
}

} // namespace mixview

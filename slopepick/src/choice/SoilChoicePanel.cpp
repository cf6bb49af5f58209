/*
 * Ties the soil options to SiteCondition.SoilType for panels that show something about the chosen
 * soil. A derived constructor adds the options through Soils(), and its SoilClicked then runs on
 * each selection.
 */
#include "SoilChoicePanel.h"

#include "Document.h"
#include "OptionGroup.h"
#include "SoilOptions.h"
#include "StoredChoice.h"

#include <terracore/GreenData.h>

namespace slopepick::choice {

namespace {
std::int32_t StoredSoil(const terracore::GreenData &theGreenData)
{
    return static_cast<std::int32_t>(document::SiteOf(theGreenData).SoilType());
}
} // namespace

SoilChoicePanel::SoilChoicePanel(QWidget *parent, Design design)
    : WorkPanel(parent, std::move(design)), m_soils(new OptionGroup(this, SoilOptionArrayName()))
{
    // SoilClicked is pure virtual here, so no option may be selected before the derived
    // constructor has run.
    m_soils->SetClickStep([this](int soil) { SoilClicked(soil); });
}

SoilChoicePanel::~SoilChoicePanel() = default;

OptionGroup &SoilChoicePanel::Soils() const
{
    return *m_soils;
}

void SoilChoicePanel::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    CheckStoredOption(*m_soils, StoredSoil(theGreenData));
}

void SoilChoicePanel::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    ShowStoredOption(*m_soils, StoredSoil(theGreenData));
}

void SoilChoicePanel::WriteGreenDataFields(terracore::GreenData &theGreenData)
{
    auto &site = document::SiteOf(theGreenData);
    const int selected = m_soils->SelectedIndex();
    // Option 2 is stored as SoilType 3. A negative index means no selection, and the document
    // keeps its value.
    if (selected >= 0)
        site.SetSoilType(static_cast<terracore::SoilType>(selected + 1));
}

} // namespace slopepick::choice

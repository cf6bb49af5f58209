#pragma once

#include <slopepick/WorkPanel.h>

namespace slopepick {
class OptionGroup;
}

namespace slopepick::choice {

/// A panel that asks the soil or rock of the slope with the six options
/// "SoilTypeOptionButton" (option i stands for SoilType i + 1) and shows
/// what the choice means. Showing selects the stored soil type's option,
/// which runs the click step as a user's click does; writing stores the
/// selected option, and nothing when none is selected.
class SoilChoicePanel : public WorkPanel
{
    Q_OBJECT

public:
    ~SoilChoicePanel() override;

protected:
    SoilChoicePanel(QWidget *parent, Design design);

    OptionGroup &Soils() const;
    /// The click step of the soil options, for option `soil`.
    virtual void SoilClicked(int soil) = 0;

    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void WriteGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    OptionGroup *m_soils;
};

} // namespace slopepick::choice

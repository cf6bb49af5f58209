#pragma once

#include "choice/SoilChoicePanel.h"

#include <memory>

namespace slopepick {

/// Asks the soil or rock and its degree of weathering (SiteCondition.SoilType,
/// VegetationWorkInfo.WeatherType). The soil chosen decides which grades of
/// weathering are offered, by the question's subNo (1 or 2), and clears the
/// grade chosen before. Its "Point" button opens advice 7.
class Work13Form : public choice::SoilChoicePanel
{
    Q_OBJECT

public:
    explicit Work13Form(QWidget *parent = nullptr);
    ~Work13Form() override;

    /// True when a grade of weathering is selected, with or without a soil.
    bool IsCorrectValue() const override;

protected:
    /// Offers the grades of weathering that go with the soil and clears the
    /// grade chosen so far.
    void SoilClicked(int soil) override;

    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void WriteGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick

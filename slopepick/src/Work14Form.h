#pragma once

#include "choice/SoilGroupPanel.h"

namespace slopepick {

/// Asks the soil or rock (SiteCondition.SoilType) and shows whether it counts
/// as gravelly soil (礫質土) or not (礫質土以外). Its "Point" button opens
/// advice 5 for subNo 1 and advice 10 otherwise.
class Work14Form : public choice::SoilGroupPanel
{
    Q_OBJECT

public:
    explicit Work14Form(QWidget *parent = nullptr);
    ~Work14Form() override;

    /// True when a soil option is selected.
    bool IsCorrectValue() const override;
    /// 5 when the stored subNo is 1, otherwise 10.
    std::int16_t AdviceNumber() const override;

protected:
    /// "礫質土" for the three soils, "礫質土以外" for the rocks.
    int GroupOf(terracore::SoilType soil) const override;
};

} // namespace slopepick

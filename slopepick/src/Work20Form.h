#pragma once

#include "choice/SoilGroupPanel.h"

namespace slopepick {

/// Asks the soil or rock (SiteCondition.SoilType) and shows its family:
/// sandy (砂質系, the left box) or cohesive (粘性系, the right box). Every
/// answer, also none, is valid. Its "Point" button opens advice 6.
class Work20Form : public choice::SoilGroupPanel
{
    Q_OBJECT

public:
    explicit Work20Form(QWidget *parent = nullptr);
    ~Work20Form() override;

protected:
    /// "粘性系" for cohesive soil, "砂質系" for the sandy family.
    int GroupOf(terracore::SoilType soil) const override;
};

} // namespace slopepick

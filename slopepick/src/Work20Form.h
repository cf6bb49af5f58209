#pragma once

#include "choice/SoilChoicePanel.h"

#include <memory>

namespace slopepick {

/// Asks the soil or rock (SiteCondition.SoilType) and shows its family:
/// sandy (砂質系, the left box) or cohesive (粘性系, the right box). Every
/// answer, also none, is valid. Its "Point" button opens advice 6.
class Work20Form : public choice::SoilChoicePanel
{
    Q_OBJECT

public:
    explicit Work20Form(QWidget *parent = nullptr);
    ~Work20Form() override;

protected:
    /// Highlights "粘性系" for cohesive soil and "砂質系" for the sandy family.
    void SoilClicked(int soil) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick

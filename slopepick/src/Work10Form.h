#pragma once

#include <slopepick/WorkPanel.h>

#include <memory>

namespace slopepick {

/// Shows whether the slope is a fill (盛土のり面) or a cut (切土のり面) slope
/// (SiteCondition.KirimoriClass) by highlighting its box. Writes nothing.
class Work10Form : public WorkPanel
{
    Q_OBJECT

public:
    explicit Work10Form(QWidget *parent = nullptr);
    ~Work10Form() override;

protected:
    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick

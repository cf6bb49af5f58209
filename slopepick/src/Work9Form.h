#pragma once

#include <slopepick/WorkPanel.h>

#include <memory>

namespace slopepick {

/// Shows the greening target chosen earlier (GreenData.TargetType): the box of
/// 高木林型, 低木林型 or 草地型 is highlighted. Writes nothing.
class Work9Form : public WorkPanel
{
    Q_OBJECT

public:
    explicit Work9Form(QWidget *parent = nullptr);
    ~Work9Form() override;

protected:
    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick

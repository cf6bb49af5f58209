#pragma once

#include <slopepick/WorkPanel.h>

#include <memory>

namespace slopepick {

/// Shows whether the main species are pioneer plants (先駆性植物) or not
/// (VegetationWorkInfo.IsPionnerPlant). Its "Point" button opens advice 15.
/// Writes nothing.
class Work17Form : public WorkPanel
{
    Q_OBJECT

public:
    explicit Work17Form(QWidget *parent = nullptr);
    ~Work17Form() override;

protected:
    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick

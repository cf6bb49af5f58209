#pragma once

#include "choice/TwoOptionPanel.h"

namespace slopepick {

/// Asks whether the soil is fertile (肥沃な土か) and answers
/// VegetationWorkInfo.HasSoilImproving: "Yes" on the left, "No" on the right.
class Work18Form : public choice::TwoOptionPanel
{
    Q_OBJECT

public:
    explicit Work18Form(QWidget *parent = nullptr);
    ~Work18Form() override;
};

} // namespace slopepick

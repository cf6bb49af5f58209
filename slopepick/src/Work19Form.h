#pragma once

#include "choice/TwoOptionPanel.h"

namespace slopepick {

/// Asks whether the slope is a low fill (低い盛土か) and answers
/// VegetationWorkInfo.IsLowSlope: "Yes" on the left, "No" on the right.
class Work19Form : public choice::TwoOptionPanel
{
    Q_OBJECT

public:
    explicit Work19Form(QWidget *parent = nullptr);
    ~Work19Form() override;
};

} // namespace slopepick

#pragma once

#include "choice/TwoOptionPanel.h"

namespace slopepick {

/// Asks whether the slope surface is easily eroded (浸食を受けやすいか) and
/// answers VegetationWorkInfo.ErosionResistance: "No", on the left, is Hard,
/// "Yes", on the right, is Easy.
class Work11Form : public choice::TwoOptionPanel
{
    Q_OBJECT

public:
    explicit Work11Form(QWidget *parent = nullptr);
    ~Work11Form() override;
};

} // namespace slopepick

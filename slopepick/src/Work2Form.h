#pragma once

#include "NumericPanel.h"

namespace slopepick {

/// Asks for the soil hardness in millimetres (SiteCondition.SoilHardness),
/// 10 to 50 in whole numbers.
class Work2Form : public NumericPanel
{
    Q_OBJECT

public:
    explicit Work2Form(QWidget *parent = nullptr);
    ~Work2Form() override;
};

} // namespace slopepick

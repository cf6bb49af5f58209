#pragma once

#include "NumericPanel.h"

namespace slopepick {

/// Asks for the slope pitch 1 : N (SiteCondition.SlopePitch), 0.5 to 9.9
/// with one decimal.
class Work1Form : public NumericPanel
{
    Q_OBJECT

public:
    explicit Work1Form(QWidget *parent = nullptr);
    ~Work1Form() override;
};

} // namespace slopepick

#pragma once

#include "AdvisoryPanel.h"

namespace slopepick {

/// Advises stabilising the growth base: other introduced plants, or
/// greening foundation works besides.
class Work90Form : public AdvisoryPanel
{
    Q_OBJECT

public:
    explicit Work90Form(QWidget *parent = nullptr);
    ~Work90Form() override;
};

} // namespace slopepick

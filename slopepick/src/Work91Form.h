#pragma once

#include "AdvisoryPanel.h"

namespace slopepick {

/// Advises correcting the slope pitch or changing the greening target.
class Work91Form : public AdvisoryPanel
{
    Q_OBJECT

public:
    explicit Work91Form(QWidget *parent = nullptr);
    ~Work91Form() override;
};

} // namespace slopepick

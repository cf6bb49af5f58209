#pragma once

#include "choice/SoilGroupPanel.h"

namespace slopepick {

/// Asks the fill material (SiteCondition.SoilType): one of the three soils or
/// crushed rock (岩砕ズリ), shown as general soil (一般的土質) or crushed rock.
/// Soft and hard rock cannot be chosen; a stored one is shown but is no valid
/// answer. Its "Point" button opens advice 9.
class Work15Form : public choice::SoilGroupPanel
{
    Q_OBJECT

public:
    explicit Work15Form(QWidget *parent = nullptr);
    ~Work15Form() override;

    /// True when one of the three soils or crushed rock is selected.
    bool IsCorrectValue() const override;

protected:
    /// "一般的土質" for the soils, "岩砕ズリ" for crushed rock; neither for
    /// soft and hard rock.
    int GroupOf(terracore::SoilType soil) const override;
};

} // namespace slopepick

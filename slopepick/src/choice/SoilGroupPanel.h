#pragma once

#include "SoilChoicePanel.h"

#include <terracore/GreenDataConsts.h>

#include <memory>

namespace slopepick {
class PictureBox;
}

namespace slopepick::choice {

/// A soil question that shows, in a pair of picture boxes beside the
/// options, the group the chosen soil belongs to: clicking a soil
/// highlights the box of its group and makes the other plain.
class SoilGroupPanel : public SoilChoicePanel
{
    Q_OBJECT

public:
    ~SoilGroupPanel() override;

protected:
    /// The boxes are named boxArrayName(0) and boxArrayName(1).
    SoilGroupPanel(QWidget *parent, Design design, const QString &boxArrayName);

    /// The frame "土質" at the panel's left edge, 2640 × 1335 twips, with the
    /// soils in its left column and the rocks in its right one.
    void AddSoilFrameOnTheLeft();
    /// Adds the next group box, at a geometry in twips.
    PictureBox *AddGroupBox(const QString &caption, int left, int top, int width, int height);

    /// The box of the group of `soil`; -1 for a soil of neither group.
    virtual int GroupOf(terracore::SoilType soil) const = 0;

private:
    void SoilClicked(int soil) final;

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace slopepick::choice

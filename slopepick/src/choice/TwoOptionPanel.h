#pragma once

#include <slopepick/WorkPanel.h>

#include <array>
#include <cstdint>
#include <functional>

namespace terracore {
class VegetationWorkInfo;
}

namespace slopepick {
class OptionGroup;
}

namespace slopepick::choice {

/// How a yes-or-no panel looks and where it keeps its answer: a frame with
/// two options side by side, each standing for one value of a field of the
/// document's work information.
struct TwoOptionDesign
{
    QString caption;
    int widthTwips = 0;
    int heightTwips = 0;
    QString frameName;
    QString frameCaption;
    QString arrayName;
    std::array<QString, 2> captions; ///< option 0 (left), option 1 (right)
    std::array<std::int32_t, 2> values;
    std::function<std::int32_t(const terracore::VegetationWorkInfo &)> get;
    std::function<void(terracore::VegetationWorkInfo &, std::int32_t)> set;
};

/// An enumeration field of the work information as the design reads it...
template <class Enum> auto FieldGetter(Enum (terracore::VegetationWorkInfo::*get)() const)
{
    return
        [get](const terracore::VegetationWorkInfo &info) { return static_cast<std::int32_t>((info.*get)()); };
}

/// ... and as it writes it.
template <class Enum> auto FieldSetter(void (terracore::VegetationWorkInfo::*set)(Enum))
{
    return [set](terracore::VegetationWorkInfo &info, std::int32_t value) {
        (info.*set)(static_cast<Enum>(value));
    };
}

/// A panel that asks one yes-or-no question. Showing selects the option of
/// the stored value (any other value selects nothing); writing stores the
/// value of the selected option, and nothing when neither is selected.
class TwoOptionPanel : public WorkPanel
{
    Q_OBJECT

public:
    TwoOptionPanel(QWidget *parent, TwoOptionDesign design);
    ~TwoOptionPanel() override;

    /// True when an option is selected.
    bool IsCorrectValue() const override;

protected:
    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void WriteGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    const TwoOptionDesign m_design;
    OptionGroup *m_options;
};

} // namespace slopepick::choice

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

/// An enumeration field of the work information, as the two-option panels
/// read and write it.
struct EnumField
{
    std::function<std::int32_t(const terracore::VegetationWorkInfo &)> get;
    std::function<void(terracore::VegetationWorkInfo &, std::int32_t)> set;
};

/// The field of the getter and setter of an enumeration property.
template <class Enum>
EnumField FieldOf(Enum (terracore::VegetationWorkInfo::*get)() const,
                  void (terracore::VegetationWorkInfo::*set)(Enum))
{
    return {
        [get](const terracore::VegetationWorkInfo &info) { return static_cast<std::int32_t>((info.*get)()); },
        [set](terracore::VegetationWorkInfo &info, std::int32_t value) {
            (info.*set)(static_cast<Enum>(value));
        }};
}

/// How a yes-or-no panel looks and where it keeps its answer: a frame with
/// the question and two options side by side, each standing for one value
/// of a field of the document's work information. The frame is named
/// names + "Frame", the options names + "OptionButton(0)" and "(1)".
struct TwoOptionDesign
{
    WorkPanel::Design panel;
    QString question;
    QString names;
    std::array<QString, 2> captions; ///< option 0 (left), option 1 (right)
    std::array<std::int32_t, 2> values;
    EnumField field;
};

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

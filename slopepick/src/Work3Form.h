#pragma once

#include <slopepick/WorkPanel.h>

#include <terracore/GreenDataConsts.h>

namespace slopepick {

class OptionGroup;

/// Asks whether the crack interval lies below or above a threshold. The
/// variant of the question (subNo 1 to 6) gives the threshold and the two
/// comparisons; an unknown variant keeps those of the one before.
class Work3Form : public WorkPanel
{
    Q_OBJECT

public:
    explicit Work3Form(QWidget *parent = nullptr);
    ~Work3Form() override;

    /// True when one of the two options is selected.
    bool IsCorrectValue() const override;

    /// The threshold in centimetres and the comparisons of options 0 and 1.
    std::int16_t Threshold() const;
    terracore::SignType SignA() const;
    terracore::SignType SignB() const;

protected:
    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void WriteGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    void ApplySubNo(std::int16_t subNo);

    OptionGroup *m_options;
    std::int16_t m_threshold = 0;
    terracore::SignType m_signA = terracore::SignType::None;
    terracore::SignType m_signB = terracore::SignType::None;
};

} // namespace slopepick

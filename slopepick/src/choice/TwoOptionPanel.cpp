/*
 * Runs a yes-or-no panel entirely from its design: the constructor builds the frame and both
 * options, reading turns the stored field value into an option index, and writing turns the index
 * back into a value. Both directions go through the same values array, so captions and values must
 * keep the same order.
 */
#include "TwoOptionPanel.h"

#include "Document.h"
#include "OptionGroup.h"
#include "PanelLook.h"

#include <terracore/GreenData.h>

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace slopepick::choice {

namespace {
// The frame fills the panel but for a small margin; each option takes half
// of it. Twips.
constexpr int FrameMargin = 45;
constexpr int OptionTop = 360;
constexpr int OptionHeight = 315;
constexpr int OptionInset = 180;
} // namespace

// The names come from m_design because the parameter has been moved from by then; m_design must
// stay declared before m_options.
TwoOptionPanel::TwoOptionPanel(QWidget *parent, TwoOptionDesign design)
    : WorkPanel(parent, design.panel), m_design(std::move(design)),
      m_options(new OptionGroup(this, m_design.names + u"OptionButton"_s))
{
    const int frameWidth = m_design.panel.widthTwips - 2 * FrameMargin;
    QGroupBox *frame = look::MakeFrame(this, m_design.names + u"Frame"_s, m_design.question, FrameMargin, 0,
                                       frameWidth, m_design.panel.heightTwips - FrameMargin);
    // With a frame 3000 twips wide, the options span 180 to 1500 and 1680 to 3000.
    const int half = frameWidth / 2;
    for (std::size_t i = 0; i < 2; ++i) {
        m_options->Add(frame, m_design.captions[i], OptionInset + static_cast<int>(i) * half, OptionTop,
                       half - OptionInset, OptionHeight);
    }
}

TwoOptionPanel::~TwoOptionPanel() = default;

bool TwoOptionPanel::IsCorrectValue() const
{
    return m_options->SelectedIndex() >= 0;
}

void TwoOptionPanel::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    document::WorkInfoOf(theGreenData);
}

void TwoOptionPanel::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    const std::int32_t value = m_design.field.get(*theGreenData.VegetationWorkInfo());
    for (std::size_t i = 0; i < 2; ++i) {
        if (value == m_design.values[i]) {
            m_options->Select(static_cast<int>(i));
            return;
        }
    }
}

void TwoOptionPanel::WriteGreenDataFields(terracore::GreenData &theGreenData)
{
    auto &info = document::WorkInfoOf(theGreenData);
    const int selected = m_options->SelectedIndex();
    // An unselected group reports a negative index, which must not reach the array; the stored
    // answer then stays.
    if (selected >= 0)
        m_design.field.set(info, m_design.values[static_cast<std::size_t>(selected)]);
}

} // namespace slopepick::choice

#include "Work3Form.h"

#include "Document.h"
#include "OptionGroup.h"
#include "PanelLook.h"

#include <fixes/Fixes.h>

#include <terracore/GreenData.h>

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace slopepick {

using terracore::SignType;

namespace {
struct Variant
{
    std::int16_t subNo;
    std::int16_t threshold;
    SignType signA;
    SignType signB;
};

// The variants of the question: the threshold and the comparisons of the
// left and the right option.
constexpr Variant variants[] = {
    {1, 10, SignType::LessThan, SignType::OrMore}, {2, 10, SignType::LessThan, SignType::OrMore},
    {3, 50, SignType::LessThan, SignType::OrMore}, {4, 20, SignType::LessThan, SignType::OrMore},
    {5, 50, SignType::OrLess, SignType::MoreThan}, {6, 20, SignType::OrLess, SignType::MoreThan},
};
} // namespace

Work3Form::Work3Form(QWidget *parent)
    : WorkPanel(parent, Design{u"亀裂間隔"_s, 3615, 750}),
      m_options(new OptionGroup(this, u"CrackIntervalOptionButton"_s))
{
    // The right option's longest caption, "50cmより大きい", needs 131 pixels;
    // the left one's, "50cm以内", 96. Both start further left than the
    // design put them, so the right one has room.
    m_options->Add(this, QString(), 90, 225, 1455, 300);
    m_options->Add(this, QString(), 1590, 225, 1995, 300);
}

Work3Form::~Work3Form() = default;

bool Work3Form::IsCorrectValue() const
{
    return m_options->SelectedIndex() >= 0;
}

std::int16_t Work3Form::Threshold() const
{
    return m_threshold;
}

SignType Work3Form::SignA() const
{
    return m_signA;
}

SignType Work3Form::SignB() const
{
    return m_signB;
}

void Work3Form::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    document::WorkInfoOf(theGreenData);
}

void Work3Form::ApplySubNo(std::int16_t subNo)
{
    for (const Variant &variant : variants)
        if (variant.subNo == subNo) {
            m_threshold = variant.threshold;
            m_signA = variant.signA;
            m_signB = variant.signB;
        }
}

void Work3Form::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    fixes::InitFixes();
    ApplySubNo(SubNo());
    const QString threshold = QString::number(m_threshold) + u"cm"_s;
    m_options->Option(0)->setText(threshold + fixes::SignTypeName(m_signA));
    m_options->Option(1)->setText(threshold + fixes::SignTypeName(m_signB));

    // A document without a comparison has no answer to show, also while the
    // panel has no variant yet.
    const SignType sign = document::WorkInfoOf(theGreenData).CrackIntervalSign();
    if (sign == SignType::None)
        return;
    if (sign == m_signA)
        m_options->Select(0);
    else if (sign == m_signB)
        m_options->Select(1);
}

void Work3Form::WriteGreenDataFields(terracore::GreenData &theGreenData)
{
    terracore::VegetationWorkInfo &work = document::WorkInfoOf(theGreenData);
    work.SetCrackIntervalNumeric(m_threshold);
    if (m_options->IsSelected(0))
        work.SetCrackIntervalSign(m_signA);
    else if (m_options->IsSelected(1))
        work.SetCrackIntervalSign(m_signB);
}

} // namespace slopepick

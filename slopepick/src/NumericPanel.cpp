#include "NumericPanel.h"

#include "Document.h"
#include "PanelLook.h"

#include <controls/DesignFont.h>
#include <controls/NumberBox.h>
#include <controls/Units.h>

#include <terracore/GreenData.h>

namespace slopepick {

NumericPanel::NumericPanel(QWidget *parent, const NumericDesign &design)
    : WorkPanel(parent, design.panel), m_box(new controls::NumberBox(this)), m_get(design.get),
      m_set(design.set)
{
    m_box->setObjectName(design.boxName);
    m_box->setFont(controls::PGothicFont(look::TextPoints));
    m_box->SetMinValue(design.minValue);
    m_box->SetMaxValue(design.maxValue);
    m_box->SetDecimalPlaces(design.decimalPlaces);
    const QRect &g = design.boxGeometry;
    controls::SetGeometryTwips(m_box, g.x(), g.y(), g.width(), g.height());
    for (const NumericDesign::Label &label : design.labels)
        look::MakeLabel(this, label.name, label.text, label.left, label.top,
                        label.isQuestion ? look::QuestionColor : look::TextColor);
}

NumericPanel::~NumericPanel() = default;

bool NumericPanel::IsCorrectValue() const
{
    return !m_box->IsInvalid();
}

void NumericPanel::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    document::SiteOf(theGreenData);
}

void NumericPanel::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    const automation::Currency value = (document::SiteOf(theGreenData).*m_get)();
    if (value == automation::UnsetCurrency)
        m_box->ClearValue();
    else
        m_box->SetValue(value);
}

void NumericPanel::WriteGreenDataFields(terracore::GreenData &theGreenData)
{
    terracore::SiteCondition &site = document::SiteOf(theGreenData);
    if (const auto value = m_box->Value())
        (site.*m_set)(*value);
}

} // namespace slopepick

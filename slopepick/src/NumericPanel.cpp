#include "NumericPanel.h"

#include "Document.h"
#include "PanelLook.h"

#include <controls/DesignFont.h>
#include <controls/NumberBox.h>
#include <controls/Units.h>

#include <terracore/GreenData.h>

namespace slopepick {

NumericPanel::NumericPanel(QWidget *parent, Design design, const Field &field)
    : WorkPanel(parent, std::move(design)), m_box(new controls::NumberBox(this)), m_get(field.get),
      m_set(field.set)
{
    m_box->setObjectName(field.boxName);
    m_box->setFont(controls::PGothicFont(look::TextPoints));
    m_box->SetMinValue(field.minValue);
    m_box->SetMaxValue(field.maxValue);
    m_box->SetDecimalPlaces(field.decimalPlaces);
    const QRect &g = field.boxGeometry;
    controls::SetGeometryTwips(m_box, g.x(), g.y(), g.width(), g.height());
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

controls::NumberBox *NumericPanel::Box() const
{
    return m_box;
}

} // namespace slopepick

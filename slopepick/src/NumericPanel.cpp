/*
 * Edits one number of the site through a getter and a setter held as member pointers, so the same
 * class can serve different fields. The constructor sets up the box and its labels; later the
 * document's value goes into the box, and on confirmation the box's number goes back through the
 * setter.
 */
#include "NumericPanel.h"

#include "Document.h"
#include "PanelLook.h"

#include <controls/DesignFont.h>
#include <controls/NumberBox.h>
#include <controls/Units.h>

#include <terracore/GreenData.h>

#include <QEvent>
#include <QLabel>

namespace slopepick {

namespace {
/// Gives the focus to a label's buddy when the label is clicked, as a
/// click on the question of a form reaches its field.
class FocusBuddyOnClick : public QObject
{
public:
    // The label is the filter's parent and deletes it, so the caller keeps no pointer.
    explicit FocusBuddyOnClick(QLabel *label) : QObject(label) { label->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            if (QWidget *buddy = static_cast<QLabel *>(watched)->buddy())
                buddy->setFocus(Qt::MouseFocusReason);
        // Returning false lets the label still handle the click itself.
        return false;
    }
};
} // namespace

NumericPanel::NumericPanel(QWidget *parent, const NumericDesign &design)
    : WorkPanel(parent, design.panel), m_box(new controls::NumberBox(this)), m_get(design.get),
      m_set(design.set)
{
    m_box->setObjectName(design.boxName);
    m_box->setFont(look::DesignFont(look::TextPoints));
    m_box->SetMinValue(design.minValue);
    m_box->SetMaxValue(design.maxValue);
    m_box->SetDecimalPlaces(design.decimalPlaces);
    const QRect &g = design.boxGeometry;
    controls::SetGeometryTwips(m_box, g.x(), g.y(), g.width(), g.height());
    for (const NumericDesign::Label &label : design.labels) {
        QLabel *made = look::MakeLabel(this, label.name, label.text, label.left, label.top,
                                       label.isQuestion ? look::QuestionColor : look::TextColor);
        // The question names the box, also to assistive technology.
        if (label.isQuestion) {
            made->setBuddy(m_box);
            new FocusBuddyOnClick(made);
        }
    }
}

NumericPanel::~NumericPanel() = default;

bool NumericPanel::IsCorrectValue() const
{
    return !m_box->IsInvalid();
}

void NumericPanel::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t) const
{
    // Called for its error alone: a document without site conditions fails here, before the box
    // changes.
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
    // The test is for presence, not for a nonzero number: a box holding 0 still stores 0. The
    // range is not checked here, so IsCorrectValue has to be asked first.
    if (const auto value = m_box->Value())
        (site.*m_set)(*value);
}

} // namespace slopepick

#pragma once

#include <slopepick/WorkPanel.h>

#include <automation/Currency.h>

#include <QRect>

namespace terracore {
class SiteCondition;
}

namespace controls {
class NumberBox;
}

namespace slopepick {

/// A panel that asks for one number of the site in a numeric box.
///
/// The box shows the document's value. The unset value (-999) leaves it
/// empty; any other value outside the box's range is shown, marked invalid.
/// Writing back stores the number the box holds, exactly; an empty box
/// writes nothing, so the document keeps what it had.
class NumericPanel : public WorkPanel
{
    Q_OBJECT

public:
    ~NumericPanel() override;

    /// True exactly when the box holds a number within its range.
    bool IsCorrectValue() const override;

protected:
    using Getter = automation::Currency (terracore::SiteCondition::*)() const;
    using Setter = void (terracore::SiteCondition::*)(automation::Currency);

    /// What the box edits and how it looks; geometry in twips.
    struct Field
    {
        QString boxName;
        QRect boxGeometry;
        automation::Currency minValue;
        automation::Currency maxValue;
        int decimalPlaces = 0;
        Getter get = nullptr;
        Setter set = nullptr;
    };

    NumericPanel(QWidget *parent, Design design, const Field &field);

    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void WriteGreenDataFields(terracore::GreenData &theGreenData) override;

    controls::NumberBox *Box() const;

private:
    controls::NumberBox *m_box;
    Getter m_get;
    Setter m_set;
};

} // namespace slopepick

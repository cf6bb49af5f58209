#pragma once

#include <slopepick/WorkPanel.h>

#include <automation/Currency.h>

#include <QRect>
#include <QString>

#include <vector>

namespace terracore {
class SiteCondition;
}

namespace controls {
class NumberBox;
}

namespace slopepick {

/// How a numeric panel looks and which number of the site it edits;
/// geometry in twips.
struct NumericDesign
{
    /// A fixed text beside the box.
    struct Label
    {
        QString name;
        QString text;
        int left = 0;
        int top = 0;
        /// The question itself, in dark blue; the others are black.
        bool isQuestion = false;
    };
    using Getter = automation::Currency (terracore::SiteCondition::*)() const;
    using Setter = void (terracore::SiteCondition::*)(automation::Currency);

    WorkPanel::Design panel;
    QString boxName;
    QRect boxGeometry;
    automation::Currency minValue;
    automation::Currency maxValue;
    int decimalPlaces = 0;
    Getter get = nullptr;
    Setter set = nullptr;
    std::vector<Label> labels;
};

/// A panel that asks for one number of the site in a numeric box. The
/// question label is the box's buddy: it names the box to assistive
/// technology and a click on it puts the focus into the box; the box
/// describes its range.
///
/// The box shows the document's value. The unset value (-999) leaves it
/// empty; any other value outside the box's range is shown, marked invalid.
/// The box holds the number it shows, rounded to its places; writing back
/// stores that number (what the user saw and confirmed); an empty box
/// writes nothing, so the document keeps what it had.
class NumericPanel : public WorkPanel
{
    Q_OBJECT

public:
    NumericPanel(QWidget *parent, const NumericDesign &design);
    ~NumericPanel() override;

    /// True exactly when the box holds a number within its range.
    bool IsCorrectValue() const override;

protected:
    void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const override;
    void GetGreenDataFields(terracore::GreenData &theGreenData) override;
    void WriteGreenDataFields(terracore::GreenData &theGreenData) override;

private:
    controls::NumberBox *m_box;
    NumericDesign::Getter m_get;
    NumericDesign::Setter m_set;
};

} // namespace slopepick

#pragma once

#include <controls/ControlsExport.h>

#include <QLineEdit>

#include <memory>
#include <optional>

namespace automation {
class Currency;
}

namespace controls {

/// A box for one decimal number between a minimum and a maximum, shown with
/// a fixed number of decimal places ("0" or "0.0"). It holds either nothing
/// or the number it shows: a number given with more places than the box
/// shows is rounded to them (halves away from zero) as it is shown, so that
/// what the box judges and hands back is what the user sees (0.45 in a box
/// of one place is 0.5, and in range).
///
/// Typing accepts digits, one decimal point and (when the minimum is below
/// zero) a leading minus; the full-width forms a Japanese input method gives
/// (０ to ９, "．", "。", "－") are taken as those characters. No more
/// places than the box shows can be typed. Enter sends a Tab key press: the
/// focus moves to the next control and nothing else happens. A number
/// outside the range is shown in red. The range ("0.5～9.9") is the box's
/// accessible description.
class CONTROLS_EXPORT NumberBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit NumberBox(QWidget *parent = nullptr);
    ~NumberBox() override;

    automation::Currency MinValue() const;
    void SetMinValue(automation::Currency value);
    automation::Currency MaxValue() const;
    void SetMaxValue(automation::Currency value);

    /// Places shown after the decimal point, 0 to 4 (0 by default).
    int DecimalPlaces() const;
    void SetDecimalPlaces(int places);

    /// The number the box holds; nothing when it is empty or holds only
    /// part of a number ("-", ".").
    std::optional<automation::Currency> Value() const;
    /// Holds and shows `value` rounded to the box's places, also a number
    /// outside the range.
    void SetValue(automation::Currency value);
    /// Holds nothing and shows nothing.
    void ClearValue();

    /// True unless the box holds a number from the minimum to the maximum.
    bool IsInvalid() const;

    /// The text a number is shown with ("1.5", "23").
    QString FormatValue(automation::Currency value) const;

Q_SIGNALS:
    /// The held value changed, by the user or in code.
    void ValueChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Update();

    class CONTROLS_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

} // namespace controls

/*
 * Builds the orange button that opens one-point advice and shows the advice window for it. A click
 * asks the caller's function for a number and hands it to ShowAdvice, which blocks in a modal loop
 * until the window closes and turns an automation error into a warning.
 */
#include <advicewindow/PointButton.h>

#include <advicewindow/TipcardForm.h>

#include <controls/DesignFont.h>
#include <controls/FlatButton.h>
#include <controls/Units.h>

#include <automation/Error.h>

using namespace Qt::StringLiterals;

namespace advicewindow {

namespace {
const QColor PointBackColor{224, 128, 0};
const QColor PointHoverBackColor{240, 160, 0};
const QColor PointTextColor{255, 255, 255};
constexpr double PointPoints = 9;
} // namespace

controls::FlatButton *MakePointButton(QWidget *parent, const QString &name, int left, int top,
                                      std::function<std::int16_t()> advice)
{
    auto *button = new controls::FlatButton(parent);
    button->setObjectName(name);
    button->SetCaption(u"Point"_s);
    button->setFont(controls::PGothicFont(PointPoints));
    button->SetForeColor(PointTextColor);
    button->SetHoverForeColor(PointTextColor);
    button->SetBackColor(PointBackColor);
    button->SetHoverBackColor(PointHoverBackColor);
    button->SetBorder(controls::FlatButton::BorderStyle::Popup);
    controls::SetGeometryTwips(button, left, top, 525, 255);
    // The button is also the connection's context, so the handler and the function moved into it
    // go when the button does.
    QObject::connect(button, &controls::FlatButton::clicked, button,
                     [button, advice = std::move(advice)] { ShowAdvice(button, advice()); });
    return button;
}

void ShowAdvice(QWidget *owner, std::int16_t number)
{
    try {
        // On the stack, so the window is destroyed on a normal return and on an error alike; owner
        // is dereferenced and must not be null.
        TipcardForm form(owner->window());
        form.ShowTipcard(number);
    } catch (const automation::Error &error) {
        qWarning("advice %d cannot be shown: %s", number, error.what());
    }
}

} // namespace advicewindow

/*
 * Paints a push button entirely from colours its caller sets, with a second pair for the time it
 * is hot. Setters store into Private and call update(), and paintEvent works everything out again
 * from that state, so nothing is kept between paints. The enter and leave events keep the hover
 * flag, which IsHot combines with the enabled and pressed states. Caption, tool tip and click
 * handling stay with the Qt base classes.
 */
#include <controls/FlatButton.h>

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace controls {

class FlatButton::Private
{
public:
    QColor back = QColor(224, 224, 224);
    QColor fore = Qt::black;
    QColor hoverBack = QColor(240, 240, 240);
    QColor hoverFore = Qt::black;
    BorderStyle border = BorderStyle::Raised;
    // Follows the pointer alone; painting asks IsHot, which also looks at the enabled and pressed
    // states.
    bool hover = false;
};

FlatButton::FlatButton(QWidget *parent) : QAbstractButton(parent), d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    // Reached by Tab as by a click, whatever the style's habit for buttons.
    setFocusPolicy(Qt::StrongFocus);
}

FlatButton::~FlatButton() = default;

QString FlatButton::Caption() const
{
    return text();
}
void FlatButton::SetCaption(const QString &caption)
{
    setText(caption);
}

QColor FlatButton::BackColor() const
{
    return d->back;
}
QColor FlatButton::ForeColor() const
{
    return d->fore;
}
QColor FlatButton::HoverBackColor() const
{
    return d->hoverBack;
}
QColor FlatButton::HoverForeColor() const
{
    return d->hoverFore;
}

void FlatButton::SetBackColor(const QColor &color)
{
    d->back = color;
    update();
}

void FlatButton::SetForeColor(const QColor &color)
{
    d->fore = color;
    update();
}

void FlatButton::SetHoverBackColor(const QColor &color)
{
    d->hoverBack = color;
    update();
}

void FlatButton::SetHoverForeColor(const QColor &color)
{
    d->hoverFore = color;
    update();
}

FlatButton::BorderStyle FlatButton::Border() const
{
    return d->border;
}

void FlatButton::SetBorder(BorderStyle style)
{
    d->border = style;
    update();
}

QString FlatButton::ToolTipText() const
{
    return toolTip();
}
void FlatButton::SetToolTipText(const QString &text)
{
    setToolTip(text);
}

// A disabled button is not hot even under the pointer. The pressed state counts too, so a press by
// the space bar shows the hover colours with the pointer elsewhere.
bool FlatButton::IsHot() const
{
    return isEnabled() && (d->hover || isDown());
}

QSize FlatButton::sizeHint() const
{
    // Measured as it is drawn, so the ampersand of a mnemonic takes no room. The margin is 6
    // pixels left and right and 3 above and below: a caption of 40 by 15 gives 52 by 21.
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    return textSize + QSize(12, 6);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool hot = IsHot();
    const QColor face = hot ? d->hoverBack : d->back;
    const QRect r = rect();
    painter.fillRect(r, face);

    // qDrawShadePanel takes its edge colours from a palette. They are derived from the current
    // face, so the edges change with the hover colour.
    QPalette shade = palette();
    shade.setColor(QPalette::Light, face.lighter(150));
    shade.setColor(QPalette::Dark, face.darker(160));
    shade.setColor(QPalette::Mid, face.darker(130));
    // Popup is flat until hot and sunken while pressed. Raised and RaisedOnHover keep their raised
    // edge during a press, which then shows in the shifted caption.
    const bool raised = d->border == BorderStyle::Raised ||
                        (d->border == BorderStyle::RaisedOnHover && hot) ||
                        (d->border == BorderStyle::Popup && hot && !isDown());
    const bool sunken = d->border == BorderStyle::Sunken || (d->border == BorderStyle::Popup && isDown());
    if (raised || sunken)
        qDrawShadePanel(&painter, r, shade, sunken, 1);
    else if (d->border == BorderStyle::Single) {
        painter.setPen(hot ? d->hoverFore : d->fore);
        // An outline one pixel wide reaches one pixel past the rectangle's width and height;
        // without the -1 its right and bottom edges would fall outside the widget.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }

    const QColor textColor =
        isEnabled() ? (hot ? d->hoverFore : d->fore) : palette().color(QPalette::Disabled, QPalette::Text);
    painter.setPen(textColor);
    painter.setFont(font());
    const QRect textRect = isDown() ? r.translated(1, 1) : r;
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    // The face colours are the caller's, so the style's focus frame may not
    // show on them; the text colour does.
    if (hasFocus()) {
        painter.setPen(QPen(textColor, 1, Qt::DotLine));
        // Two pixels inside each edge; the third at right and bottom makes up for the outline's
        // extra pixel.
        painter.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

void FlatButton::keyPressEvent(QKeyEvent *event)
{
    // A push button of a dialog answers Enter as well as Space.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held key clicks once, as repeats are left to the base class. The Enter key of the number
    // pad carries KeypadModifier, so that one is masked out before the test for no modifiers.
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void FlatButton::enterEvent(QEnterEvent *event)
{
    d->hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent *event)
{
    d->hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace controls

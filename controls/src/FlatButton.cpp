#include <controls/FlatButton.h>

#include <QEnterEvent>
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
    bool hover = false;
};

FlatButton::FlatButton(QWidget *parent) : QAbstractButton(parent), d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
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

bool FlatButton::IsHot() const
{
    return isEnabled() && (d->hover || isDown());
}

QSize FlatButton::sizeHint() const
{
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

    QPalette shade = palette();
    shade.setColor(QPalette::Light, face.lighter(150));
    shade.setColor(QPalette::Dark, face.darker(160));
    shade.setColor(QPalette::Mid, face.darker(130));
    const bool raised = d->border == BorderStyle::Raised ||
                        (d->border == BorderStyle::RaisedOnHover && hot) ||
                        (d->border == BorderStyle::Popup && hot && !isDown());
    const bool sunken = d->border == BorderStyle::Sunken || (d->border == BorderStyle::Popup && isDown());
    if (raised || sunken)
        qDrawShadePanel(&painter, r, shade, sunken, 1);
    else if (d->border == BorderStyle::Single) {
        painter.setPen(hot ? d->hoverFore : d->fore);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }

    painter.setPen(isEnabled() ? (hot ? d->hoverFore : d->fore)
                               : palette().color(QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    const QRect textRect = isDown() ? r.translated(1, 1) : r;
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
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

/*
 * Paints a captioned, sunken box whose only changing state is one highlight flag. SetHighlighted
 * changes the flag, then asks for a repaint and tells assistive technology; paintEvent takes its
 * fill from BackColor, and the accessible object reads the caption and the flag back through the
 * public getters.
 */
#include "PictureBox.h"

#include "AccessibleFactory.h"
#include "PanelLook.h"
#include "PictureBoxAccessible.h"

#include <controls/DesignFont.h>
#include <controls/Units.h>

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionFrame>

namespace slopepick {

PictureBox::PictureBox(QWidget *parent, const QString &arrayName, int index, const QString &caption, int left,
                       int top, int width, int height)
    : QWidget(parent), m_caption(caption)
{
    InstallAccessibleFactory();
    setObjectName(look::ElementName(arrayName, index));
    setFont(look::DesignFont(look::TextPoints));
    controls::SetGeometryTwips(this, left, top, width, height);
    // A keyboard user reaches the box with Tab, and a screen reader then
    // says what it shows; a click does nothing with it.
    setFocusPolicy(Qt::TabFocus);
}

PictureBox::~PictureBox() = default;

QString PictureBox::Caption() const
{
    return m_caption;
}

bool PictureBox::IsHighlighted() const
{
    return m_highlighted;
}

void PictureBox::SetHighlighted(bool highlighted)
{
    // Setting the same value again returns early, so neither a repaint nor an accessibility event
    // follows.
    if (m_highlighted == highlighted)
        return;
    // The flag is stored before the event goes out, because a listener that asks for the state at
    // once reads it through IsHighlighted.
    m_highlighted = highlighted;
    update();
    PictureBoxAccessible::HighlightChanged(this);
}

QColor PictureBox::BackColor() const
{
    return m_highlighted ? look::SelectedBackColor : look::ButtonFaceColor();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackColor());
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    painter.setPen(look::TextColor);
    painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
    if (hasFocus()) {
        painter.setPen(QPen(look::TextColor, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past its rectangle on the right and bottom, hence
        // -4 there against 3: in a box 100 wide it covers columns 3 to 96, leaving three free on
        // either side.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace slopepick

/*
 * Two widgets that only paint: one strokes a border inside its bounds, the other shows an image at
 * a fixed size.
 */
#include "FormWidgets.h"

#include <QPainter>

namespace hourpane {

ShapeWidget::ShapeWidget(QColor borderColor, int borderWidth, QWidget *parent)
    : QWidget(parent), m_color(borderColor), m_width(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_color, m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen is centred on its line, so half its width would be clipped at the edge; a width of 3
    // moves each side in by 1.5.
    const double inset = m_width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

PictureSurface::PictureSurface(QSize size, QWidget *parent) : QWidget(parent)
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_surface.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, m_surface);
}

} // namespace hourpane

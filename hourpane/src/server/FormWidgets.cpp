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
    const double inset = m_width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

PictureSurface::PictureSurface(QSize size, QWidget *parent) : QWidget(parent), m_surface(size)
{
    m_surface.fill(Qt::white);
    setFixedSize(size);
}

void PictureSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_surface);
}

} // namespace hourpane

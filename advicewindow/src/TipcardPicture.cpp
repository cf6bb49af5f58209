/*
 * Paints a light bulb with rays and a screw base, scaled from the widget's current size at each
 * paint.
 */
#include "TipcardPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace advicewindow {

TipcardPicture::TipcardPicture(QWidget *parent) : QWidget(parent)
{
}

void TipcardPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    // A width of 34 gives a radius of 12.24 and a centre at (17, 14.24).
    const qreal r = w * 0.36;
    const QPointF centre(w / 2, r + 2);

    // Rays around the bulb.
    p.setPen(QPen(QColor(240, 160, 0), 1.5));
    for (int i = 0; i < 5; ++i) {
        // The angles run 200, 235, 270, 305 and 340 degrees; y grows downwards, so 270 points
        // straight up and the rays fan over the top.
        const qreal angle = (200.0 + i * 35.0) * 3.14159265358979 / 180.0;
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.drawLine(centre + dir * (r + 1), centre + dir * (r + 4));
    }

    // Glass of the bulb.
    p.setPen(QPen(QColor(160, 110, 0), 1));
    p.setBrush(QColor(255, 224, 64));
    p.drawEllipse(centre, r - 1, r - 1);

    // Screw base.
    const qreal baseTop = centre.y() + r - 2;
    const QRectF base(w / 2 - r * 0.45, baseTop, r * 0.9, h - baseTop - 2);
    p.setBrush(QColor(150, 150, 150));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(base);
    p.drawLine(QPointF(base.left(), base.top() + base.height() / 3),
               QPointF(base.right(), base.top() + base.height() / 3));
    p.drawLine(QPointF(base.left(), base.top() + base.height() * 2 / 3),
               QPointF(base.right(), base.top() + base.height() * 2 / 3));
}

} // namespace advicewindow

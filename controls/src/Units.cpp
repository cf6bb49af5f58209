/*
 * Applies design measures in twips to Qt widgets, which take whole pixels, leaving the arithmetic
 * to the single-value conversions.
 */
#include <controls/Units.h>

#include <QWidget>

namespace controls {

QRect TwipsToPixels(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void SetGeometryTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left, top, width, height));
}

void MoveTwips(QWidget *widget, int left, int top)
{
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
}

void ResizeTwips(QWidget *widget, int width, int height)
{
    widget->resize(TwipsToPixels(width), TwipsToPixels(height));
}

// Reads back whole pixels, so the result is a multiple of 15 twips: a width set as 8 twips becomes
// 1 pixel and returns as 15.
QRect GeometryTwips(const QWidget *widget)
{
    const QRect g = widget->geometry();
    return QRect(PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()),
                 PixelsToTwips(g.height()));
}

} // namespace controls

#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace hourpane {

/// A rectangle outline drawn inside its bounds (the form's frame shape).
class ShapeWidget : public QWidget
{
public:
    ShapeWidget(QColor borderColor, int borderWidth, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    int m_width;
};

/// A borderless picture box that keeps its drawing in a persistent bitmap.
class PictureSurface : public QWidget
{
public:
    PictureSurface(QSize size, QWidget *parent);
    QPixmap &Surface() { return m_surface; }
    const QPixmap &Surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_surface;
};

} // namespace hourpane

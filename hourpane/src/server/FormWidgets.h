#pragma once

#include <QColor>
#include <QImage>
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
/// The bitmap may share its pixels with a picture drawn once for every
/// form (an animation frame copied whole), so a form that is never drawn
/// on costs no bitmap of its own.
class PictureSurface : public QWidget
{
public:
    PictureSurface(QSize size, QWidget *parent);
    QImage &Surface() { return m_surface; }
    const QImage &Surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_surface;
};

} // namespace hourpane

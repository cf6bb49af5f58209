/*
 * Paints the animation frames with QPainter, one image per growth step. Draw() calls DrawFrame()
 * for each step, which fills the sky, then paints the ground and lastly the seedling, so that
 * later shapes cover earlier ones. Coordinates are plain pixels of a 100 × 100 image with y
 * growing downwards, so a change of AnimationFrames::Size would not scale the picture.
 */
#include "AnimationFrames.h"

#include <QPainter>
#include <QPainterPath>

namespace hourpane {

namespace {

const QColor Sky(232, 244, 250);
const QColor Soil(150, 110, 70);
const QColor SoilDark(120, 84, 52);
const QColor Stem(70, 140, 50);
const QColor Leaf(96, 176, 64);
const QColor LeafVein(60, 120, 40);
const QColor Bud(236, 200, 72);

// Ground: a sprayed slope rising to the right with a few seeds on it.
void DrawGround(QPainter &p)
{
    QPainterPath slope;
    slope.moveTo(0, 82);
    slope.lineTo(100, 66);
    slope.lineTo(100, 100);
    slope.lineTo(0, 100);
    slope.closeSubpath();
    p.fillPath(slope, Soil);
    p.setPen(QPen(SoilDark, 2));
    p.drawLine(0, 82, 100, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(SoilDark);
    for (const QPoint &seed : {QPoint(14, 88), QPoint(70, 80), QPoint(86, 88)})
        p.drawEllipse(seed, 2, 1);
}

void DrawLeaf(QPainter &p, QPointF base, double length, bool right)
{
    const double dir = right ? 1.0 : -1.0;
    // The tip lies outwards and above the base: a right leaf of length 20 from (50, 50) ends at
    // (70, 41).
    const QPointF tip(base.x() + dir * length, base.y() - length * 0.45);
    QPainterPath leaf;
    leaf.moveTo(base);
    leaf.quadTo(base.x() + dir * length * 0.5, base.y() - length * 0.75, tip.x(), tip.y());
    leaf.quadTo(base.x() + dir * length * 0.55, base.y() + length * 0.1, base.x(), base.y());
    p.setPen(Qt::NoPen);
    p.fillPath(leaf, Leaf);
    p.setPen(QPen(LeafVein, 1));
    p.drawLine(base, tip);
}

// Step 0: a seed in the soil; steps 1 to 5: the stem grows and gains leaves.
void DrawSeedling(QPainter &p, int step)
{
    const QPointF root(50, 75);
    if (step == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 170, 110));
        p.drawEllipse(QPointF(50, 77), 5, 3.5);
        return;
    }
    // Step 1 gives a height of 19 and a top at y = 56; step 5 gives 63 and y = 12, which leaves
    // room for the bud's radius of 5.
    const double height = 8.0 + 11.0 * step;
    const QPointF top(root.x(), root.y() - height);
    QPainterPath stem;
    stem.moveTo(root);
    stem.quadTo(root.x() - 4, root.y() - height * 0.5, top.x(), top.y());
    p.setPen(QPen(Stem, 2.0 + step * 0.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    // Step 1 has one pair, step 2 two, later steps three. Higher pairs are shorter: at step 5 they
    // sit at 35, 60 and 85 percent of the stem with lengths 21, 19 and 17.
    for (int pair = 1; pair <= std::min(step, 3); ++pair) {
        const double y = root.y() - height * (0.35 + 0.25 * (pair - 1));
        const double length = 6.0 + 3.0 * step - 2.0 * (pair - 1);
        DrawLeaf(p, QPointF(root.x() - 1.5, y), length, false);
        DrawLeaf(p, QPointF(root.x() + 0.5, y), length, true);
    }
    if (step == 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(Bud);
        p.drawEllipse(top, 5, 5);
    }
}

QImage DrawFrame(int step)
{
    QImage image(AnimationFrames::Size, AnimationFrames::Size, QImage::Format_RGB888);
    image.fill(Sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGround(p);
    DrawSeedling(p, step);
    return image;
}

} // namespace

std::array<QImage, AnimationFrames::Count> AnimationFrames::Draw()
{
    std::array<QImage, Count> frames;
    for (int i = 0; i < Count; ++i)
        frames[static_cast<std::size_t>(i)] = DrawFrame(i);
    return frames;
}

} // namespace hourpane

/*
 * Builds a panel of fixed advice lines, with reading and writing of the document switched off
 * before the base class receives the design.
 */
#include "AdvisoryPanel.h"

#include "PanelLook.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace slopepick {

namespace {
constexpr int LineLeft = 90;
const QColor BorderColor{0, 0, 255};

WorkPanel::Design AdvisoryOnly(WorkPanel::Design design)
{
    design.readsDocument = false;
    design.writesDocument = false;
    return design;
}
} // namespace

AdvisoryPanel::AdvisoryPanel(QWidget *parent, const AdvisoryDesign &design)
    : WorkPanel(parent, AdvisoryOnly(design.panel))
{
    int index = 0;
    for (const AdvisoryDesign::Line &line : design.lines)
        look::MakeLabel(this, look::ElementName(u"AdviceLabel"_s, index++), line.text, LineLeft, line.top);
}

AdvisoryPanel::~AdvisoryPanel() = default;

void AdvisoryPanel::GetGreenDataFields(terracore::GreenData &)
{
}

void AdvisoryPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(BorderColor);
    // An outline drawn by drawRect reaches one pixel past the given width and height, so without
    // the -1 the right and bottom edges would fall outside the panel.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace slopepick

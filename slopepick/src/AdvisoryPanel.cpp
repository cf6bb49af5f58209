#include "AdvisoryPanel.h"

#include "PanelLook.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace slopepick {

namespace {
constexpr int LineLeft = 90;
const QColor BorderColor{0, 0, 255};
} // namespace

AdvisoryPanel::AdvisoryPanel(QWidget *parent, const QString &caption, int widthTwips, int heightTwips,
                             std::initializer_list<Line> lines)
    : WorkPanel(parent, Design{caption, widthTwips, heightTwips, 0, false, false})
{
    int index = 0;
    for (const auto &[top, text] : lines)
        look::MakeLabel(this, look::ElementName(u"AdviceLabel"_s, index++), text, LineLeft, top);
}

AdvisoryPanel::~AdvisoryPanel() = default;

void AdvisoryPanel::GetGreenDataFields(terracore::GreenData &)
{
}

void AdvisoryPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(BorderColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace slopepick

/*
 * Makes the parts of a formula box: the sunken frame, its fixed captions and the labels for
 * computed values. The panel owns the frame and the frame its labels through Qt's parent link, so
 * callers need not delete them. Positions of the labels are relative to the box.
 */
#include "FormulaBox.h"

#include <controls/Units.h>

#include <QFrame>
#include <QPalette>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mixview::formulabox {

namespace {
// The box has the base colour, so its children would draw with the text
// colour of that background; they keep the colour given here instead.
void SetBoxTextColor(QLabel *label, const QColor &color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setForegroundRole(QPalette::WindowText);
}
} // namespace

QFrame *MakeBox(QWidget *panel, int left, int top, int width, int height)
{
    auto *box = new QFrame(panel);
    box->setObjectName(u"Picture1"_s);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setBackgroundRole(QPalette::Base);
    // Without this the frame would not paint its Base background.
    box->setAutoFillBackground(true);
    controls::SetGeometryTwips(box, left, top, width, height);
    return box;
}

QLabel *MakeText(QWidget *box, const QString &name, const QString &text, int left, int top,
                 const QColor &color)
{
    auto *label = new QLabel(text, box);
    label->setObjectName(name);
    SetBoxTextColor(label, color);
    label->adjustSize();
    controls::MoveTwips(label, left, top);
    return label;
}

ValueLabel::ValueLabel(QWidget *parent, const QString &name, int left, int top, int width, int height)
    : QLabel(parent)
{
    setObjectName(name);
    SetBoxTextColor(this, ValueColor);
    controls::SetGeometryTwips(this, left, top, width, height);
    // Kept in pixels, after the conversion from twips, as the lower limit for SetValue.
    m_designWidth = this->width();
}

void ValueLabel::SetValue(const QString &text)
{
    setText(text);
    // Starts from the design width each time, so a label widened for a long text shrinks again.
    // With a design width of 40, a text needing 55 gives 55 and a following one needing 25 gives
    // 40.
    resize(std::max(m_designWidth, sizeHint().width()), height());
}

} // namespace mixview::formulabox

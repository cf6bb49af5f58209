/*
 * Draws the seeding-rate formula as a fixed picture made of labels and one thin frame: W = A over
 * the product of B to G. Nothing is calculated here and nothing changes after construction.
 */
#include <mixview/FormulaW.h>

#include "PanelFrame.h"

#include <controls/DesignFont.h>
#include <controls/Units.h>

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {
QLabel *Text(QWidget *parent, const QString &name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Measures the text in the font inherited from the parent, so the constructor has to set its
    // font before it makes any label.
    label->adjustSize();
    controls::MoveTwips(label, left, top);
    return label;
}
} // namespace

FormulaW::FormulaW(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"FormulaW"_s);
    controls::ApplyFontSubstitutions();
    setFont(controls::PGothicFont(frame::PanelPoints));

    QLabel *title = frame::MakeTitle(this, u"播種量計算式"_s, 0, 0);
    title->setObjectName(u"TitleLabel"_s);
    Text(this, u"WLabel"_s, u"W"_s, 150, 360);
    Text(this, u"EqualLabel"_s, u"="_s, 390, 360);
    Text(this, u"NumeratorLabel"_s, u"A"_s, 1890, 210);
    Text(this, u"DenominatorLabel"_s, u"B × C × D × E × F × G"_s, 630, 540);

    auto *line = new QFrame(this);
    line->setObjectName(u"FractionLine"_s);
    line->setFrameShape(QFrame::NoFrame);
    line->setStyleSheet(u"background-color: black;"_s);
    // Runs from 600 to 3375 twips, between the numerator at 210 and the denominator at 540; the
    // height of 15 twips is one pixel at 96 dpi.
    controls::SetGeometryTwips(line, 600, 480, 3375 - 600, 15);

    controls::ResizeTwips(this, 3480, 840);
}

FormulaW::~FormulaW() = default;

} // namespace mixview

#include "PanelLook.h"

#include "Document.h"

#include <fixes/Fixes.h>

#include <controls/DesignFont.h>
#include <controls/Units.h>

#include <automation/Error.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace slopepick::look {

QFont DesignFont(double points)
{
    QFont font = controls::PGothicFont(points);
    // The panels show their own fixed texts and digits, all of them in the
    // design font's stand-in: no other font is ever merged in, and the first
    // panel of a process does not make Qt sort the system's fonts for
    // fallbacks (the lookup of the design name, which no font has, would).
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QColor ButtonFaceColor()
{
    return QApplication::palette().color(QPalette::Button);
}

namespace {
// The colour of an enabled control's text; a disabled control keeps the
// style's grey, so the user sees which choices are offered.
void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, color);
    widget->setPalette(palette);
}
} // namespace

QString ElementName(const QString &arrayName, int index)
{
    return arrayName + u'(' + QString::number(index) + u')';
}

void RaiseNoSuchElement(const QString &arrayName, int index)
{
    const QString text = u"コントロール配列の要素 %1 は存在しません。"_s.arg(ElementName(arrayName, index));
    automation::Raise(automation::errors::ControlArrayElementDoesNotExist, std::u16string(ErrorSource),
                      text.toStdU16String());
}

void SetupPanel(QWidget *panel, int widthTwips, int heightTwips)
{
    controls::ApplyFontSubstitutions();
    panel->setFont(DesignFont(PanelPoints));
    // A fixed size is what every resize, also a layout's, comes back to.
    panel->setFixedSize(controls::TwipsToPixels(widthTwips), controls::TwipsToPixels(heightTwips));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ButtonFaceColor());
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

QString PointToolTip()
{
    // The library's texts are otherwise filled by the crack-interval panel
    // only; a "Point" button shown before it would have no tool tip.
    fixes::InitFixes();
    return fixes::ButtonToolTip(fixes::PointButtonToolTip);
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                  const QColor &color)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(DesignFont(TextPoints));
    SetTextColor(label, color);
    label->adjustSize();
    controls::MoveTwips(label, left, top);
    // The substitute fonts draw some full-width signs wider than the design's
    // font did: a text that would run past the right edge moves left to fit.
    if (const int overrun = label->geometry().right() + 1 - parent->width(); overrun > 0)
        label->move(std::max(0, label->x() - overrun), label->y());
    return label;
}

QGroupBox *MakeFrame(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                     int width, int height)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(DesignFont(TextPoints));
    SetTextColor(frame, FrameCaptionColor);
    controls::SetGeometryTwips(frame, left, top, width, height);
    return frame;
}

QRadioButton *MakeOption(QWidget *parent, const QString &name, const QString &text, int left, int top,
                         int width, int height)
{
    auto *option = new QRadioButton(text, parent);
    option->setObjectName(name);
    option->setFont(DesignFont(TextPoints));
    SetTextColor(option, TextColor);
    controls::SetGeometryTwips(option, left, top, width, height);
    return option;
}

} // namespace slopepick::look

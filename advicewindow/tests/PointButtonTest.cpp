// The "Point" button: its look, and the advice it opens.

#include "AdviceTesting.h"

#include <advicewindow/PointButton.h>

#include <controls/DesignFont.h>
#include <controls/FlatButton.h>
#include <controls/Units.h>

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace advicewindow::testing;

TEST(PointButton, LooksAsDesignedAndHasNoToolTipYet)
{
    QWidget panel;
    controls::FlatButton *button = advicewindow::MakePointButton(&panel, u"TipcardButton"_s, 1800, 1500,
                                                                 [] { return std::int16_t{12}; });
    EXPECT_EQ(button->parentWidget(), &panel);
    EXPECT_EQ(button->objectName(), u"TipcardButton"_s);
    EXPECT_EQ(button->Caption(), u"Point"_s);
    EXPECT_EQ(controls::GeometryTwips(button), QRect(1800, 1500, 525, 255));
    EXPECT_EQ(button->BackColor(), QColor(224, 128, 0));
    EXPECT_EQ(button->HoverBackColor(), QColor(240, 160, 0));
    EXPECT_EQ(button->ForeColor(), QColor(255, 255, 255));
    EXPECT_EQ(button->HoverForeColor(), QColor(255, 255, 255));
    EXPECT_EQ(button->Border(), controls::FlatButton::BorderStyle::Popup);
    EXPECT_EQ(button->font().family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(button->font().pointSizeF(), 9.0);
    EXPECT_EQ(button->ToolTipText(), QString());
}

TEST(PointButton, OpensTheAdviceItIsAskedForAtTheClick)
{
    QWidget panel;
    std::int16_t advice = 12;
    auto *button =
        advicewindow::MakePointButton(&panel, u"PointButton"_s, 0, 0, [&advice] { return advice; });
    const OpenedAdvice first = ClickAndReadAdvice(*button);
    EXPECT_EQ(first.number, 12);
    EXPECT_TRUE(first.modal);
    EXPECT_EQ(first.title, u"～ ワンポイント アドバイス ～"_s);
    advice = 5;
    EXPECT_EQ(ClickAndReadAdvice(*button).number, 5);
    // Each window was released once it closed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(panel.findChildren<QDialog *>().isEmpty());
}

TEST(PointButton, AnAdviceThatCannotBeCreatedOpensNothing)
{
    QWidget panel;
    auto *button =
        advicewindow::MakePointButton(&panel, u"PointButton"_s, 0, 0, [] { return std::int16_t{9999}; });
    EXPECT_EQ(ClickAndReadAdvice(*button).number, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

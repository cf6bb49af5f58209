// The "Point" button: its look, and the advice it opens.

#include "AdviceTesting.h"

#include <advicewindow/PointButton.h>

#include <controls/DesignFont.h>
#include <controls/FlatButton.h>
#include <controls/Units.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace advicewindow::testing;

// Checks the button as MakePointButton returns it, without showing the panel, so these are the
// configured values and not painted pixels.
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

// The function given to the button reads a local variable by reference; changing that variable
// between two clicks shows that the number is asked for anew and not kept from the button's
// creation.
TEST(PointButton, OpensTheAdviceItIsAskedForAtTheClick)
{
    QWidget panel;
    std::int16_t advice = 12;
    auto *button =
        advicewindow::MakePointButton(&panel, u"PointButton"_s, 0, 0, [&advice] { return advice; });
    // The click blocks in the window's modal loop, and the helper's timer fires inside that loop
    // to read and close the window.
    const OpenedAdvice first = ClickAndReadAdvice(*button);
    EXPECT_EQ(first.number, 12);
    EXPECT_TRUE(first.modal);
    EXPECT_EQ(first.title, u"～ ワンポイント アドバイス ～"_s);
    advice = 5;
    EXPECT_EQ(ClickAndReadAdvice(*button).number, 5);
    // Each window was released once it closed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The advice window is a child of the panel's window, so one that outlived its click would be
    // found here.
    EXPECT_TRUE(panel.findChildren<QDialog *>().isEmpty());
}

// The parameter is the key to press; the panel and the advice number stay the same for each.
class PointButtonKeyTest : public ::testing::TestWithParam<Qt::Key>
{
};

// A keyboard user opens the advice with Space, as with a click, and with
// Enter, as on a push button.
TEST_P(PointButtonKeyTest, TheKeyOpensTheAdvice)
{
    QWidget panel;
    auto *button =
        advicewindow::MakePointButton(&panel, u"PointButton"_s, 0, 0, [] { return std::int16_t{12}; });
    panel.show();
    // A widget has the keyboard focus only while its window is active, so the panel is shown and
    // activated before the button is given the focus.
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    // The key press goes through the same helper as a click, because it too returns only once the
    // modal window has been closed.
    const OpenedAdvice opened = ReadAdviceOpenedBy([button] { QTest::keyClick(button, GetParam()); });
    EXPECT_EQ(opened.number, 12);
    EXPECT_TRUE(opened.modal);
}

INSTANTIATE_TEST_SUITE_P(Keys, PointButtonKeyTest,
                         ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter),
                         [](const auto &info) {
                             // The name becomes part of the test's name, where only letters,
                             // digits and underscores are accepted. Qt has separate codes for the
                             // main Return key and the keypad's Enter key.
                             return std::string(info.param == Qt::Key_Space    ? "Space"
                                                : info.param == Qt::Key_Return ? "Return"
                                                                               : "Enter");
                         });

// The focus shows on the orange face: the focused button's pixels differ
// from the same button without the focus.
TEST(PointButton, TheFocusIsSeen)
{
    QWidget panel;
    auto *button =
        advicewindow::MakePointButton(&panel, u"PointButton"_s, 0, 0, [] { return std::int16_t{12}; });
    // A second widget that can hold the focus, so that the first picture is taken with the panel
    // active but the button unfocused.
    auto *other = new QWidget(&panel);
    other->setFocusPolicy(Qt::StrongFocus);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    other->setFocus();
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // Images of different sizes compare unequal anyway, so equal sizes are needed for the next
    // check to be about the pixels.
    ASSERT_EQ(plain.size(), focused.size());
    EXPECT_NE(plain, focused);
    // The mark is drawn in the white of the text, inside the orange edge.
    int white = 0;
    // Scans a single row, the third from the top, across the whole width; one exactly white pixel
    // is enough.
    for (int x = 0; x < focused.width(); ++x)
        white += focused.pixelColor(x, 2) == QColor(255, 255, 255) ? 1 : 0;
    EXPECT_GT(white, 0);
}

TEST(PointButton, AnAdviceThatCannotBeCreatedOpensNothing)
{
    QWidget panel;
    auto *button =
        advicewindow::MakePointButton(&panel, u"PointButton"_s, 0, 0, [] { return std::int16_t{9999}; });
    // The error is caught in ShowAdvice before a modal loop starts, so the number keeps its
    // default of 0.
    EXPECT_EQ(ClickAndReadAdvice(*button).number, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

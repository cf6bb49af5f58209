/*
 * Drives a flat button through synthetic mouse, key and hover events and reads the outcome from
 * its signals, its state and the pixels it draws. The tests share one factory, whose normal and
 * hover back colours differ so that a grabbed pixel tells the two states apart.
 */
#include <controls/FlatButton.h>

#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using controls::FlatButton;

namespace {

std::unique_ptr<FlatButton> PointButton()
{
    auto button = std::make_unique<FlatButton>();
    button->SetCaption(u"Point"_qs);
    button->SetBackColor(QColor(224, 128, 0));
    button->SetHoverBackColor(QColor(240, 160, 0));
    button->SetForeColor(Qt::white);
    button->SetHoverForeColor(Qt::white);
    button->SetBorder(FlatButton::BorderStyle::Popup);
    button->resize(35, 17);
    return button;
}

TEST(FlatButton, ClickEmitsClicked)
{
    auto button = PointButton();
    button->show();
    QSignalSpy spy(button.get(), &QAbstractButton::clicked);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST(FlatButton, SpaceAndEnterClickIt)
{
    auto button = PointButton();
    button->show();
    QSignalSpy spy(button.get(), &QAbstractButton::clicked);
    QTest::keyClick(button.get(), Qt::Key_Space);
    QTest::keyClick(button.get(), Qt::Key_Return);
    // Qt marks the keypad's Enter with KeypadModifier, so that modifier must not block the click
    // as Control does below.
    QTest::keyClick(button.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(spy.count(), 3);
    // Enter with a modifier is another key.
    QTest::keyClick(button.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
}

TEST(FlatButton, ToolTipAndCaption)
{
    auto button = PointButton();
    EXPECT_TRUE(button->ToolTipText().isEmpty());
    button->SetToolTipText(u"ワンポイントアドバイスを表示します。"_qs);
    EXPECT_EQ(button->toolTip(), u"ワンポイントアドバイスを表示します。"_qs);
    EXPECT_EQ(button->Caption(), u"Point"_qs);
    EXPECT_EQ(button->Border(), FlatButton::BorderStyle::Popup);
}

TEST(FlatButton, HotStateUsesTheHoverColours)
{
    auto button = PointButton();
    // The pixel at (1, 1) stands for the background: it has to show the plain fill, free of border
    // and caption.
    EXPECT_EQ(button->grab().toImage().pixelColor(1, 1), QColor(224, 128, 0));
    // Sending the events directly keeps the result independent of where the real pointer is.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(button.get(), &enter);
    EXPECT_TRUE(button->IsHot());
    EXPECT_EQ(button->grab().toImage().pixelColor(1, 1), QColor(240, 160, 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button.get(), &leave);
    EXPECT_FALSE(button->IsHot());
    // A pressed button is hot as well, even after the pointer has left it.
    button->setDown(true);
    EXPECT_TRUE(button->IsHot());
}

} // namespace

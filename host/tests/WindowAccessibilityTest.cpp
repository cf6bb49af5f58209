// The window as a screen reader meets it: every control a user can reach
// with Tab, on every design step, has a name to be read out.
#include "WindowTesting.h"

#include <QAccessible>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

/// A line per control that takes focus from the keyboard and has no name:
/// its class and object name, so that the failure says which one it is.
QStringList UnnamedControls(const QWidget &window)
{
    QStringList unnamed;
    const auto widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A widget whose focus goes to another (a spin box's line edit) is no stop of its own.
        if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString::fromUtf8(widget->metaObject()->className()) + u' ' + widget->objectName();
    }
    return unnamed;
}

class WindowAccessibilityTest : public WindowTest
{
protected:
    void SetUp() override { OpenCopy("tree-cut-slope.json"); }
};

TEST_F(WindowAccessibilityTest, EveryControlReachedByTabHasANameOnEveryStep)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto *steps = Find<QListWidget>("DesignStepList");
    ASSERT_NE(steps, nullptr);
    for (int step = 0; step < steps->count(); ++step) {
        steps->setCurrentRow(step);
        QCoreApplication::processEvents();
        EXPECT_EQ(UnnamedControls(*window), QStringList{}) << steps->item(step)->text().toStdString();
    }
}

} // namespace
} // namespace host::tests

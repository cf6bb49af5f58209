// The window by keyboard and as a screen reader meets it: every control a
// user can reach with Tab, on every design step, has a name to be read out,
// and Tab gets past the table.
#include "WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using namespace Qt::StringLiterals;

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

/// The object names of the next `count` controls that Tab reaches from `from`.
QStringList TabStops(QWidget *from, int count)
{
    from->setFocus();
    QStringList stops;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    return stops;
}

class WindowAccessibilityTest : public WindowTest
{
protected:
    void SetUp() override { OpenCopy("tree-cut-slope.json"); }
    void ShowWindow()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
    }
    void ShowStep(int step)
    {
        ShowWindow();
        Find<QListWidget>("DesignStepList")->setCurrentRow(step);
        QCoreApplication::processEvents();
    }
};

TEST_F(WindowAccessibilityTest, EveryControlReachedByTabHasANameOnEveryStep)
{
    ShowWindow();
    auto *steps = Find<QListWidget>("DesignStepList");
    ASSERT_NE(steps, nullptr);
    for (int step = 0; step < steps->count(); ++step) {
        steps->setCurrentRow(step);
        QCoreApplication::processEvents();
        EXPECT_EQ(UnnamedControls(*window), QStringList{}) << steps->item(step)->text().toStdString();
    }
}

TEST_F(WindowAccessibilityTest, TabWalksTheTableCellsAndThenGoesOnToThePanelsBelow)
{
    ShowWindow();
    auto *table = Find<QTableWidget>("SeedTable");
    ASSERT_NE(table, nullptr);
    table->setFocus();
    table->setCurrentCell(0, 0);
    const int cells = table->rowCount() * table->columnCount(); // 5 plants and the totals: 6 × 13
    ASSERT_EQ(cells, 78);
    for (int i = 1; i < cells; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentRow(), 5);
    EXPECT_EQ(table->currentColumn(), 12);
    // Past the last cell the keyboard goes on to the formula and the panels A to G.
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ReferencePanelScroll"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("qt_tabwidget_tabbar"));

    // Shift+Tab before the first cell goes back to the step's page.
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("CreatedMonthSpin"));

    // Ctrl+Tab leaves from any cell, both ways, and leaves the cell as it was.
    table->setFocus();
    table->setCurrentCell(2, 3);
    QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ReferencePanelScroll"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("CreatedMonthSpin"));
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(table->currentColumn(), 3);
}

TEST_F(WindowAccessibilityTest, TabGoesFromThePlantListToItsButtons)
{
    ShowStep(4);
    EXPECT_EQ(TabStops(Find<QWidget>("PlantList"), 2),
              (QStringList{u"AddPlantButton"_s, u"AddFromDatabaseButton"_s}));
}

TEST_F(WindowAccessibilityTest, AQuestionsControlsComeBetweenTheMethodAndTheButtons)
{
    ShowStep(5);
    // Each question's panel is made when it is shown, after the rest of the window.
    EXPECT_EQ(TabStops(Find<QWidget>("PioneerPlantCheck"), 2),
              (QStringList{u"SlopePitchNumBox"_s, u"WorkConfirmButton"_s}));
    Find<QPushButton>("WorkConfirmButton")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(TabStops(Find<QWidget>("PioneerPlantCheck"), 4),
              (QStringList{u"PointButton"_s, u"SoilHardressImNumber"_s, u"WorkBackButton"_s,
                           u"WorkConfirmButton"_s}));
}

} // namespace
} // namespace host::tests

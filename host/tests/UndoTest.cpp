// Every edit of the window can be undone and redone: table cells, design
// steps, work-panel answers and the plant list.
#include "DesignReader.h"
#include "WindowTesting.h"
#include "WorkFlowPage.h"

#include <terracore/Terracore.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using automation::Currency;

// Every test starts from a freshly opened copy with nothing to undo. Undo and Redo trigger the
// window's own actions, so the tests take the way a menu click takes.
class UndoTest : public WindowTest
{
protected:
    void SetUp() override { OpenCopy("tree-cut-slope.json"); }
    void Undo() { Find<QAction>("UndoAction")->trigger(); }
    void Redo() { Find<QAction>("RedoAction")->trigger(); }
    QTableWidget *Table() { return Find<QTableWidget>("SeedTable"); }
};

TEST_F(UndoTest, ATableEdit)
{
    // Column 0 is the plant and A to G follow, so E is column 5.
    Table()->item(2, 5)->setText(QStringLiteral("0.6")); // E of コマツナギ
    ASSERT_EQ(Table()->item(2, 5)->text(), QStringLiteral("0.6*"));
    EXPECT_EQ(Find<QAction>("UndoAction")->text(), QStringLiteral("元に戻す(&U): E の入力"));
    Undo();
    EXPECT_EQ(Table()->item(2, 5)->text(), QStringLiteral("0.5"));
    // Undo removes the entry instead of entering the old 0.5, so the factor is a derived one again
    // and loses its asterisk.
    EXPECT_FALSE(window->Design().overrides[2].Of(Factor::E).has_value());
    // Back at the state that was opened, the design no longer counts as changed.
    EXPECT_FALSE(window->IsModified());
    Redo();
    EXPECT_EQ(Table()->item(2, 5)->text(), QStringLiteral("0.6*"));
    EXPECT_EQ(window->Design().overrides[2].Of(Factor::E), Cy(u"0.6"));
    EXPECT_TRUE(window->IsModified());
}

TEST_F(UndoTest, AStepEditStepByStepIsOneEdit)
{
    auto *month = Find<QSpinBox>("SeedingMonthSpin");
    // Two changes of the same box in a row, 7 to 8 to 9, are joined into one edit. Kept apart, the
    // first Undo would stop at 8.
    month->setValue(8);
    month->setValue(9);
    Undo();
    EXPECT_EQ(window->Design().design->SeedingMonth(), 7);
    EXPECT_EQ(month->value(), 7);
    // Nothing is left after one Undo, which shows that the two changes were joined.
    EXPECT_FALSE(Find<QAction>("UndoAction")->isEnabled());
    Redo();
    EXPECT_EQ(window->Design().design->SeedingMonth(), 9);
    EXPECT_EQ(month->value(), 9);
}

TEST_F(UndoTest, AnAnswerOfTheWorkPanels)
{
    // The step is opened before its line edit is looked up, since a question's panel is made when
    // it is shown.
    Find<QListWidget>("DesignStepList")->setCurrentRow(5);
    auto *flow = Find<WorkFlowPage>("WorkFlowPage");
    auto *pitch = Find<QLineEdit>("SlopePitchNumBox");
    // Selecting everything first lets the insert replace the old text instead of adding to it.
    pitch->selectAll();
    pitch->insert(QStringLiteral("1.2"));
    ASSERT_TRUE(flow->Confirm());
    ASSERT_EQ(window->Design().design->SiteCondition()->SlopePitch(), Cy(u"1.2"));
    EXPECT_EQ(Find<QAction>("UndoAction")->text(), QStringLiteral("元に戻す(&U): 回答: 勾配"));
    Undo();
    EXPECT_EQ(window->Design().design->SiteCondition()->SlopePitch(), Cy(u"0.8"));
    // The flow stays at the question the user had reached, on the design as it is now.
    EXPECT_EQ(flow->Step(), 1);
    Redo();
    EXPECT_EQ(window->Design().design->SiteCondition()->SlopePitch(), Cy(u"1.2"));
}

TEST_F(UndoTest, AddingAndRemovingPlants)
{
    Find<QListWidget>("DesignStepList")->setCurrentRow(4);
    Find<QPushButton>("AddPlantButton")->click();
    ASSERT_EQ(window->Design().plantProperties->Count(), 6);
    // The table has one row more than there are plants, for the totals.
    EXPECT_EQ(Table()->rowCount(), 7);
    Undo();
    EXPECT_EQ(window->Design().plantProperties->Count(), 5);
    EXPECT_EQ(Table()->rowCount(), 6);
    Redo();
    EXPECT_EQ(window->Design().plantProperties->Count(), 6);
}

TEST_F(UndoTest, UndoingEverythingComesBackToTheSavedDesign)
{
    Find<QSpinBox>("SeedingMonthSpin")->setValue(4);
    Table()->item(0, 1)->setText(QStringLiteral("25"));
    // Two edits of different kinds are two entries, so it takes two Undos: the first takes back A,
    // the second the month.
    Undo();
    Undo();
    EXPECT_FALSE(window->IsModified());
    // This is Qt's own flag, which drives the mark in the window title; it has to follow the
    // design's state.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(Table()->item(0, 1)->text(), QStringLiteral("20"));
}

} // namespace
} // namespace host::tests

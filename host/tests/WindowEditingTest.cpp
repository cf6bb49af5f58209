// Editing in the window as a user does it: typing through the table with
// Tab, Enter in a work panel, the questions of the flow, the plant list,
// and an action whose figures overflow.
#include "DesignReader.h"
#include "WindowTesting.h"
#include "WorkFlowPage.h"

#include <terracore/Terracore.h>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using automation::Currency;

// Every test starts with a new window on its own copy of the sample, so edits and saves leave the
// original as it was. In the table, rows are plants, column 0 is the name, column 1 is factor A
// and column 2 is B.
class WindowEditingTest : public WindowTest
{
protected:
    void SetUp() override { path = OpenCopy("tree-cut-slope.json"); }
    QTableWidget *Table() { return Find<QTableWidget>("SeedTable"); }
    WorkFlowPage *Flow()
    {
        // Rows count from 0: row 5 brings up the work panels, row 4 the plant list.
        Find<QListWidget>("DesignStepList")->setCurrentRow(5);
        return Find<WorkFlowPage>("WorkFlowPage");
    }
    QLineEdit *OpenEditor(int row, int column)
    {
        // Tab moves on from the current cell, so the cell is made current before its editor opens.
        Table()->setCurrentCell(row, column);
        Table()->editItem(Table()->item(row, column));
        return OpenEditor();
    }
    // The editor open in the table; one closed before waits for deletion.
    QLineEdit *OpenEditor()
    {
        // Item views make their cell editors children of the viewport, not of the table itself.
        const auto editors = Table()->viewport()->findChildren<QLineEdit *>();
        for (QLineEdit *editor : editors) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    QString path;
};

// Qt's complaint when an edit is taken from under the editor.
QStringList g_warnings;
// Qt takes a plain function as message handler, so the warnings go into a global. While this is
// installed, messages of other types are dropped.
void Collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

TEST_F(WindowEditingTest, TabKeepsEachTypedValueInTheTable)
{
    // OpenEditor looks for a visible editor, and a child of a window that is not shown never
    // counts as visible.
    window->show();
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    QLineEdit *a = OpenEditor(0, 1); // A of ヤシャブシ
    ASSERT_NE(a, nullptr);
    a->setText(QStringLiteral("30"));
    QTest::keyClick(a, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // Tab went on to B, whose editor is open.
    EXPECT_EQ(Table()->currentColumn(), 2);
    QLineEdit *b = OpenEditor();
    ASSERT_NE(b, nullptr);
    b->setText(QStringLiteral("0.2"));
    QTest::keyClick(b, Qt::Key_Return);
    // Lets the event loop run while Collect is still installed, so that a complaint raised late,
    // after the editor closes, is caught too.
    QTest::qWait(50);
    qInstallMessageHandler(previous);

    // Item counts from 1, overrides and table rows from 0, so these checks all concern the first
    // plant. A goes into the design itself; B is kept as an override, which the table marks with a
    // star.
    EXPECT_EQ(window->Design().design->CombinationCalcTable()->Item(1)->A(), Cy(u"30"));
    EXPECT_EQ(window->Design().overrides[0].Of(Factor::B), Cy(u"0.2"));
    EXPECT_EQ(Table()->item(0, 2)->text(), QStringLiteral("0.2*"));
    // Only complaints about closing an editor count; other warnings, such as those of the
    // platform, do not fail the test.
    for (const QString &w : g_warnings)
        EXPECT_FALSE(w.contains(QStringLiteral("closeEditor"))) << w.toStdString();
}

TEST_F(WindowEditingTest, EnterInAWorkPanelsBoxConfirmsTheQuestion)
{
    WorkFlowPage *flow = Flow();
    auto *pitch = Find<QLineEdit>("SlopePitchNumBox");
    // The box already shows a pitch; with it selected, the typed keys replace the text instead of
    // being inserted into it.
    pitch->selectAll();
    QTest::keyClicks(pitch, QStringLiteral("1.5"));
    QTest::keyClick(pitch, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Design().design->SiteCondition()->SlopePitch(), Cy(u"1.5"));
    // Steps count from 0: Enter has moved the flow from the pitch to the second question.
    EXPECT_EQ(flow->Step(), 1);
    EXPECT_TRUE(flow->IsAnswered(0));
}

TEST_F(WindowEditingTest, AQuestionAnsweredInAnEarlierStepSaysWhere)
{
    WorkFlowPage *flow = Flow();
    EXPECT_TRUE(Find<QLabel>("WorkStepCaption")->text().startsWith(QStringLiteral("質問 1/11: 勾配")));
    // GoTo counts from 0 and the caption from 1, so GoTo(2) shows 3/11.
    flow->GoTo(2); // cut or fill, set on the site conditions
    EXPECT_TRUE(
        Find<QLabel>("WorkStepCaption")->text().startsWith(QStringLiteral("「現場条件」で設定済み 3/11")))
        << Find<QLabel>("WorkStepCaption")->text().toStdString();
    flow->GoTo(3); // the target
    EXPECT_TRUE(
        Find<QLabel>("WorkStepCaption")->text().startsWith(QStringLiteral("「緑化目標」で設定済み 4/11")));
}

TEST_F(WindowEditingTest, ChangingTheTargetKeepsTheAnswersThatStillApply)
{
    WorkFlowPage *flow = Flow();
    ASSERT_TRUE(flow->Confirm()); // pitch
    ASSERT_TRUE(flow->Confirm()); // hardness
    ASSERT_EQ(flow->Step(), 2);
    auto *target = Find<QComboBox>("TargetTypeCombo");
    // The 3 is the data stored with the entry, not its row, so the test does not depend on the
    // order of the list.
    target->setCurrentIndex(target->findData(3)); // grass: no questions on trees
    // The tree target has 11 steps; 9 remain, and the current step and the two confirmed answers
    // must survive the rebuilt flow.
    EXPECT_EQ(flow->StepCount(), 9);
    EXPECT_EQ(flow->Step(), 2);
    EXPECT_TRUE(flow->IsAnswered(0));
    EXPECT_TRUE(flow->IsAnswered(1));
    // Step 2 was reached but not confirmed, so the change of target must not mark it as answered.
    EXPECT_FALSE(flow->IsAnswered(2));
}

TEST_F(WindowEditingTest, TheEndOfTheFlowSumsUpTheAnswersBesideTheMethod)
{
    WorkFlowPage *flow = Flow();
    // The steps run from 0 to 10. Ten confirmations lead to the last question and the eleventh
    // opens the summary, so one fewer would leave it hidden.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(flow->Confirm()) << i;
    EXPECT_TRUE(flow->IsSummaryShown());
    const QString answers = Find<QLabel>("WorkAnswersLabel")->text();
    // The answers as the reports head with them.
    EXPECT_TRUE(answers.contains(QStringLiteral("<td>勾配</td><td>1 : 0.8</td>"))) << answers.toStdString();
    EXPECT_TRUE(answers.contains(QStringLiteral("<td>切盛区分</td><td>切土のり面</td>")));
    EXPECT_TRUE(answers.contains(QStringLiteral("<td>緑化目標</td><td>高木林型</td>")));
    EXPECT_TRUE(Find<QLabel>("WorkMethodLabel")->text().contains(QStringLiteral("植生基材吹付工")));
    // Back goes to the last question.
    Find<QPushButton>("WorkBackButton")->click();
    EXPECT_FALSE(flow->IsSummaryShown());
    EXPECT_EQ(flow->Step(), 10);
}

TEST_F(WindowEditingTest, PlantsAreAddedRemovedAndReordered)
{
    Find<QListWidget>("DesignStepList")->setCurrentRow(4);
    auto *list = Find<QTableWidget>("PlantList");
    list->setCurrentCell(1, 0); // ヤマハンノキ
    Find<QPushButton>("MovePlantUpButton")->click();
    // The move must show in the table and also in the design's own list, where Item(1) is the
    // first plant.
    EXPECT_EQ(Table()->item(0, 0)->text(), QStringLiteral("ヤマハンノキ"));
    EXPECT_EQ(Table()->item(1, 0)->text(), QStringLiteral("ヤシャブシ"));
    EXPECT_EQ(QString::fromStdU16String(window->Design().design->UsedPlants()->Item(1)->PlantName()),
              QStringLiteral("ヤマハンノキ"));
    Find<QPushButton>("RemovePlantButton")->click(); // ヤマハンノキ, still selected
    // The sample has five plants. The selection moved up with the plant, so the removal takes
    // ヤマハンノキ and not the one now in row 1.
    EXPECT_EQ(window->Design().plantProperties->Count(), 4);
    EXPECT_EQ(Table()->item(0, 0)->text(), QStringLiteral("ヤシャブシ"));
    Find<QPushButton>("AddPlantButton")->click();
    auto *name = Find<QLineEdit>("PlantNameEdit");
    name->setText(QStringLiteral("イタドリ"));
    // setText does not emit textEdited, which Qt keeps for edits by the user, so the test sends
    // the signal itself.
    Q_EMIT name->textEdited(name->text());
    EXPECT_EQ(Table()->item(4, 0)->text(), QStringLiteral("イタドリ"));
    // What was edited is saved and read back.
    ASSERT_TRUE(window->Save());
    // Reads the file from disk again, so the checks below cannot pass on what the window merely
    // holds in memory.
    const HostDesign saved = ReadDesignFile(path);
    ASSERT_EQ(saved.plantProperties->Count(), 5);
    EXPECT_EQ(QString::fromStdU16String(saved.plantProperties->Item(1)->PlantName()),
              QStringLiteral("ヤシャブシ"));
    EXPECT_EQ(QString::fromStdU16String(saved.plantProperties->Item(5)->PlantName()),
              QStringLiteral("イタドリ"));
}

TEST_F(WindowEditingTest, AFigureThatOverflowsIsReportedAndTheWindowKeepsTheEdits)
{
    // Factors of 0.0001 make W = 20 ÷ 10⁻²⁴, beyond any currency.
    for (int column = 2; column <= 7; ++column)
        Table()->item(0, column)->setText(QStringLiteral("0.0001"));
    // Columns 2 to 7 are six factors, B to G: 0.0001 to the sixth power is 10⁻²⁴. The edits count
    // as changes although no total can be worked out from them.
    ASSERT_TRUE(window->IsModified());
    EXPECT_TRUE(Find<QLabel>("SeedTotalsLabel")->text().startsWith(QStringLiteral("計算できません")));
    // No connection named "none" has been opened, so the report is tried without a bus.
    EXPECT_FALSE(window->WriteReport(dir.filePath(QStringLiteral("report.csv")),
                                     QDBusConnection(QStringLiteral("none")), 0));
    // Exactly one: the failed totals show in their label without a dialog, and only the failed
    // export raises an error.
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.asked.contains(QStringLiteral("error: CSV に書き出せません")));
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->Design().overrides[0].Of(Factor::G), Cy(u"0.0001"));
    // A failed export must not leave an empty or half-written file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("report.csv"))));
}

} // namespace
} // namespace host::tests

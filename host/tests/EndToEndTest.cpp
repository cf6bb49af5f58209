// The typical path through the sample host: the slope pitch answered on the
// work panel Work1Form goes into the design, the C panel shows the angle and
// C that follow from it, the factors of a plant are derived, its seed
// quantity and the total of the mix are computed, and the CSV report holds
// the same figures.
#include "DesignReader.h"
#include "DesignStepPages.h"
#include "MainWindow.h"
#include "TestDesigns.h"
#include "WorkFlowPage.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <PrivateSession.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using automation::Currency;

QString TextOf(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QString::fromUtf8(name));
}

TEST(EndToEnd, PitchFromTheWorkPanelToTheReport)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.json"));
    ASSERT_TRUE(QFile::copy(SamplePath("tree-cut-slope.json"), path));
    HostDesign h = ReadDesignFile(path);
    // Before the user answers, the slope is given as 1:2 (26.6°, c1 = 1.0).
    h.design->SiteCondition()->SetSlopePitch(Currency(2));
    MainWindow window;
    window.SetDesign(std::move(h), path);
    const auto &design = *window.Design().design;
    EXPECT_EQ(TextOf(window, "CorrectionCLabel"), QStringLiteral("0.50")); // 1.0 × 0.9 × 0.8 × 0.7 = 0.504

    // The vegetation-work step puts the first question on screen: the pitch.
    window.findChild<QListWidget *>(QStringLiteral("DesignStepList"))->setCurrentRow(5);
    auto *flow = window.findChild<WorkFlowPage *>(QStringLiteral("WorkFlowPage"));
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->Step(), 0);
    EXPECT_TRUE(TextOf(window, "WorkStepCaption").endsWith(QStringLiteral(": 勾配")));
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("SlopePitchNumBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("2.0"));
    // The user replaces the figure.
    box->setFocus();
    box->selectAll();
    box->insert(QStringLiteral("0.8"));
    window.findChild<QPushButton *>(QStringLiteral("WorkConfirmButton"))->click();
    EXPECT_EQ(design.SiteCondition()->SlopePitch(), Cy(u"0.8"));
    EXPECT_EQ(flow->Step(), 1);

    // The C panel: arctan(1 ÷ 0.8) = 51.3°, so c1 = 0.9; hard rock 0.9, facing
    // south 0.8, 890 mm of precipitation 0.7: C = 0.4536, shown as 0.45.
    EXPECT_EQ(TextOf(window, "SlopePitchLabel"), QStringLiteral("1:0.8(=51.3°)"));
    EXPECT_EQ(TextOf(window, "FormulaCProcessLabel"), QStringLiteral("0.9 × 0.9 × 0.8 × 0.7"));
    EXPECT_EQ(TextOf(window, "CorrectionCLabel"), QStringLiteral("0.45"));

    // ヤシャブシ: A 20 (the design's); B = 0.75 cm ÷ 5 cm = 0.15; C 0.45; D: July is
    // outside its season 3～6, woody plants 0.7; E 30 % = 0.3; F 1200 per gram;
    // G 60 % = 0.6. W = 20 ÷ (0.45 × 0.15 × 0.7 × 0.3 × 1200 × 0.6 = 10.206) = 1.96.
    const auto row = design.CombinationCalcTable()->Item(1);
    EXPECT_EQ(row->A(), Currency(20));
    EXPECT_EQ(row->B(), Cy(u"0.15"));
    EXPECT_EQ(row->C(), Cy(u"0.45"));
    EXPECT_EQ(row->D(), Cy(u"0.7"));
    EXPECT_EQ(row->E(), Cy(u"0.3"));
    EXPECT_EQ(row->F(), Currency(1200));
    EXPECT_EQ(row->G(), Cy(u"0.6"));
    EXPECT_EQ(row->GetWm2(), Cy(u"1.96"));
    // The mix: 1.96 + 0.94 + 1.32 + 0.87 + 2.74 (ヤマハンノキ 10 ÷ 10.63125,
    // コマツナギ 20 ÷ 15.1875, ヨモギ 100 ÷ 115.2, メドハギ 50 ÷ 18.225).
    EXPECT_EQ(design.CombinationCalcTable()->TotalWm2(), Cy(u"7.83"));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("SeedTable"));
    EXPECT_EQ(table->item(0, 8)->text(), QStringLiteral("1.96"));
    EXPECT_EQ(table->item(5, 8)->text(), QStringLiteral("7.83"));

    // The report, written under the wait window of a private bus.
    hourpane::testbus::PrivateSession session({.withX = false});
    ASSERT_TRUE(session.IsValid()) << session.Error().toStdString();
    const QString csv = dir.filePath(QStringLiteral("report.csv"));
    {
        const QDBusConnection bus = session.Connect(QStringLiteral("end-to-end"));
        ASSERT_TRUE(window.WriteReport(csv, bus, 0));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("end-to-end"));
    const QString report = QString::fromUtf8(ReadAll(csv).mid(3));
    EXPECT_TRUE(
        report.contains(QStringLiteral("\r\n1,ヤシャブシ,主構成種,20,0.15,0.45,0.7,0.3,1200,0.6,,1.96,")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n,合計,,200,,,,,,,,7.83,"))) << report.toStdString();

    // Saved, the design keeps the answer.
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(ReadDesignFile(path).design->SiteCondition()->SlopePitch(), Cy(u"0.8"));
}

TEST(EndToEnd, AnUnansweredQuestionIsNotWritten)
{
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    h.design->SiteCondition()->SetSlopePitch(automation::UnsetCurrency);
    MainWindow window;
    window.SetDesign(std::move(h), QString());
    auto *flow = window.findChild<WorkFlowPage *>(QStringLiteral("WorkFlowPage"));
    EXPECT_FALSE(flow->Confirm()); // an empty pitch box
    EXPECT_EQ(flow->Step(), 0);
    EXPECT_EQ(window.Design().design->SiteCondition()->SlopePitch(), automation::UnsetCurrency);
    EXPECT_FALSE(TextOf(window, "WorkStepStatus").isEmpty());
}

} // namespace
} // namespace host::tests

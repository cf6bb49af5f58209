#include "MainWindow.h"
#include "DesignReader.h"
#include "DesignStepPages.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using automation::Currency;

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString sample = SamplePath("tree-cut-slope.json");
        path = dir.filePath(QStringLiteral("design.json"));
        ASSERT_TRUE(QFile::copy(sample, path));
        window.SetDesign(ReadDesignFile(path), path);
    }
    template <class T> T *Find(const char *name) const
    {
        auto *w = window.findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTemporaryDir dir;
    QString path;
    MainWindow window;
};

TEST_F(MainWindowTest, ShowsTheDesignStepsInTheirOrder)
{
    auto *steps = Find<QListWidget>("DesignStepList");
    ASSERT_EQ(steps->count(), 9);
    EXPECT_EQ(steps->item(0)->text(), QStringLiteral("1. 工事概要"));
    EXPECT_EQ(steps->item(5)->text(), QStringLiteral("6. 植生工法"));
    EXPECT_EQ(steps->item(8)->text(), QStringLiteral("9. 配合計算"));
    EXPECT_EQ(Find<QLabel>("WorkNameLabel")->text(),
              QStringLiteral("県道上田真田線 道路改良工事 切土のり面緑化"));
    EXPECT_EQ(Find<QLabel>("SiteCorrectionLabel")->text(), QStringLiteral("0.45"));
    EXPECT_EQ(Find<QLabel>("QuantityBasisLabel")->text(), QStringLiteral("（1.0m3当り）"));
}

TEST_F(MainWindowTest, TableHoldsEveryPlantAndTheTotals)
{
    auto *table = Find<QTableWidget>("SeedTable");
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("ヤシャブシ"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("0.15")); // B
    EXPECT_EQ(table->item(0, 8)->text(), QStringLiteral("1.96")); // W per m²
    EXPECT_EQ(table->item(5, 0)->text(), QStringLiteral("合計"));
    EXPECT_EQ(table->item(5, 8)->text(), QStringLiteral("7.83"));
    EXPECT_EQ(table->horizontalHeaderItem(11)->text(), QStringLiteral("配合量(g)（1.0m3当り）"));
}

TEST_F(MainWindowTest, AFactorTypedInIsMarkedAndClearingItDerivesAgain)
{
    auto *table = Find<QTableWidget>("SeedTable");
    table->item(2, 5)->setText(QStringLiteral("0.6")); // E of コマツナギ
    EXPECT_EQ(table->item(2, 5)->text(), QStringLiteral("0.6*"));
    EXPECT_EQ(table->item(2, 8)->text(), QStringLiteral("1.10"));
    EXPECT_EQ(window.Design().overrides[2].Of(Factor::E), Cy(u"0.6"));
    table->item(2, 5)->setText(QString());
    EXPECT_EQ(table->item(2, 5)->text(), QStringLiteral("0.5"));
    EXPECT_FALSE(window.Design().overrides[2].Of(Factor::E).has_value());
    table->item(2, 5)->setText(QStringLiteral("abc"));
    EXPECT_EQ(table->item(2, 5)->text(), QStringLiteral("0.5"));
}

TEST_F(MainWindowTest, ChangingTheMonthDerivesDAgain)
{
    Find<QSpinBox>("SeedingMonthSpin")->setValue(9);
    // September outside ヤシャブシ's season 3～6: woody 0.5.
    EXPECT_EQ(Find<QTableWidget>("SeedTable")->item(0, 4)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(window.Design().design->SeedingMonth(), 9);
}

TEST_F(MainWindowTest, ReferencePanelsShowTheSelectedPlant)
{
    auto *tabs = Find<QTabWidget>("ReferencePanelTabs");
    ASSERT_GE(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("A"));
    auto *c = window.findChild<QLabel *>(QStringLiteral("CorrectionCLabel"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), QStringLiteral("0.45"));
    EXPECT_NE(window.findChild<QWidget *>(QStringLiteral("ElementASpread")), nullptr);
}

TEST_F(MainWindowTest, SaveWritesTheDesignBack)
{
    Find<QSpinBox>("SeedingMonthSpin")->setValue(4);
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(ReadDesignFile(path).design->SeedingMonth(), 4);
}

} // namespace
} // namespace host::tests

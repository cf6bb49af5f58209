#include "MainWindow.h"
#include "DesignReader.h"
#include "DesignStepPages.h"
#include "TestDesigns.h"
#include "WorkFlowPage.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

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

// Each editor of the design steps, what the user does with it, and what the
// design holds afterwards.
struct StepEdit
{
    const char *name;
    std::function<void(QWidget &window)> edit;
    std::function<bool(const HostDesign &h)> written;
};

template <class T> T &Named(QWidget &window, const char *name)
{
    auto *w = window.findChild<T *>(QString::fromUtf8(name));
    if (!w)
        throw std::runtime_error(name);
    return *w;
}

void Choose(QWidget &window, const char *combo, int value)
{
    auto &c = Named<QComboBox>(window, combo);
    c.setCurrentIndex(c.findData(value));
}

class StepEditTest : public MainWindowTest, public ::testing::WithParamInterface<StepEdit>
{
};

TEST_P(StepEditTest, GoesIntoTheDesign)
{
    GetParam().edit(window);
    EXPECT_TRUE(GetParam().written(window.Design()));
}

INSTANTIATE_TEST_SUITE_P(
    Editors, StepEditTest,
    ::testing::Values(
        StepEdit{"book", [](QWidget &w) { Choose(w, "BookTypeCombo", 2); },
                 [](const HostDesign &h) { return h.design->BookType() == terracore::BookType::Gray; }},
        StepEdit{"catalogue", [](QWidget &w) { Named<QCheckBox>(w, "IsUsePeloraCheck").setChecked(true); },
                 [](const HostDesign &h) { return h.design->IsUsePelora(); }},
        StepEdit{"target", [](QWidget &w) { Choose(w, "TargetTypeCombo", 3); },
                 [](const HostDesign &h) { return h.design->TargetType() == terracore::TargetType::Grass; }},
        StepEdit{"succession",
                 [](QWidget &w) { Named<QCheckBox>(w, "NaturalSuccessionCheck").setChecked(true); },
                 [](const HostDesign &h) { return h.design->IsNaturalSuccession(); }},
        StepEdit{"method", [](QWidget &w) { Choose(w, "VegetationWorkCombo", 1); },
                 [](const HostDesign &h) { return h.design->VegetationWorkInfo()->VegetationWorkID() == 1; }},
        StepEdit{
            "thickness", [](QWidget &w) { Named<QSpinBox>(w, "MaterialThicknessSpin").setValue(8); },
            [](const HostDesign &h) { return h.design->VegetationWorkInfo()->MaterialThickness() == 8; }},
        StepEdit{"month", [](QWidget &w) { Named<QSpinBox>(w, "SeedingMonthSpin").setValue(11); },
                 [](const HostDesign &h) { return h.design->SeedingMonth() == 11; }},
        StepEdit{"area", [](QWidget &w) { Named<QDoubleSpinBox>(w, "SiteAreaSpin").setValue(2500.5); },
                 [](const HostDesign &h) { return h.siteArea == Cy(u"2500.5"); }},
        StepEdit{"no_area", [](QWidget &w) { Named<QDoubleSpinBox>(w, "SiteAreaSpin").setValue(0); },
                 [](const HostDesign &h) { return !h.siteArea.has_value(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ChangingTheTargetAsksItsQuestions)
{
    auto *flow = Find<WorkFlowPage>("WorkFlowPage");
    EXPECT_EQ(flow->StepCount(), 11);
    // A grass target has no questions on how trees come in.
    Choose(window, "TargetTypeCombo", 3);
    EXPECT_EQ(flow->StepCount(), 9);
}

TEST_F(MainWindowTest, SavingWithoutEditsGivesTheFileBackUnchanged)
{
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(QString::fromUtf8(ReadAll(path)),
              QString::fromUtf8(ReadAll(SamplePath("tree-cut-slope.json"))));
}

TEST_F(MainWindowTest, SaveWritesTheDesignBack)
{
    Find<QSpinBox>("SeedingMonthSpin")->setValue(4);
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(ReadDesignFile(path).design->SeedingMonth(), 4);
}

} // namespace
} // namespace host::tests

/*
 * Drives the main window through its named widgets and compares what they show with what
 * window->Design() holds and whether the window counts as modified. The fixture opens the tree
 * sample first, so expected figures follow from that design unless a test opens or sets another.
 * An edit goes from a widget or table cell into the design, and the derived factors and seed
 * quantities come back into the table and labels. Words of dialogs are read from script.errors and
 * script.warnings. Parameterised suites run one check over many entries, editors or thicknesses.
 */
#include "MainWindow.h"
#include "DesignReader.h"
#include "DesignStepPages.h"
#include "TestDesigns.h"
#include "Translations.h"
#include "WindowTesting.h"
#include "WorkFlowPage.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace host::tests {
namespace {

using automation::Currency;

// Window, `dir`, `script`, Find and OpenCopy come from WindowTest; only the opened sample is added
// here. gtest builds a new fixture object and runs SetUp for each test, so a test may edit the
// design without restoring it.
class MainWindowTest : public WindowTest
{
protected:
    void SetUp() override { path = OpenCopy("tree-cut-slope.json"); }
    // The file the window has open and Save writes to; tests read it again to see what was saved.
    QString path;
};

TEST_F(MainWindowTest, ShowsTheDesignStepsInTheirOrder)
{
    auto *steps = Find<QListWidget>("DesignStepList");
    // ASSERT, because item() gives null for a row that does not exist and the lines below
    // dereference it. Rows count from 0 and the steps from 1: row 5 is step 6.
    ASSERT_EQ(steps->count(), 9);
    EXPECT_EQ(steps->item(0)->text(), QStringLiteral("1. 工事概要"));
    EXPECT_EQ(steps->item(5)->text(), QStringLiteral("6. 植生工法"));
    EXPECT_EQ(steps->item(8)->text(), QStringLiteral("9. 配合計算"));
    EXPECT_EQ(Find<QLineEdit>("WorkNameEdit")->text(),
              QStringLiteral("県道上田真田線 道路改良工事 切土のり面緑化"));
    // C of the sample: 0.9 × 0.9 × 0.7 × 0.8 = 0.4536, shown as 0.45.
    EXPECT_EQ(Find<QLabel>("SiteCorrectionLabel")->text(), QStringLiteral("0.45"));
    EXPECT_EQ(Find<QLabel>("QuantityBasisLabel")->text(), QStringLiteral("（1.0m3当り）"));
}

TEST_F(MainWindowTest, TableHoldsEveryPlantAndTheTotals)
{
    auto *table = Find<QTableWidget>("SeedTable");
    // Five plants in rows 0 to 4, the totals in row 5.
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("ヤシャブシ"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("0.15")); // B
    // W = A ÷ (B × C × D × E × F × G) = 20 ÷ (0.15 × 0.45 × 0.7 × 0.3 × 1200 × 0.6) = 20 ÷ 10.206
    // = 1.96. C goes in as the rounded 0.45; 0.4536 would give 1.94.
    EXPECT_EQ(table->item(0, 8)->text(), QStringLiteral("1.96")); // W per m²
    EXPECT_EQ(table->item(5, 0)->text(), QStringLiteral("合計"));
    EXPECT_EQ(table->item(5, 8)->text(), QStringLiteral("7.83"));
    EXPECT_EQ(table->horizontalHeaderItem(11)->text(), QStringLiteral("配合量(g)（1.0m3当り）"));
}

TEST_F(MainWindowTest, AFactorTypedInIsMarkedAndClearingItDerivesAgain)
{
    auto *table = Find<QTableWidget>("SeedTable");
    // Setting the text of the item counts as typing into the cell. The window answers by rewriting
    // the same cell with the star of an entered factor, so the text read back differs from the
    // text set.
    table->item(2, 5)->setText(QStringLiteral("0.6")); // E of コマツナギ
    EXPECT_EQ(table->item(2, 5)->text(), QStringLiteral("0.6*"));
    // E is a divisor of W: with the derived 0.5 in place of 0.6, W would be about 1.32.
    EXPECT_EQ(table->item(2, 8)->text(), QStringLiteral("1.10"));
    // `overrides` counts plants from 0, like the table's rows.
    EXPECT_EQ(window->Design().overrides[2].Of(Factor::E), Cy(u"0.6"));
    table->item(2, 5)->setText(QString());
    EXPECT_EQ(table->item(2, 5)->text(), QStringLiteral("0.5"));
    // The override is gone, not set to 0.5, so E is again a derived factor.
    EXPECT_FALSE(window->Design().overrides[2].Of(Factor::E).has_value());
}

// Figures the table refuses, each with the dialog it shows and the same
// words in the status bar; the design and the cell keep what they had. What
// the table refuses is what the design file refuses.
struct RefusedEntry
{
    const char *name;
    // Table column of the entry: 1 is A, 5 is E, 7 is G.
    int column;
    const char16_t *typed;
    // The whole message, compared for equality with both the dialog and the status bar.
    const char16_t *error;
};

// Each entry meets a freshly opened sample. The check that the window is still unmodified depends
// on that.
class RefusedEntryTest : public MainWindowTest, public ::testing::WithParamInterface<RefusedEntry>
{
};

TEST_P(RefusedEntryTest, IsNotTaken)
{
    auto *table = Find<QTableWidget>("SeedTable");
    // Read before typing, because the refused cell must go back to exactly this text.
    const QString before = table->item(2, GetParam().column)->text();
    table->item(2, GetParam().column)->setText(QString::fromUtf16(GetParam().typed));
    // ASSERT, since errors[0] is read next. Exactly one: putting the old text back into the cell
    // must not raise a second error.
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_EQ(script.errors[0], QString::fromUtf16(GetParam().error));
    EXPECT_EQ(window->statusBar()->currentMessage(), QString::fromUtf16(GetParam().error));
    EXPECT_EQ(table->item(2, GetParam().column)->text(), before);
    EXPECT_FALSE(window->IsModified());
}

// The limits differ by column. G divides W, so 0 is outside its range, while A is the numerator
// and may be 0 but not above 1000000. The lambda makes the test names from `name`, which gtest
// wants unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedEntryTest,
    ::testing::Values(RefusedEntry{"not_a_number", 5, u"abc", u"E: 「abc」は数値ではありません。"},
                      RefusedEntry{"zero_factor", 7, u"0",
                                   u"G: 0 は使えません（0 より大きく 10000000 以下の数値）。"},
                      RefusedEntry{"negative_factor", 7, u"-0.5",
                                   u"G: -0.5 は使えません（0 より大きく 10000000 以下の数値）。"},
                      RefusedEntry{"count_beyond_the_file", 1, u"2000000",
                                   u"A: 2000000 は使えません（0 以上 1000000 以下の数値）。"}),
    [](const auto &info) { return std::string(info.param.name); });

// G 60, a percentage for a fraction, is taken, with a warning in a dialog and
// in the status bar.
TEST_F(MainWindowTest, AnUnusualFactorIsTakenWithAWarning)
{
    auto *table = Find<QTableWidget>("SeedTable");
    table->item(0, 7)->setText(QStringLiteral("60")); // G of ヤシャブシ
    // 60 lies within the range of a factor (above 0, up to 10000000), so it is stored as typed and
    // not turned into 0.6. Being above 1 brings only the warning.
    EXPECT_EQ(window->Design().overrides[0].Of(Factor::G), Currency(60));
    const QString warning =
        QStringLiteral("G: 60 は 1 を超えています。割合は小数で入れます（60 % なら 0.6）。");
    EXPECT_EQ(script.warnings, QStringList{warning});
    EXPECT_TRUE(script.errors.isEmpty());
    EXPECT_EQ(window->statusBar()->currentMessage(), warning);
    EXPECT_TRUE(window->IsModified());
}

TEST_F(MainWindowTest, ChangingTheMonthDerivesDAgain)
{
    // setValue emits valueChanged when the value differs, so no signal has to be sent by hand. The
    // sample's month is July, where D of this plant is 0.7.
    Find<QSpinBox>("SeedingMonthSpin")->setValue(9);
    // September outside ヤシャブシ's season 3～6: woody 0.5.
    EXPECT_EQ(Find<QTableWidget>("SeedTable")->item(0, 4)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(window->Design().design->SeedingMonth(), 9);
}

// A plant whose D cannot be derived has no figures: the window says which
// plant lacks what, under the table.
TEST_F(MainWindowTest, WhatAPlantLacksIsSaidUnderTheTable)
{
    auto *lacking = Find<QLabel>("MissingFactorsLabel");
    // isHidden tells whether the label itself was hidden. isVisible would also be false whenever
    // the window around it is not shown.
    EXPECT_TRUE(lacking->isHidden());
    HostDesign h = ReadDesignFile(path);
    // Item counts from 1: this is the plant of table row 0 and the "植物 1" of the message.
    h.plantProperties->Item(1)->SetPlantClass(terracore::PlantClass::None);
    window->SetDesign(std::move(h), path);
    // July is outside ヤシャブシ's season 3～6, and without its class there is
    // no correction for the month.
    EXPECT_EQ(lacking->text(),
              QStringLiteral("植物 1「ヤシャブシ」: D: 7月は播種適期の外で、分類（plantClass）がありません"));
    EXPECT_FALSE(lacking->isHidden());
    // A factor that cannot be derived shows a dash, not a 0 that could pass for a figure.
    EXPECT_EQ(Find<QTableWidget>("SeedTable")->item(0, 4)->text(), QStringLiteral("-"));
}

TEST_F(MainWindowTest, ReferencePanelsShowTheSelectedPlant)
{
    auto *tabs = Find<QTabWidget>("ReferencePanelTabs");
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_TRUE(tabs->tabText(0).startsWith(QStringLiteral("A ")));
    EXPECT_TRUE(tabs->tabToolTip(2).contains(QStringLiteral("立地条件")));
    auto *c = window->findChild<QLabel *>(QStringLiteral("CorrectionCLabel"));
    ASSERT_NE(c, nullptr);
    // The same C as in SiteCorrectionLabel, both taken from the opened design.
    EXPECT_EQ(c->text(), QStringLiteral("0.45"));
    EXPECT_NE(window->findChild<QWidget *>(QStringLiteral("ElementASpread")), nullptr);
}

// Each editor of the design steps, what the user does with it, and what the
// design holds afterwards.
struct StepEdit
{
    // Becomes the test's name, so it keeps to letters, digits and underscores.
    const char *name;
    // Gets the window as a plain QWidget and finds its editor by object name, since the table of
    // cases is built outside the fixture and cannot use Find.
    std::function<void(QWidget &window)> edit;
    std::function<bool(const HostDesign &h)> written;
};

// Finds a child widget by object name and type. A missing one throws with its name, which gtest
// reports as a failure of that case, instead of handing a null pointer to the edit.
template <class T> T &Named(QWidget &window, const char *name)
{
    auto *w = window.findChild<T *>(QString::fromUtf8(name));
    if (!w)
        throw std::runtime_error(name);
    return *w;
}

// Selects by the data of the entry, not its position, so reordering the list does not matter. For
// a value not in the list findData gives -1, which clears the selection.
void Choose(QWidget &window, const char *combo, int value)
{
    auto &c = Named<QComboBox>(window, combo);
    c.setCurrentIndex(c.findData(value));
}

class StepEditTest : public MainWindowTest, public ::testing::WithParamInterface<StepEdit>
{
};

TEST_P(StepEditTest, GoesIntoTheDesignAndMarksItChanged)
{
    // The edit must differ from what the sample holds: a widget set to its present value emits no
    // change, and the design would stay unmodified. The month, for instance, goes from 7 to 11.
    GetParam().edit(*window);
    EXPECT_TRUE(GetParam().written(window->Design()));
    EXPECT_TRUE(window->IsModified());
    // Qt's own flag, which draws the change mark in the window title; it has to agree with
    // IsModified.
    EXPECT_TRUE(window->isWindowModified());
}

// One case per editor. The area has two, because 0 in the box means that no area is given:
// siteArea is then empty, not 0.
INSTANTIATE_TEST_SUITE_P(
    Editors, StepEditTest,
    ::testing::Values(
        StepEdit{"work_name",
                 [](QWidget &w) {
                     auto &e = Named<QLineEdit>(w, "WorkNameEdit");
                     e.setText(QStringLiteral("市道改良工事"));
                     // setText emits textChanged but not textEdited, which Qt keeps for typing by
                     // the user, so the test emits it itself.
                     Q_EMIT e.textEdited(e.text());
                 },
                 [](const HostDesign &h) { return h.design->WorkInfo()->WorkName() == u"市道改良工事"; }},
        StepEdit{"book", [](QWidget &w) { Choose(w, "BookTypeCombo", 2); },
                 [](const HostDesign &h) { return h.design->BookType() == terracore::BookType::Gray; }},
        StepEdit{"catalogue", [](QWidget &w) { Named<QCheckBox>(w, "IsUsePeloraCheck").setChecked(true); },
                 [](const HostDesign &h) { return h.design->IsUsePelora(); }},
        StepEdit{"cut_or_fill", [](QWidget &w) { Choose(w, "KirimoriClassCombo", 2); },
                 [](const HostDesign &h) {
                     return h.design->SiteCondition()->KirimoriClass() == terracore::KirimoriClass::Morido;
                 }},
        StepEdit{"direction", [](QWidget &w) { Choose(w, "DirectionCombo", 4); },
                 [](const HostDesign &h) {
                     return h.design->SiteCondition()->Direction() == terracore::Direction::North;
                 }},
        StepEdit{
            "precipitation", [](QWidget &w) { Named<QDoubleSpinBox>(w, "PrecipitationSpin").setValue(1200); },
            [](const HostDesign &h) { return h.design->ObservationInfo()->Precipitarion() == Cy(u"1200"); }},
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
        StepEdit{"pioneer", [](QWidget &w) { Named<QCheckBox>(w, "PioneerPlantCheck").setChecked(false); },
                 [](const HostDesign &h) { return !h.design->VegetationWorkInfo()->IsPionnerPlant(); }},
        StepEdit{"month", [](QWidget &w) { Named<QSpinBox>(w, "SeedingMonthSpin").setValue(11); },
                 [](const HostDesign &h) { return h.design->SeedingMonth() == 11; }},
        StepEdit{"area", [](QWidget &w) { Named<QDoubleSpinBox>(w, "SiteAreaSpin").setValue(2500.5); },
                 [](const HostDesign &h) { return h.siteArea == Cy(u"2500.5"); }},
        StepEdit{"no_area", [](QWidget &w) { Named<QDoubleSpinBox>(w, "SiteAreaSpin").setValue(0); },
                 [](const HostDesign &h) { return !h.siteArea.has_value(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheSiteConditionsDriveC)
{
    // Facing north, hard rock loses its 0.8 of a south face: 0.9 × 0.9 × 0.7.
    Choose(*window, "DirectionCombo", 4);
    // 0.567, rounded to two decimals.
    EXPECT_EQ(Find<QLabel>("SiteCorrectionLabel")->text(), QStringLiteral("0.57"));
    // 1000 mm of rain and more: no 0.7 for dryness.
    Find<QDoubleSpinBox>("PrecipitationSpin")->setValue(1000);
    // The design still faces north, so 0.9 × 0.9 is left. 1000 is the limit itself and already
    // counts as enough rain.
    EXPECT_EQ(Find<QLabel>("SiteCorrectionLabel")->text(), QStringLiteral("0.81"));
}

TEST_F(MainWindowTest, SavingWithoutEditsGivesTheFileBackUnchanged)
{
    ASSERT_TRUE(window->Save());
    // Compared as text, not as parsed designs, so the order of keys, the spacing and the way
    // numbers are written count too.
    EXPECT_EQ(QString::fromUtf8(ReadAll(path)),
              QString::fromUtf8(ReadAll(SamplePath("tree-cut-slope.json"))));
}

TEST_F(MainWindowTest, SaveWritesTheDesignBack)
{
    Find<QSpinBox>("SeedingMonthSpin")->setValue(4);
    ASSERT_TRUE(window->Save());
    EXPECT_EQ(ReadDesignFile(path).design->SeedingMonth(), 4);
    // A successful save makes the design count as unchanged.
    EXPECT_FALSE(window->IsModified());
}

// The thickness box shows the design's own value whatever the design before
// it held, and says when the value is outside the method's range.
struct ThicknessCase
{
    const char *name;
    // The thickness written into the design file.
    int cm;
    int shown;
    // Whether the value lies outside the method's range and the box and its label have to say so.
    bool flagged;
    const char16_t *b; // B of ヤシャブシ, its depth 0.75 cm ÷ the thickness
};

class ThicknessBoxTest : public MainWindowTest, public ::testing::WithParamInterface<ThicknessCase>
{
};

TEST_P(ThicknessBoxTest, ShowsTheDesignsValue)
{
    // First a design of 12 cm, then the design of the case.
    QByteArray json = ReadAll(SamplePath("tree-cut-slope.json"));
    const QString first = dir.filePath(QStringLiteral("first.json"));
    // replace changes `json` itself, which therefore is read again below: with 12 already in it,
    // the second replace would find no 5 and the case would test 12. The opening quote in the
    // pattern keeps the minimum and maximum keys out.
    WriteAll(first, json.replace("\"materialThickness\": 5", "\"materialThickness\": 12"));
    ASSERT_TRUE(window->Open(first));
    // 12 differs from every case's value, so a value left over from this design would be noticed
    // below.
    ASSERT_EQ(Find<QSpinBox>("MaterialThicknessSpin")->value(), 12);
    json = ReadAll(SamplePath("tree-cut-slope.json"));
    const QString second = dir.filePath(QStringLiteral("second.json"));
    WriteAll(second,
             json.replace("\"materialThickness\": 5",
                          QByteArray("\"materialThickness\": ").append(QByteArray::number(GetParam().cm))));
    ASSERT_TRUE(window->Open(second));
    auto *box = Find<QSpinBox>("MaterialThicknessSpin");
    EXPECT_EQ(box->value(), GetParam().shown);
    EXPECT_EQ(box->text(), QString::number(GetParam().shown) + QStringLiteral(" cm"));
    // A property that was not set reads as false.
    EXPECT_EQ(box->property("outsideRange").toBool(), GetParam().flagged);
    EXPECT_EQ(Find<QLabel>("MaterialThicknessFlag")->text().contains(QStringLiteral("3～10 cm")),
              GetParam().flagged);
    // The figures use what the box shows, B at its own precision.
    EXPECT_EQ(Find<QTableWidget>("SeedTable")->item(0, 2)->text(), QString::fromUtf16(GetParam().b));
    // Filling the box while a design is opened is no edit, even for a value outside the range.
    EXPECT_FALSE(window->IsModified());
}

// The tree sample's method sprays 3～10 cm (its minimum and maximum).
// 0.75 ÷ 5 = 0.15, 0.75 ÷ 30 = 0.025 (not 0.03), 0.75 ÷ 2 = 0.375.
INSTANTIATE_TEST_SUITE_P(Designs, ThicknessBoxTest,
                         ::testing::Values(ThicknessCase{"five_cm", 5, 5, false, u"0.15"},
                                           ThicknessCase{"thirty_cm", 30, 30, true, u"0.025"},
                                           ThicknessCase{"two_cm", 2, 2, true, u"0.375"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ThicknessRangeOfTheMethodWithoutTheDesignsOwn)
{
    QByteArray json = ReadAll(SamplePath("tree-cut-slope.json"));
    // Without its own minimum and maximum the design falls back on the range of its method. The
    // pattern has to match the sample's indentation exactly; if it did not, 3～10 would stay and
    // the last check would fail.
    json.replace("    \"minMaterialThickness\": 3,\n    \"maxMaterialThickness\": 10,\n", "");
    json.replace("\"Syokuseikizaifukitukekou\"", "\"Kyakudofukitukekou\"");
    const QString soil = dir.filePath(QStringLiteral("soil.json"));
    WriteAll(soil, json);
    ASSERT_TRUE(window->Open(soil));
    // Soil spraying: 1～3 cm, and the design's 5 cm is outside.
    EXPECT_EQ(Find<QSpinBox>("MaterialThicknessSpin")->value(), 5);
    EXPECT_TRUE(Find<QLabel>("MaterialThicknessFlag")->text().contains(QStringLiteral("1～3 cm")));
}

// Qt's own dialogs speak Japanese: the buttons of a message box.
TEST(QtTranslations, AreJapanese)
{
    ASSERT_TRUE(LoadQtTranslations());
    // translate gives the English source text back when no translation is loaded, so the loading
    // has to come first.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Discard"), QStringLiteral("変更を破棄"));
}

} // namespace
} // namespace host::tests

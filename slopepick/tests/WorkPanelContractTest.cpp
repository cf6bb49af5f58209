// What every panel of the library shares, checked for each panel that
// WorkPanelNames lists, and the design of each as the table of panels
// gives it.

#include "WorkPanelTestSupport.h"

#include <controls/ControlRegistry.h>
#include <controls/Units.h>

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;

// The table of panels: caption, size in twips, the advice of the "Point"
// button (0: the panel has none), and whether the panel reads and writes
// the document.
struct PanelDesign
{
    const char *name;
    QString caption;
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel: Work1Form's 2760 by 645 twips are
    // 184 by 43 pixels.
    int widthTwips, heightTwips;
    // The number a panel reports before it is given a document. Work14Form reports 10 here and
    // changes to 5 for variant 1.
    int advice;
    // Three combinations occur: panels that read and write, panels that read without writing, and
    // Work90Form and Work91Form, which do neither.
    bool reads, writes;
};

// The order of the rows counts: it is compared with the order of WorkPanelNames, so a new panel
// needs its row at the matching place.
const PanelDesign designs[] = {
    {"Work1Form", u"勾配"_s, 2760, 645, 0, true, true},
    {"Work2Form", u"土壌硬度"_s, 3105, 840, 1, true, true},
    {"Work3Form", u"亀裂間隔"_s, 3615, 750, 0, true, true},
    {"Work9Form", u"緑化目標"_s, 3855, 600, 0, true, false},
    {"Work10Form", u"切盛区分"_s, 2790, 525, 0, true, false},
    {"Work11Form", u"浸食性"_s, 2265, 900, 0, true, true},
    {"Work12Form", u"土羽土施工"_s, 2250, 900, 0, true, true},
    {"Work13Form", u"風化の程度"_s, 4455, 1995, 7, true, true},
    {"Work14Form", u"岩質"_s, 5400, 1380, 10, true, true},
    {"Work15Form", u"盛土材質"_s, 3990, 1680, 9, true, true},
    {"Work16Form", u"木本類導入工法"_s, 2820, 720, 0, true, false},
    {"Work17Form", u"主構成種"_s, 3690, 945, 15, true, false},
    {"Work18Form", u"肥沃な土か"_s, 2265, 900, 0, true, true},
    {"Work19Form", u"低い盛土か"_s, 2265, 900, 0, true, true},
    {"Work20Form", u"土質"_s, 5160, 1380, 6, true, true},
    {"Work90Form", u"植生基盤の安定"_s, 2820, 1320, 0, false, false},
    {"Work91Form", u"勾配修正または緑化目標の変更"_s, 3675, 795, 0, false, false},
};

// Returns a copy of the row, or nothing for a panel without one, which the contract tests report
// as a failure before they use the row.
std::optional<PanelDesign> DesignOf(const QString &name)
{
    for (const PanelDesign &design : designs)
        if (name == QLatin1StringView(design.name))
            return design;
    return std::nullopt;
}

std::string TestName(const QString &name)
{
    return name.toStdString();
}

// The contract, for every panel of the library.

class WorkPanelContractTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override { panel = MakePanel(GetParam()); }

    // Taken from the panel's own design size, which another test compares with the table.
    QSize DesignPixels() const
    {
        const QSize twips = panel->DesignSizeTwips();
        return {controls::TwipsToPixels(twips.width()), controls::TwipsToPixels(twips.height())};
    }

    std::unique_ptr<slopepick::WorkPanel> panel;
};

TEST_P(WorkPanelContractTest, IsCreatedByItsIdentifierAndNamedByIt)
{
    EXPECT_EQ(panel->objectName(), GetParam());
    QWidget parent;
    // The registry knows a panel by the library's prefix and its name, for example
    // Slopepick.Work1Form. The parent owns the new control and destroys it at the end of the test.
    QWidget *control = controls::CreateControl(QString(u"Slopepick."_s + GetParam()), &parent);
    EXPECT_EQ(control->parentWidget(), &parent);
    EXPECT_EQ(control->objectName(), GetParam());
    EXPECT_NE(qobject_cast<slopepick::WorkPanel *>(control), nullptr);
}

TEST_P(WorkPanelContractTest, HasItsDesignInTheTableOfPanels)
{
    const std::optional<PanelDesign> design = DesignOf(GetParam());
    ASSERT_TRUE(design) << "no row in the table of panels";
    EXPECT_EQ(panel->Caption(), design->caption);
    EXPECT_EQ(panel->DesignSizeTwips(), QSize(design->widthTwips, design->heightTwips));
    EXPECT_EQ(panel->AdviceNumber(), design->advice);
}

TEST_P(WorkPanelContractTest, KeepsItsSizeWhateverItIsResizedTo)
{
    EXPECT_EQ(panel->size(), DesignPixels());
    // Smaller, larger, empty, and off by a single pixel in each direction.
    for (const QSize size : {QSize(10, 10), QSize(2000, 1500), QSize(0, 0), DesignPixels() + QSize(1, -1)}) {
        panel->resize(size);
        EXPECT_EQ(panel->size(), DesignPixels()) << size.width() << "x" << size.height();
    }
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // Must be read before release() below, which leaves the fixture's pointer null while
    // DesignPixels uses it.
    const QSize expected = DesignPixels();
    // The host becomes the parent and deletes the panel; a unique_ptr still holding it would
    // delete it a second time.
    slopepick::WorkPanel *placed = panel.release();
    layout->addWidget(placed);
    host.resize(1200, 900);
    // Showing the host makes the layout place its children, so the panel is measured after the
    // layout has tried to stretch it.
    host.show();
    EXPECT_EQ(placed->size(), expected);
}

TEST_P(WorkPanelContractTest, HasAPointButtonExactlyWhenItOpensAnAdvice)
{
    auto *button = panel->findChild<controls::FlatButton *>(u"PointButton"_s);
    // Compares both directions: an advice without a button fails, and so does a button without an
    // advice.
    EXPECT_EQ(button != nullptr, panel->AdviceNumber() != 0);
    if (button) {
        EXPECT_EQ(controls::GeometryTwips(button).topLeft(), QPoint(0, 0));
    }
}

TEST_P(WorkPanelContractTest, WithoutADocumentAWritingPanelRaisesObjectNotSet)
{
    const std::optional<PanelDesign> design = DesignOf(GetParam());
    ASSERT_TRUE(design) << "no row in the table of panels";
    // An expected 0 means that the call raises nothing. Panels that do not write must accept it
    // even without a document.
    const std::int32_t expected = design->writes ? automation::errors::ObjectVariableNotSet : 0;
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), expected);
}

TEST_P(WorkPanelContractTest, AnAbsentDocumentReachesTheCallerOfAReadingPanel)
{
    const std::optional<PanelDesign> design = DesignOf(GetParam());
    ASSERT_TRUE(design) << "no row in the table of panels";
    // Reading and writing are listed apart because Work9Form, for example, must raise here but not
    // in SetGreenDataFields.
    const std::int32_t expected = design->reads ? automation::errors::ObjectVariableNotSet : 0;
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenData(nullptr, 0); }), expected);
}

// The parameters come from the library and not from the table above, so a panel without a row
// still gets its tests and fails them.
INSTANTIATE_TEST_SUITE_P(Panels, WorkPanelContractTest, ::testing::ValuesIn(slopepick::WorkPanelNames()),
                         [](const auto &info) { return TestName(info.param); });

// The "Point" button, for the panels whose row in the table names an advice.

std::vector<QString> PanelsWithAdvice()
{
    std::vector<QString> names;
    // The parameters are worked out before the tests run, so the names are taken from the table
    // and no widget is created.
    for (const PanelDesign &design : designs)
        if (design.advice != 0)
            names.push_back(QString::fromLatin1(design.name));
    return names;
}

class PointButtonTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override { panel = MakePanel(GetParam()); }

    // Dereferences without a check: the parameters are names from the table, so a row is always
    // found.
    int Advice() const { return DesignOf(GetParam())->advice; }

    std::unique_ptr<slopepick::WorkPanel> panel;
};

TEST_P(PointButtonTest, ItsToolTipComesWithTheDocument)
{
    auto &button = Child<controls::FlatButton>(*panel, u"PointButton"_s);
    // The tool tip is empty after creation and filled by SetGreenData, so a host sees it only once
    // a document has been given.
    EXPECT_EQ(button.ToolTipText(), QString());
    panel->SetGreenData(NewDocument(), 0);
    EXPECT_EQ(button.ToolTipText(), u"ワンポイントアドバイスを表示します。"_s);
}

TEST_P(PointButtonTest, OpensTheAdviceInTheModalWindow)
{
    panel->SetGreenData(NewDocument(), 0);
    const OpenedAdvice opened = ClickPoint(*panel);
    EXPECT_EQ(opened.number, Advice());
    EXPECT_TRUE(opened.modal);
    EXPECT_EQ(opened.title, u"～ ワンポイント アドバイス ～"_s);
    // ClickPoint returns after the advice window has been closed, so no modal window may be left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Panels, PointButtonTest, ::testing::ValuesIn(PanelsWithAdvice()),
                         [](const auto &info) { return TestName(info.param); });

// Completes the contract tests: a row whose panel the library no longer has, or rows in another
// order, are noticed here.
TEST(WorkPanelRegistryTest, TheTableOfPanelsHoldsExactlyTheLibrarysPanels)
{
    QStringList expected;
    for (const PanelDesign &design : designs)
        expected.append(QString::fromLatin1(design.name));
    EXPECT_EQ(slopepick::WorkPanelNames(), expected);
}

TEST(WorkPanelRegistryTest, AnUnknownPanelCannotBeCreated)
{
    // "Work1" is the beginning of several panel names, so the lookup must compare whole names.
    for (const char16_t *name : {u"Work4Form", u"TipcardForm", u"", u"Work1"}) {
        EXPECT_EQ(ErrorNumberOf([&] { slopepick::CreateWorkPanel(QStringView(name)); }),
                  automation::errors::CannotCreateObject);
    }
}

TEST(WorkPanelRegistryTest, AControlOfAnotherClassUnderAPanelsIdentifierIsNoPanel)
{
    // The registry can create this control, but it is a plain QWidget, so CreateWorkPanel has to
    // check the class of what it gets.
    controls::RegisterControl(u"Slopepick.Work4Form", [](QWidget *parent) { return new QWidget(parent); });
    EXPECT_EQ(ErrorNumberOf([] { slopepick::CreateWorkPanel(u"Work4Form"); }),
              automation::errors::CannotCreateObject);
    // The registration outlives the test, so it is taken back for the tests that follow in this
    // process.
    controls::UnregisterControl(u"Slopepick.Work4Form");
}

// Work14Form opens one of two advices by its variant.
TEST(WorkPanelAdviceTest, Work14OpensAdvice5ForVariant1Only)
{
    for (const auto &[subNo, advice] :
         {std::pair{1, 5}, std::pair{0, 10}, std::pair{2, 10}, std::pair{-1, 10}}) {
        // A new panel for each variant, so that the advice of the previous round cannot carry
        // over.
        auto panel = MakePanel(u"Work14Form"_s);
        panel->SetGreenData(NewDocument(), static_cast<std::int16_t>(subNo));
        EXPECT_EQ(panel->AdviceNumber(), advice) << subNo;
        // The number the panel reports and the advice it really opens are checked separately.
        EXPECT_EQ(ClickPoint(*panel).number, advice) << subNo;
    }
}

} // namespace

// What every panel shares, checked for each of the seventeen.

#include "WorkPanelTestSupport.h"

#include <controls/ControlRegistry.h>
#include <controls/Units.h>

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;

struct PanelCase
{
    const char *name;
    QString caption;
    int widthTwips, heightTwips;
    int advice; // 0: no "Point" button
    bool writes;
};

const PanelCase panelCases[] = {
    {"Work1Form", u"勾配"_s, 2760, 645, 0, true},
    {"Work2Form", u"土壌硬度"_s, 3105, 840, 1, true},
    {"Work3Form", u"亀裂間隔"_s, 3615, 750, 0, true},
    {"Work9Form", u"緑化目標"_s, 3855, 600, 0, false},
    {"Work10Form", u"切盛区分"_s, 2790, 525, 0, false},
    {"Work11Form", u"浸食性"_s, 2265, 900, 0, true},
    {"Work12Form", u"土羽土施工"_s, 2250, 900, 0, true},
    {"Work13Form", u"風化の程度"_s, 4455, 1995, 7, true},
    {"Work14Form", u"岩質"_s, 5400, 1380, 10, true},
    {"Work15Form", u"盛土材質"_s, 3990, 1680, 9, true},
    {"Work16Form", u"木本類導入工法"_s, 2820, 720, 0, false},
    {"Work17Form", u"主構成種"_s, 3690, 945, 15, false},
    {"Work18Form", u"肥沃な土か"_s, 2265, 900, 0, true},
    {"Work19Form", u"低い盛土か"_s, 2265, 900, 0, true},
    {"Work20Form", u"土質"_s, 5160, 1380, 6, true},
    {"Work90Form", u"植生基盤の安定"_s, 2820, 1320, 0, false},
    {"Work91Form", u"勾配修正または緑化目標の変更"_s, 3675, 795, 0, false},
};

class WorkPanelContractTest : public ::testing::TestWithParam<PanelCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            controls::IsControlRegistered(QString(u"Slopepick."_s + QString::fromLatin1(GetParam().name))));
        panel = MakePanel(QString::fromLatin1(GetParam().name));
    }

    QSize DesignPixels() const
    {
        return {controls::TwipsToPixels(GetParam().widthTwips),
                controls::TwipsToPixels(GetParam().heightTwips)};
    }

    std::unique_ptr<slopepick::WorkPanel> panel;
};

TEST_P(WorkPanelContractTest, IsCreatedByItsNameWithItsCaptionBeforeAnyDocument)
{
    EXPECT_EQ(panel->metaObject()->className(), "slopepick::"_ba + GetParam().name);
    EXPECT_EQ(panel->Caption(), GetParam().caption);
    EXPECT_EQ(panel->DesignSizeTwips(), QSize(GetParam().widthTwips, GetParam().heightTwips));
}

TEST_P(WorkPanelContractTest, KeepsItsSizeWhateverItIsResizedTo)
{
    EXPECT_EQ(panel->size(), DesignPixels());
    for (const QSize size : {QSize(10, 10), QSize(2000, 1500), QSize(0, 0), DesignPixels() + QSize(1, -1)}) {
        panel->resize(size);
        EXPECT_EQ(panel->size(), DesignPixels()) << size.width() << "x" << size.height();
    }
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    slopepick::WorkPanel *placed = panel.release();
    layout->addWidget(placed);
    host.resize(1200, 900);
    host.show();
    EXPECT_EQ(placed->size(), DesignPixels());
}

TEST_P(WorkPanelContractTest, HasAPointButtonOnlyWithAnAdvice)
{
    auto *button = panel->findChild<controls::FlatButton *>(u"PointButton"_s);
    ASSERT_EQ(button != nullptr, GetParam().advice != 0);
    EXPECT_EQ(panel->AdviceNumber(), GetParam().advice);
    if (!button)
        return;
    EXPECT_EQ(button->Caption(), u"Point"_s);
    EXPECT_EQ(controls::GeometryTwips(button), QRect(0, 0, 525, 255));
    EXPECT_EQ(button->BackColor(), QColor(224, 128, 0));
    EXPECT_EQ(button->HoverBackColor(), QColor(240, 160, 0));
    EXPECT_EQ(button->ForeColor(), QColor(255, 255, 255));
    EXPECT_EQ(button->HoverForeColor(), QColor(255, 255, 255));
    EXPECT_EQ(button->Border(), controls::FlatButton::BorderStyle::Popup);
    EXPECT_EQ(button->font().family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(button->font().pointSizeF(), 9.0);
}

TEST_P(WorkPanelContractTest, PointToolTipComesWithTheDocument)
{
    if (GetParam().advice == 0)
        return; // no button: see HasAPointButtonOnlyWithAnAdvice
    auto &button = Child<controls::FlatButton>(*panel, u"PointButton"_s);
    EXPECT_EQ(button.ToolTipText(), QString());
    panel->SetGreenData(NewDocument(), 0);
    EXPECT_EQ(button.ToolTipText(), u"ワンポイントアドバイスを表示します。"_s);
}

TEST_P(WorkPanelContractTest, PointOpensTheAdviceInTheModalWindow)
{
    if (GetParam().advice == 0)
        return; // no button: see HasAPointButtonOnlyWithAnAdvice
    panel->SetGreenData(NewDocument(), 0);
    const OpenedAdvice opened = ClickPoint(*panel);
    EXPECT_EQ(opened.number, GetParam().advice);
    EXPECT_EQ(opened.title, u"～ ワンポイント アドバイス ～"_s);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(WorkPanelContractTest, WithoutADocumentAWritingPanelRaisesObjectNotSet)
{
    const std::int32_t expected = GetParam().writes ? automation::errors::ObjectVariableNotSet : 0;
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), expected);
}

TEST_P(WorkPanelContractTest, AnAbsentDocumentReachesTheCaller)
{
    const bool advisory =
        GetParam().caption == u"植生基盤の安定"_s || GetParam().caption == u"勾配修正または緑化目標の変更"_s;
    const std::int32_t expected = advisory ? 0 : automation::errors::ObjectVariableNotSet;
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenData(nullptr, 0); }), expected);
}

INSTANTIATE_TEST_SUITE_P(Panels, WorkPanelContractTest, ::testing::ValuesIn(panelCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WorkPanelRegistryTest, NamesEveryPanelInOrder)
{
    QStringList expected;
    for (const PanelCase &c : panelCases)
        expected.append(QString::fromLatin1(c.name));
    EXPECT_EQ(slopepick::WorkPanelNames(), expected);
}

TEST(WorkPanelRegistryTest, AnUnknownPanelCannotBeCreated)
{
    EXPECT_EQ(ErrorNumberOf([] { slopepick::CreateWorkPanel(u"Work4Form"); }),
              automation::errors::CannotCreateObject);
    EXPECT_EQ(ErrorNumberOf([] { slopepick::CreateWorkPanel(u"TipcardForm"); }),
              automation::errors::CannotCreateObject);
}

// Work14Form opens one of two advices by its variant.
TEST(WorkPanelAdviceTest, Work14OpensAdvice5ForVariant1Only)
{
    for (const auto &[subNo, advice] :
         {std::pair{1, 5}, std::pair{0, 10}, std::pair{2, 10}, std::pair{-1, 10}}) {
        auto panel = MakePanel(u"Work14Form"_s);
        panel->SetGreenData(NewDocument(), static_cast<std::int16_t>(subNo));
        EXPECT_EQ(panel->AdviceNumber(), advice) << subNo;
        EXPECT_EQ(ClickPoint(*panel).number, advice) << subNo;
    }
}

} // namespace

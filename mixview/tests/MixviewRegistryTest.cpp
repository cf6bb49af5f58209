/*
 * Checks that the library's controls can be created by name and that the reference panels behave
 * alike. The parameterised tests run once for each name from ReferencePanelNames, on a fresh panel
 * that SetUp creates after the library's initialisation. The remaining tests cover the list of
 * names, names that must be refused, the initialiser and the formula control.
 */
#include <mixview/Mixview.h>

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <controls/ControlRegistry.h>
#include <controls/Units.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;

// What every reference panel of the library shares, for each panel that
// ReferencePanelNames lists.
class ReferencePanelContractTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        InitOnce();
        // Created without a parent, so the fixture's unique_ptr is its sole owner.
        panel.reset(mixview::CreateReferencePanel(GetParam()));
    }

    std::unique_ptr<mixview::ReferencePanel> panel;
};

TEST_P(ReferencePanelContractTest, IsCreatedByItsIdentifierAndNamedByIt)
{
    EXPECT_EQ(panel->objectName(), GetParam());
    // Declared before the control and owning it, so the control is deleted with the parent at the
    // end of the test.
    QWidget parent;
    QWidget *control = controls::CreateControl(QString(u"Mixview."_s + GetParam()), &parent);
    EXPECT_EQ(control->parentWidget(), &parent);
    EXPECT_EQ(control->objectName(), GetParam());
    EXPECT_NE(qobject_cast<mixview::ReferencePanel *>(control), nullptr);
}

TEST_P(ReferencePanelContractTest, HasTheDesignSizeAndFontOfEveryPanel)
{
    // The size is in twips; at 15 twips to the pixel it is 826 by 327 pixels.
    EXPECT_EQ(controls::GeometryTwips(panel.get()).size(), QSize(12390, 4905));
    EXPECT_EQ(panel->font().family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(panel->font().pointSizeF(), 11.25);
}

TEST_P(ReferencePanelContractTest, ShowsEveryPlantOfTheSampleDesign)
{
    const auto plants = mixview::sample::SamplePlants();
    const auto design = mixview::sample::MakeDesign(plants, terracore::BookType::Green);
    const auto list = mixview::sample::MakePropertiesList(plants);
    // Plant indexes start at 1 and include the count itself. An error number of 0 means that the
    // call raised nothing; the index is printed on failure to show which plant it was.
    for (std::int16_t index = 1; index <= static_cast<std::int16_t>(plants.size()); ++index)
        EXPECT_EQ(ErrorNumberOf([&] { panel->DispRefference(index, design, list); }), 0) << index;
}

TEST_P(ReferencePanelContractTest, WithoutADesignRaisesObjectNotSet)
{
    const auto plants = mixview::sample::SamplePlants();
    // The plant list is a valid one, so the missing design alone accounts for the error.
    EXPECT_EQ(ErrorNumberOf(
                  [&] { panel->DispRefference(1, nullptr, mixview::sample::MakePropertiesList(plants)); }),
              automation::errors::ObjectVariableNotSet);
}

// A panel added to ReferencePanelNames gets all these tests without a change here, but the list
// expected in ListsThePanelsAToG must be extended.
INSTANTIATE_TEST_SUITE_P(Panels, ReferencePanelContractTest,
                         ::testing::ValuesIn(mixview::ReferencePanelNames()),
                         [](const auto &info) { return info.param.toStdString(); });

TEST(MixviewRegistry, ListsThePanelsAToG)
{
    EXPECT_EQ(
        mixview::ReferencePanelNames(),
        (QStringList{u"RefferenceAForm"_s, u"RefferenceBForm"_s, u"RefferenceCForm"_s, u"RefferenceDForm"_s,
                     u"RefferenceEForm"_s, u"RefferenceFForm"_s, u"RefferenceGForm"_s}));
}

TEST(MixviewRegistry, AnUnknownPanelCannotBeCreated)
{
    // MixviewIniter and FormulaW are registered controls, yet they are not reference panels, so
    // this function has to refuse them as well.
    for (const char16_t *name : {u"RefferenceHForm", u"MixviewIniter", u"FormulaW", u"TipcardForm", u""}) {
        EXPECT_EQ(ErrorNumberOf([&] { mixview::CreateReferencePanel(QStringView(name)); }),
                  automation::errors::CannotCreateObject);
    }
}

TEST(MixviewRegistry, CreatesTheInitialiserAndTheFormulaByTheirIdentifiers)
{
    for (const auto &[progId, type] :
         {std::pair{u"Mixview.MixviewIniter", &mixview::MixviewIniter::staticMetaObject},
          std::pair{u"Mixview.FormulaW", &mixview::FormulaW::staticMetaObject}}) {
        QWidget parent;
        QWidget *control = controls::CreateControl(QStringView(progId), &parent);
        EXPECT_EQ(control->parentWidget(), &parent);
        // Accepts the type itself or one derived from it.
        EXPECT_TRUE(control->metaObject()->inherits(type));
        // The object name must match the registered name, so that the full identifier can be
        // rebuilt from the control.
        EXPECT_EQ(QString(u"Mixview."_s + control->objectName()), QString::fromUtf16(progId));
    }
}

TEST(MixviewRegistry, TheAdviceWindowIsNotCreatable)
{
    EXPECT_FALSE(controls::IsControlRegistered(u"Mixview.TipcardForm"_s));
}

TEST(MixviewIniter, ASecondInitialiserChangesNothing)
{
    InitOnce();
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, terracore::BookType::Green);
    std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(u"RefferenceAForm"));
    panel->DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    // Kept as the reference for the second display, which runs while the second initialiser is
    // still alive.
    const QString before = LabelText(*panel, u"SelectedBookNameLabel(0)"_s);
    mixview::MixviewIniter second;
    panel->DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    EXPECT_EQ(LabelText(*panel, u"SelectedBookNameLabel(0)"_s), before);
    // Pins the text itself; without this, two equally wrong captions would pass the comparison
    // above.
    EXPECT_EQ(before, u"のり面保護工施工管理技術テキスト"_s);
}

TEST(FormulaW, ShowsTheFormula)
{
    mixview::FormulaW formula;
    EXPECT_EQ(LabelText(formula, u"TitleLabel"_s), u"播種量計算式"_s);
    EXPECT_EQ(LabelText(formula, u"NumeratorLabel"_s), u"A"_s);
    EXPECT_EQ(LabelText(formula, u"DenominatorLabel"_s), u"B × C × D × E × F × G"_s);
    EXPECT_EQ(Child<QLabel>(formula, u"TitleLabel"_s).palette().color(QPalette::WindowText),
              QColor(0, 0, 128));
    // A plain widget one pixel high serves as the fraction line; the figures here are pixels, not
    // twips.
    EXPECT_EQ(Child(formula, u"FractionLine"_s).geometry(), QRect(40, 32, 185, 1));
}

} // namespace

#include <mixview/Mixview.h>

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <controls/ControlRegistry.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;

struct ControlCase
{
    const char *name;
    QString progId;
    QString objectName;
    const QMetaObject *type;
};

class ControlTest : public ::testing::TestWithParam<ControlCase>
{
};

TEST_P(ControlTest, CreatesTheControlByItsIdentifier)
{
    QWidget parent;
    QWidget *control = controls::CreateControl(GetParam().progId, &parent);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), &parent);
    EXPECT_EQ(control->objectName(), GetParam().objectName);
    EXPECT_TRUE(control->metaObject()->inherits(GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlTest,
    ::testing::Values(ControlCase{"initer", u"Mixview.MixviewIniter"_s, u"MixviewIniter"_s,
                                  &mixview::MixviewIniter::staticMetaObject},
                      ControlCase{"formula", u"Mixview.FormulaW"_s, u"FormulaW"_s,
                                  &mixview::FormulaW::staticMetaObject},
                      ControlCase{"a", u"Mixview.RefferenceAForm"_s, u"RefferenceAForm"_s,
                                  &mixview::RefferenceAForm::staticMetaObject},
                      ControlCase{"b", u"Mixview.RefferenceBForm"_s, u"RefferenceBForm"_s,
                                  &mixview::RefferenceBForm::staticMetaObject},
                      ControlCase{"c", u"Mixview.RefferenceCForm"_s, u"RefferenceCForm"_s,
                                  &mixview::RefferenceCForm::staticMetaObject},
                      ControlCase{"d", u"Mixview.RefferenceDForm"_s, u"RefferenceDForm"_s,
                                  &mixview::RefferenceDForm::staticMetaObject},
                      ControlCase{"e", u"Mixview.RefferenceEForm"_s, u"RefferenceEForm"_s,
                                  &mixview::RefferenceEForm::staticMetaObject},
                      ControlCase{"f", u"Mixview.RefferenceFForm"_s, u"RefferenceFForm"_s,
                                  &mixview::RefferenceFForm::staticMetaObject},
                      ControlCase{"g", u"Mixview.RefferenceGForm"_s, u"RefferenceGForm"_s,
                                  &mixview::RefferenceGForm::staticMetaObject}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MixviewRegistry, TheAdviceWindowIsNotCreatable)
{
    EXPECT_FALSE(controls::IsControlRegistered(u"Mixview.TipcardForm"_s));
}

TEST(MixviewIniter, ASecondInitialiserChangesNothing)
{
    InitOnce();
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, terracore::BookType::Green);
    mixview::RefferenceAForm panel;
    panel.DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    const QString before = LabelText(panel, u"SelectedBookNameLabel(0)"_s);
    mixview::MixviewIniter second;
    panel.DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    EXPECT_EQ(LabelText(panel, u"SelectedBookNameLabel(0)"_s), before);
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
    EXPECT_EQ(Child(formula, u"FractionLine"_s).geometry(), QRect(40, 32, 185, 1));
}

} // namespace

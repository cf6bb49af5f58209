// A process in which no MixviewIniter is ever created: the panels still
// work, every looked-up text is empty.

#include "RefferenceAForm.h"
#include "RefferenceBForm.h"
#include "RefferenceCForm.h"
#include "RefferenceDForm.h"

#include <controls/FlatButton.h>

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;

// Both tests depend on InitOnce never being called in this process. The initialiser it creates is
// a function-local static that lives until the program ends, so one call would serve later tests
// too.
TEST(WithoutInitialiser, LookedUpTextsAreEmpty)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design =
        mixview::sample::MakeDesign(plants, terracore::BookType::Green, terracore::TargetType::Tree);
    // Succession on a Tree target makes the A panel's target cell a target name, a line break and
    // a second name in brackets. With both names empty, the fixed characters "\r\n()" are what
    // remains.
    design->SetIsNaturalSuccession(true);
    auto list = mixview::sample::MakePropertiesList(plants);

    mixview::RefferenceAForm a;
    EXPECT_EQ(ErrorNumberOf([&] { a.DispRefference(1, design, list); }), 0);
    EXPECT_EQ(LabelText(a, u"SelectedBookNameLabel(0)"_s), QString());
    EXPECT_EQ(LabelText(a, u"SelectedBookNameLabel(1)"_s), QString());
    EXPECT_EQ(Grid(a, u"CompositionSpread"_s).Text(1, 2), u"\r\n()"_s);
    // Plant names come from the properties list, not from a lookup, so they still appear.
    EXPECT_EQ(Grid(a, u"ElementASpread"_s).Text(1, 3), u"ヤマハギ"_s);

    mixview::RefferenceCForm c;
    EXPECT_EQ(ErrorNumberOf([&] { c.DispRefference(1, design, list); }), 0);
    EXPECT_EQ(LabelText(c, u"SoilTypeLabel"_s), QString());
    EXPECT_EQ(LabelText(c, u"DirectionLabel"_s), QString());
    EXPECT_EQ(LabelText(c, u"CorrectionCLabel"_s), u"0.90"_s);

    // The same design goes on under Brown, where B adds a fixed suffix to the book name. An empty
    // name therefore leaves the suffix alone.
    design->SetBookType(terracore::BookType::Brown);
    mixview::RefferenceBForm b;
    EXPECT_EQ(ErrorNumberOf([&] { b.DispRefference(1, design, list); }), 0);
    EXPECT_EQ(LabelText(b, u"BookNameLabel(0)"_s), u"（引用）"_s);
    EXPECT_EQ(LabelText(b, u"FormulaB1Label"_s), u"[ 発芽深 ]cm ÷ [ 吹付厚() ]cm"_s);

    mixview::RefferenceDForm d;
    EXPECT_EQ(ErrorNumberOf([&] { d.DispRefference(1, design, list); }), 0);
    EXPECT_EQ(Child<controls::FlatButton>(d, u"TipcardButton"_s).ToolTipText(), QString());
    EXPECT_EQ(LabelText(d, u"SelectedBookNameLabel"_s), QString());
}

TEST(WithoutInitialiser, CataloguesCaptionIsTheFormsOwn)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants);
    design->SetIsUsePelora(true);
    mixview::RefferenceAForm a;
    a.DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    // Without the catalogue flag this label is empty here, as the test above shows. With the flag
    // it has text, so that text does not depend on the initialiser.
    EXPECT_EQ(LabelText(a, u"SelectedBookNameLabel(1)"_s), u"ペローラ種苗カタログ"_s);
    EXPECT_EQ(LabelText(a, u"UserPlantLabel"_s), u"および ユーザー登録植物"_s);
}

} // namespace

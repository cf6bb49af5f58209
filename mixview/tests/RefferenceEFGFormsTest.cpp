/*
 * Tests three sibling panels that list one property per plant: germinating rate, grains per gram
 * and purity. ValueTest changes plant 2, fills a panel of the given type and checks the value cell
 * in row 3, and its three aliases bind it to a panel and a table of cases. FamilyTest creates the
 * same panels by name and checks what they have in common, including their errors. A last test
 * looks at the font that keeps the padded grain figures in line.
 */
#include "RefferenceEForm.h"
#include "RefferenceFForm.h"
#include "RefferenceGForm.h"

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <controls/Units.h>

#include <terracore/PlantProperties.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;
using automation::Currency;
using controls::SpreadGrid;
using Kind = controls::SpreadGrid::CellKind;

// Holds no panel, because the tests derived from it use different panel types and create their
// own.
class PropertyPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOnce();
        const auto plants = mixview::sample::SamplePlants();
        design = mixview::sample::MakeDesign(plants, terracore::BookType::Gray);
        list = mixview::sample::MakePropertiesList(plants);
    }

    // Fills `panel` after `set` changed plant 2, and gives its value cell.
    void Show(mixview::ReferencePanel &panel, const std::function<void(terracore::PlantProperties &)> &set)
    {
        set(*list->Item(2));
        panel.DispRefference(2, design, list);
    }

    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> list;
};

// One change to a plant and the cell it must produce.
struct ValueCase
{
    const char *name;
    std::function<void(terracore::PlantProperties &)> set;
    // Tells a real number cell from text that merely looks like a number.
    Kind kind;
    QString text;
    // Value read from the cell as a number; the text cells here are expected to give 0.
    double number;
};

// gtest finds this by its name and uses it to print the parameter. Without it, the raw bytes of
// the case would appear in the output.
void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.name;
}

Currency Dec(const char16_t *text)
{
    return Currency::Parse(text);
}

// The low rate leads. With both rates the cell is a text range, with the low one alone it is a
// number, and without the low one it is a dash even if the high one is 90. Trailing zeros are
// dropped: 72.5 and 80.0 give "72.5～80".
const ValueCase rateCases[] = {
    {"range", [](auto &p) { p.SetGerminatingRateLow(80), p.SetGerminatingRateHigh(90); }, Kind::Text,
     u"80～90"_s, 0},
    {"low_alone_is_a_number", [](auto &p) { p.SetGerminatingRateLow(85), p.SetGerminatingRateHigh(-999); },
     Kind::Number, u"85"_s, 85},
    {"no_low", [](auto &p) { p.SetGerminatingRateLow(-999), p.SetGerminatingRateHigh(90); }, Kind::Text,
     u"-"_s, 0},
    {"decimals",
     [](auto &p) { p.SetGerminatingRateLow(Dec(u"72.5")), p.SetGerminatingRateHigh(Dec(u"80.0")); },
     Kind::Text, u"72.5～80"_s, 0},
};

// The figure is rounded to one decimal and padded on the left to seven characters: 1234.56 becomes
// "1234.6" and gets one space. 100000.0 already has eight characters and is neither padded nor
// cut. Both -999 and -1 count as not given, but 0 is a real value.
const ValueCase grainCases[] = {
    {"hundreds", [](auto &p) { p.SetGrainPerGram(450); }, Kind::Text, u"  450.0"_s, 0},
    {"one_digit", [](auto &p) { p.SetGrainPerGram(3); }, Kind::Text, u"    3.0"_s, 0},
    {"rounded_to_one_decimal", [](auto &p) { p.SetGrainPerGram(Dec(u"1234.56")); }, Kind::Text, u" 1234.6"_s,
     0},
    {"seven_characters", [](auto &p) { p.SetGrainPerGram(Dec(u"99999.9")); }, Kind::Text, u"99999.9"_s, 0},
    {"longer_is_unpadded", [](auto &p) { p.SetGrainPerGram(100000); }, Kind::Text, u"100000.0"_s, 0},
    {"unset", [](auto &p) { p.SetGrainPerGram(-999); }, Kind::Text, u"-"_s, 0},
    {"new_record", [](auto &p) { p.SetGrainPerGram(-1); }, Kind::Text, u"-"_s, 0},
    {"zero", [](auto &p) { p.SetGrainPerGram(0); }, Kind::Text, u"    0.0"_s, 0},
};

// A given purity is a number cell, and only the dash is text.
const ValueCase purityCases[] = {
    {"number", [](auto &p) { p.SetPurity(98); }, Kind::Number, u"98"_s, 98},
    {"hundred", [](auto &p) { p.SetPurity(100); }, Kind::Number, u"100"_s, 100},
    {"unset", [](auto &p) { p.SetPurity(-999); }, Kind::Text, u"-"_s, 0},
};

// The checks shared by the value tests, with the panel type as the parameter. TEST_P builds
// identifiers from the class name and so cannot take a template argument list, which is why the
// aliases below are needed; each one is also a separate suite with its own cases.
template <class Panel>
class ValueTest : public PropertyPanelTest, public ::testing::WithParamInterface<ValueCase>
{
protected:
    void Check()
    {
        Panel panel;
        Show(panel, GetParam().set);
        SpreadGrid &t = Grid(panel, u"ElementASpread"_s);
        EXPECT_EQ(t.Kind(2, 3), GetParam().kind);
        EXPECT_EQ(t.Text(2, 3), GetParam().text);
        EXPECT_DOUBLE_EQ(t.Number(2, 3), GetParam().number);
        EXPECT_EQ(t.Text(1, 3), u"イタチハギ"_s);
        // The changed plant is also the one shown, so its row carries the highlight.
        EXPECT_EQ(t.BackColor(2, 3), QColor(208, 224, 255));
    }
};

using RateTest = ValueTest<mixview::RefferenceEForm>;
using GrainTest = ValueTest<mixview::RefferenceFForm>;
using PurityTest = ValueTest<mixview::RefferenceGForm>;

TEST_P(RateTest, WritesTheRange)
{
    Check();
}
TEST_P(GrainTest, PadsToSevenCharacters)
{
    Check();
}
TEST_P(PurityTest, WritesANumberOrADash)
{
    Check();
}

// Generic, so that it serves both ValueCase and FamilyCase; it needs only a member called name.
auto CaseName = [](const auto &info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(E, RateTest, ::testing::ValuesIn(rateCases), CaseName);
INSTANTIATE_TEST_SUITE_P(F, GrainTest, ::testing::ValuesIn(grainCases), CaseName);
INSTANTIATE_TEST_SUITE_P(G, PurityTest, ::testing::ValuesIn(purityCases), CaseName);

// A panel by the name it is created under, and the heading of its value column.
struct FamilyCase
{
    const char *name;
    QString panel;
    QString heading;
};

const FamilyCase familyCases[] = {
    {"E", u"RefferenceEForm"_s, u"発芽率（%）"_s},
    {"F", u"RefferenceFForm"_s, u"単位粒数（粒/g）"_s},
    {"G", u"RefferenceGForm"_s, u"純度（%）"_s},
};

class FamilyTest : public PropertyPanelTest, public ::testing::WithParamInterface<FamilyCase>
{
};

TEST_P(FamilyTest, SharesTheLayoutAndTheCaptions)
{
    // CreateReferencePanel hands over a plain pointer. No parent is given here, so the unique_ptr
    // owns the panel.
    std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(GetParam().panel));
    EXPECT_EQ(panel->objectName(), GetParam().panel);
    panel->DispRefference(1, design, list);
    SpreadGrid &t = Grid(*panel, u"ElementASpread"_s);
    EXPECT_EQ(t.MaxCols(), 2);
    EXPECT_EQ(t.MaxRows(), 1 + 6);
    EXPECT_EQ(t.Text(1, 1), u"植物名"_s);
    EXPECT_EQ(t.Text(2, 1), GetParam().heading);
    EXPECT_EQ(t.BackColor(1, 1), QColor(224, 224, 224));
    EXPECT_EQ(t.BackColor(2, 2), QColor(208, 224, 255));
    EXPECT_EQ(t.BackColor(2, 3), QColor(255, 255, 255));
    EXPECT_EQ(controls::GeometryTwips(&t), QRect(6390, 1380, 5115, 2535));
    EXPECT_EQ(LabelText(*panel, u"PlantPropertyLabel"_s), u"植物性状表"_s);
    EXPECT_EQ(LabelText(*panel, u"SelectedBookNameLabel"_s), u"新・斜面崩壊防止工事の設計と実例"_s);
    EXPECT_EQ(LabelText(*panel, u"UserPlantLabel"_s), u"および ユーザー登録植物"_s);
    // The panel is never shown, so isVisible would be false. isVisibleTo asks whether the label
    // would appear if the panel did.
    EXPECT_TRUE(Child(*panel, u"UserPlantLabel"_s).isVisibleTo(panel.get()));
}

// The title lookup comes before the rows are added, so the grid still has only its heading after
// the failure. With the catalogue on, the same book 7 must raise no error, which proves that the
// title is then not looked up.
TEST_P(FamilyTest, BookOutsideTheTableFailsBeforeTheTable)
{
    std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(GetParam().panel));
    design->SetBookType(static_cast<terracore::BookType>(7));
    EXPECT_EQ(ErrorNumberOf([&] { panel->DispRefference(1, design, list); }),
              automation::errors::SubscriptOutOfRange);
    EXPECT_EQ(Grid(*panel, u"ElementASpread"_s).MaxRows(), 1);
    // The catalogue needs no book.
    design->SetIsUsePelora(true);
    EXPECT_EQ(ErrorNumberOf([&] { panel->DispRefference(1, design, list); }), 0);
}

// These panels read the plants, so a null list must end in the error for an unset object and not
// in a crash.
TEST_P(FamilyTest, AMissingListIsAnObjectError)
{
    std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(GetParam().panel));
    EXPECT_EQ(ErrorNumberOf([&] { panel->DispRefference(1, design, nullptr); }),
              automation::errors::ObjectVariableNotSet);
}

INSTANTIATE_TEST_SUITE_P(Panels, FamilyTest, ::testing::ValuesIn(familyCases), CaseName);

// Padding with spaces lines up the figures only if a space is as wide as a digit. Column 1 keeps
// the proportional font, as its names need no alignment.
TEST_F(PropertyPanelTest, GrainsAreDrawnInTheFixedPitchFont)
{
    mixview::RefferenceFForm panel;
    panel.DispRefference(1, design, list);
    SpreadGrid &t = Grid(panel, u"ElementASpread"_s);
    for (int row = 2; row <= 7; ++row) {
        EXPECT_EQ(t.CellFont(2, row).family(), u"ＭＳ ゴシック"_s) << row;
        // A space is as wide as a digit, so that the padded figures line up.
        const QFontMetrics metrics(t.CellFont(2, row));
        EXPECT_EQ(metrics.horizontalAdvance(u' '), metrics.horizontalAdvance(u'0')) << row;
    }
    // CellFont gives the font that was asked for, QFontInfo the one really used. The test
    // therefore needs a system where the request resolves to IPAGothic.
    EXPECT_EQ(QFontInfo(t.CellFont(2, 2)).family(), u"IPAGothic"_s);
    EXPECT_EQ(t.CellFont(1, 2).family(), u"ＭＳ Ｐゴシック"_s);
}

} // namespace

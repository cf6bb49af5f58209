/*
 * Tests the panel that shows the site correction C, the product of the factors c1 to c4 drawn from
 * slope pitch, soil, direction and precipitation. The tests change a shared design, have the panel
 * read it through DispRefference, and then look at label texts and at the colours of the factor
 * table. Parameter tables cover given and ungiven figures; single tests cover fixed content,
 * colours and label sizes. The error tests first show a good design and then a bad one, and use
 * the texts left over from the first to prove how far the second call got.
 */
#include "RefferenceCForm.h"
#include <mixview/CombinationCalcModule.h>

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;
using automation::Currency;
using controls::SpreadGrid;
using terracore::BookType;
using terracore::Direction;
using terracore::SoilType;

// Blue marks the alternative of a factor that applies, grey the one that does not. A factor whose
// input is not given has both in grey.
const QColor kBlue(0, 0, 192);
const QColor kGrey(96, 96, 96);

// gtest builds a new fixture for each test, so a changed design or panel does not reach the next
// test. The panel is a member and is therefore constructed before SetUp calls InitOnce and makes
// the design.
class RefferenceCFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOnce();
        // The design and the property list are made from the same plants, so that the two describe
        // the same set.
        const auto plants = mixview::sample::SamplePlants();
        design = mixview::sample::MakeDesign(plants, BookType::Gray);
        list = mixview::sample::MakePropertiesList(plants);
    }

    // Sets the four inputs of C on the design only; the panel keeps its old content until Show is
    // called. Pitch and precipitation come as decimal text, so a case can state 0.84 or 1234.5
    // exactly.
    void SetSite(const char16_t *pitch, SoilType soil, Direction direction, const char16_t *precipitation)
    {
        design->SiteCondition()->SetSlopePitch(Currency::Parse(pitch));
        design->SiteCondition()->SetSoilType(soil);
        design->SiteCondition()->SetDirection(direction);
        design->ObservationInfo()->SetPrecipitarion(Currency::Parse(precipitation));
    }

    // Some tests call this twice on one panel, so a second call must replace what the first one
    // wrote.
    void Show() { panel.DispRefference(1, design, list); }

    SpreadGrid &Table() { return Grid(panel, u"SiteConditionsSpread"_s); }
    QString Text(const char16_t *name) { return LabelText(panel, QString::fromUtf16(name)); }

    // The column marked blue for factor k, after checking that the other is grey.
    int MarkedColumn(int k)
    {
        // Factor k owns two rows, the caption row 2k - 1 and the value row 2k; c3, for example, is
        // in rows 5 and 6. k runs from 1 to 4.
        const int row = 2 * k - 1;
        for (int r : {row, row + 1}) {
            // The colour in column 3 decides which cell of the row must be blue and which grey. If
            // neither is blue, column 4 is taken as the marked one and its check fails, so a
            // factor without input cannot be tested with this method.
            const bool third = Table().ForeColor(3, r) == kBlue;
            EXPECT_EQ(Table().ForeColor(third ? 4 : 3, r), kGrey) << "row " << r;
            EXPECT_EQ(Table().ForeColor(third ? 3 : 4, r), kBlue) << "row " << r;
        }
        // The expectations above do not end the test, so a column is returned even after one of
        // them has failed.
        return Table().ForeColor(3, row) == kBlue ? 3 : 4;
    }

    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> list;
    mixview::RefferenceCForm panel;
};

// One set of site inputs with the texts and marks the panel must show for it.
struct SiteCase
{
    // Becomes part of the gtest name, so it must be unique within the table and use only letters,
    // digits and underscores.
    const char *name;
    const char16_t *pitch;
    SoilType soil;
    Direction direction;
    const char16_t *precipitation;
    QString pitchLabel, soilLabel, directionLabel, precipitationLabel;
    // Marked column for c1 to c4 in this order: 3 is the reduced value, 4 is 1.0.
    int marks[4];
    QString process, result;
};

const SiteCase siteCases[] = {
    {"mild",
     u"1.0",
     SoilType::CohesiveSoil,
     Direction::North,
     u"1500",
     u"1:1(=45.0°)"_s,
     u"粘性土"_s,
     u"北向き"_s,
     u"1500 mm"_s,
     {4, 4, 4, 4},
     u"1.0 × 1.0 × 1.0 × 1.0"_s,
     u"1.00"_s},
    {"harsh",
     u"0.5",
     SoilType::HardRock,
     Direction::South,
     u"800",
     u"1:0.5(=63.4°)"_s,
     u"硬岩"_s,
     u"南向き"_s,
     u"800 mm"_s,
     {3, 3, 3, 3},
     u"0.9 × 0.9 × 0.8 × 0.7"_s,
     u"0.45"_s},
    {"pitch_0_84",
     u"0.84",
     SoilType::SandySoil,
     Direction::East,
     u"1200",
     u"1:0.84(=50.0°)"_s,
     u"砂質土"_s,
     u"東向き"_s,
     u"1200 mm"_s,
     {3, 4, 4, 4},
     u"0.9 × 1.0 × 1.0 × 1.0"_s,
     u"0.90"_s},
    {"pitch_0_8",
     u"0.8",
     SoilType::SoftRock,
     Direction::West,
     u"999",
     u"1:0.8(=51.3°)"_s,
     u"軟岩"_s,
     u"西向き"_s,
     u"999 mm"_s,
     {3, 4, 4, 3},
     u"0.9 × 1.0 × 1.0 × 0.7"_s,
     u"0.63"_s},
    {"precipitation_1000",
     u"1.5",
     SoilType::BrokenRock,
     Direction::South,
     u"1000",
     u"1:1.5(=33.7°)"_s,
     u"岩砕ズリ"_s,
     u"南向き"_s,
     u"1000 mm"_s,
     {4, 4, 4, 4},
     u"1.0 × 1.0 × 1.0 × 1.0"_s,
     u"1.00"_s},
    {"rock_north_decimal_rain",
     u"2",
     SoilType::HardRock,
     Direction::North,
     u"1234.5",
     u"1:2(=26.6°)"_s,
     u"硬岩"_s,
     u"北向き"_s,
     u"1234.5 mm"_s,
     {4, 3, 4, 4},
     u"1.0 × 0.9 × 1.0 × 1.0"_s,
     u"0.90"_s},
    {"nothing_chosen",
     u"1",
     SoilType::None,
     Direction::None,
     u"1500",
     u"1:1(=45.0°)"_s,
     QString(),
     QString(),
     u"1500 mm"_s,
     {4, 4, 4, 4},
     u"1.0 × 1.0 × 1.0 × 1.0"_s,
     u"1.00"_s},
};

// Joins the fixture with a parameter, so that its test runs once per entry of siteCases with a
// fresh panel.
class SiteCaseTest : public RefferenceCFormTest, public ::testing::WithParamInterface<SiteCase>
{
};

TEST_P(SiteCaseTest, ShowsValuesMarksAndResult)
{
    const SiteCase &c = GetParam();
    SetSite(c.pitch, c.soil, c.direction, c.precipitation);
    Show();
    EXPECT_EQ(Text(u"SlopePitchLabel"), c.pitchLabel);
    EXPECT_EQ(Text(u"SoilTypeLabel"), c.soilLabel);
    EXPECT_EQ(Text(u"DirectionLabel"), c.directionLabel);
    EXPECT_EQ(Text(u"PrecipitationLabel"), c.precipitationLabel);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(MarkedColumn(k), c.marks[k - 1]) << "c" << k;
    // The factors are written with one decimal and the product with two, so the result must be
    // rounded only after multiplying.
    EXPECT_EQ(Text(u"FormulaCProcessLabel"), c.process);
    EXPECT_EQ(Text(u"CorrectionCLabel"), c.result);
    EXPECT_EQ(Text(u"SelectedBookNameLabel"), u"新・斜面崩壊防止工事の設計と実例"_s);
}

// Names each run after its case instead of its index, so that a failure report says which site
// went wrong.
INSTANTIATE_TEST_SUITE_P(Sites, SiteCaseTest, ::testing::ValuesIn(siteCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Show is not called here: the table and its captions must be complete as soon as the panel is
// constructed.
TEST_F(RefferenceCFormTest, TableHasItsFixedContent)
{
    SpreadGrid &t = Table();
    EXPECT_EQ(t.MaxCols(), 4);
    EXPECT_EQ(t.MaxRows(), 8);
    // Cells are addressed by column first and then row, both counted from 1.
    EXPECT_EQ(t.Text(1, 1), u"c1"_s);
    EXPECT_EQ(t.Text(2, 5), u"のり面方位"_s);
    EXPECT_EQ(t.Text(3, 5), u"南面で硬岩"_s);
    EXPECT_EQ(t.Text(3, 7), u"降水量1000mm未満"_s);
    EXPECT_EQ(t.Text(4, 7), u"1000mm以上"_s);
    EXPECT_EQ(t.Text(1, 8), u"c4"_s);
    EXPECT_EQ(t.Text(2, 8), u"乾燥地"_s);
    EXPECT_EQ(t.Text(3, 6), u"0.8"_s);
    EXPECT_EQ(t.Text(4, 6), u"1.0"_s);
    EXPECT_EQ(t.BackColor(2, 3), QColor(224, 224, 224));
    EXPECT_EQ(t.BackColor(3, 3), QColor(255, 255, 255));
    // Before the first DispRefference this label holds a plain 1.00 and not yet a product of four
    // factors.
    EXPECT_EQ(Text(u"FormulaCProcessLabel"), u"1.00"_s);
    EXPECT_EQ(Text(u"CorrectionCLabel"), u"1.00"_s);
}

// The colour a label draws its text with.
QColor DrawnColor(const QLabel &label)
{
    // Asks for the label's own foreground role, because a label may draw its text with another
    // role than the usual one.
    return label.palette().color(label.foregroundRole());
}

TEST_F(RefferenceCFormTest, ResultBoxCaptionsAreDarkBlueAndValuesBlack)
{
    // The panel is filled first, so the test also shows that writing new values leaves the label
    // colours as they should be.
    SetSite(u"0.5", SoilType::HardRock, Direction::South, u"800");
    Show();
    const QColor darkBlue(0, 0, 128);
    const QColor black(0, 0, 0);
    for (const char16_t *name :
         {u"CLabel", u"EqualLabel(0)", u"EqualLabel(1)", u"EqualLabel(2)", u"SiteCaptionLabel(0)",
          u"SiteCaptionLabel(1)", u"SiteCaptionLabel(2)", u"SiteCaptionLabel(3)"})
        EXPECT_EQ(DrawnColor(Child<QLabel>(panel, QString::fromUtf16(name))), darkBlue)
            << QString::fromUtf16(name).toStdString();
    for (const char16_t *name :
         {u"FormulaCLabel", u"FormulaCProcessLabel", u"CorrectionCLabel", u"SlopePitchLabel",
          u"SoilTypeLabel", u"DirectionLabel", u"PrecipitationLabel"})
        EXPECT_EQ(DrawnColor(Child<QLabel>(panel, QString::fromUtf16(name))), black)
            << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(Child<QLabel>(panel, u"SiteCaptionLabel(0)"_s).text(), u"のり面勾配："_s);
    EXPECT_EQ(Child<QLabel>(panel, u"SiteCaptionLabel(3)"_s).text(), u"降水量："_s);
    EXPECT_EQ(Child<QLabel>(panel, u"FormulaCLabel"_s).text(), u"c1 × c2 × c3 × c4"_s);
}

TEST_F(RefferenceCFormTest, ResultBoxCaptionsAreDrawnBlue)
{
    // What the screen shows: the darkest pixel of the "C" is a blue one.
    const QImage image = Child<QLabel>(panel, u"CLabel"_s).grab().toImage();
    // The search starts at white. If nothing were drawn, red would stay at 255 and the first
    // expectation below would fail.
    QColor darkest(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    // Limits are used instead of the exact colour because smoothed glyph edges mix the text colour
    // with the background.
    EXPECT_LT(darkest.red(), 64);
    EXPECT_GT(darkest.blue(), darkest.red() + 40);
}

// SetUp chose the Gray book, and switching the catalogue on must not replace its title in this
// panel.
TEST_F(RefferenceCFormTest, CaptionNamesTheBookEvenWithTheCatalogue)
{
    design->SetIsUsePelora(true);
    Show();
    EXPECT_EQ(Text(u"SelectedBookNameLabel"), u"新・斜面崩壊防止工事の設計と実例"_s);
}

// The soil acts on two factors. With the slope facing south, hard rock moves c2 to column 3 and
// also meets the condition of c3, while c1 and c4 stay in column 3 because 0.5 and 800 mm have not
// changed.
TEST_F(RefferenceCFormTest, ChangingOnlyTheSoilMovesOnlyItsMarks)
{
    SetSite(u"0.5", SoilType::SandySoil, Direction::South, u"800");
    Show();
    EXPECT_EQ(MarkedColumn(2), 4);
    design->SiteCondition()->SetSoilType(SoilType::HardRock);
    Show();
    EXPECT_EQ(MarkedColumn(1), 3);
    EXPECT_EQ(MarkedColumn(2), 3);
    EXPECT_EQ(MarkedColumn(3), 3);
    EXPECT_EQ(MarkedColumn(4), 3);
}

// The ratio 1:0 has no angle, so the call ends in a division error. The new book title is already
// written by then, while the labels and marks still belong to the first design; hard rock would
// otherwise have moved c2 to column 3.
TEST_F(RefferenceCFormTest, PitchZeroLeavesAllButTheCaption)
{
    SetSite(u"1.0", SoilType::CohesiveSoil, Direction::North, u"1500");
    Show();
    SetSite(u"0", SoilType::HardRock, Direction::South, u"800");
    design->SetBookType(BookType::Green);
    EXPECT_EQ(ErrorNumberOf([&] { Show(); }), automation::errors::DivisionByZero);
    EXPECT_EQ(Text(u"SelectedBookNameLabel"), u"のり面保護工施工管理技術テキスト"_s);
    EXPECT_EQ(Text(u"SlopePitchLabel"), u"1:1(=45.0°)"_s);
    EXPECT_EQ(Text(u"SoilTypeLabel"), u"粘性土"_s);
    EXPECT_EQ(Text(u"CorrectionCLabel"), u"1.00"_s);
    EXPECT_EQ(MarkedColumn(2), 4);
}

// Soil 7 has no name in the panel's table. The slope label is written before the soil is looked up
// and so shows 0.5, while the soil, direction and process labels keep the first design's texts.
TEST_F(RefferenceCFormTest, SoilOutsideTheTableKeepsTheLabelsAlreadyWritten)
{
    SetSite(u"1.0", SoilType::CohesiveSoil, Direction::North, u"1500");
    Show();
    SetSite(u"0.5", static_cast<SoilType>(7), Direction::South, u"800");
    EXPECT_EQ(ErrorNumberOf([&] { Show(); }), automation::errors::SubscriptOutOfRange);
    EXPECT_EQ(Text(u"SlopePitchLabel"), u"1:0.5(=63.4°)"_s);
    EXPECT_EQ(Text(u"SoilTypeLabel"), u"粘性土"_s);
    EXPECT_EQ(Text(u"DirectionLabel"), u"北向き"_s);
    EXPECT_EQ(Text(u"FormulaCProcessLabel"), u"1.0 × 1.0 × 1.0 × 1.0"_s);
    // A pitch of 0.5 would mark column 3, so column 4 proves that the marks are set only after the
    // soil lookup.
    EXPECT_EQ(MarkedColumn(1), 4);
}

// Continues the order one step further: the soil label already says hard rock when the direction
// lookup fails, and the precipitation and the result are still the old ones. Reordering the writes
// in the panel would break this test.
TEST_F(RefferenceCFormTest, DirectionOutsideTheTableKeepsTheLabelsAlreadyWritten)
{
    SetSite(u"1.0", SoilType::CohesiveSoil, Direction::North, u"1500");
    Show();
    SetSite(u"1.0", SoilType::HardRock, static_cast<Direction>(5), u"800");
    EXPECT_EQ(ErrorNumberOf([&] { Show(); }), automation::errors::SubscriptOutOfRange);
    EXPECT_EQ(Text(u"SoilTypeLabel"), u"硬岩"_s);
    EXPECT_EQ(Text(u"DirectionLabel"), u"北向き"_s);
    EXPECT_EQ(Text(u"PrecipitationLabel"), u"1500 mm"_s);
    EXPECT_EQ(Text(u"CorrectionCLabel"), u"1.00"_s);
}

// C depends on the site alone, so an index beyond the list and even a null list must raise no
// error. ErrorNumberOf gives 0 when nothing was raised.
TEST_F(RefferenceCFormTest, IgnoresThePlantArguments)
{
    SetSite(u"1.0", SoilType::CohesiveSoil, Direction::North, u"1500");
    EXPECT_EQ(ErrorNumberOf([&] { panel.DispRefference(99, design, nullptr); }), 0);
    EXPECT_EQ(Text(u"CorrectionCLabel"), u"1.00"_s);
}

// Compares the actual width with the width the text asks for, using the harsh site because its
// texts are longer than those of a plain slope such as 1:1.
TEST_F(RefferenceCFormTest, ResultLabelsAreNotClipped)
{
    SetSite(u"0.5", SoilType::HardRock, Direction::South, u"800");
    Show();
    for (const char16_t *name : {u"CorrectionCLabel", u"FormulaCProcessLabel", u"SlopePitchLabel"}) {
        const QLabel &label = Child<QLabel>(panel, QString::fromUtf16(name));
        EXPECT_GE(label.width(), label.sizeHint().width()) << QString::fromUtf16(name).toStdString();
    }
}

// Like SiteCase, but for sites where pitch, precipitation or both are not given; soil and
// direction are the same in each case.
struct UnsetCase
{
    const char *name;
    const char16_t *pitch;
    const char16_t *precipitation;
    QString pitchLabel, precipitationLabel, process, result;
    // Whether c1 and c4 have their input and must therefore have a marked column.
    bool c1Given, c4Given;
};

// -999 is the value of a site figure nobody has given yet.
const UnsetCase unsetCases[] = {
    {"new_design", u"-999", u"-999", u"-"_s, u"-"_s, u"- × 1.0 × 1.0 × -"_s, u"-"_s, false, false},
    {"no_precipitation", u"0.5", u"-999", u"1:0.5(=63.4°)"_s, u"-"_s, u"0.9 × 1.0 × 1.0 × -"_s, u"-"_s, true,
     false},
    {"no_pitch", u"-999", u"800", u"-"_s, u"800 mm"_s, u"- × 1.0 × 1.0 × 0.7"_s, u"-"_s, false, true},
};

class UnsetSiteTest : public RefferenceCFormTest, public ::testing::WithParamInterface<UnsetCase>
{
};

// One missing input is enough to turn C into a dash, yet the factors that can be worked out still
// appear. Without precipitation, for example, the process reads 0.9 × 1.0 × 1.0 × - and the result
// is a dash.
TEST_P(UnsetSiteTest, UnsetValuesShowADashAndNoC)
{
    const UnsetCase &c = GetParam();
    SetSite(c.pitch, SoilType::CohesiveSoil, Direction::North, c.precipitation);
    Show();
    EXPECT_EQ(Text(u"SlopePitchLabel"), c.pitchLabel);
    EXPECT_EQ(Text(u"PrecipitationLabel"), c.precipitationLabel);
    EXPECT_EQ(Text(u"FormulaCProcessLabel"), c.process);
    EXPECT_EQ(Text(u"CorrectionCLabel"), c.result);
    // A factor without its input marks neither alternative.
    for (int row : {1, 2}) {
        EXPECT_EQ(Table().ForeColor(3, row), c.c1Given ? kBlue : kGrey);
        // Grey in both situations: a factor without input has no mark, and the given pitch of 0.5
        // falls on the reduced side, in column 3.
        EXPECT_EQ(Table().ForeColor(4, row), kGrey);
    }
    for (int row : {7, 8}) {
        EXPECT_EQ(Table().ForeColor(3, row), c.c4Given ? kBlue : kGrey);
        EXPECT_EQ(Table().ForeColor(4, row), kGrey);
    }
    // c2 needs only the soil, so it keeps its mark although other inputs are missing.
    EXPECT_EQ(MarkedColumn(2), 4);
}

INSTANTIATE_TEST_SUITE_P(Sites, UnsetSiteTest, ::testing::ValuesIn(unsetCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The dash belongs to the panel, not to the calculation. CalcSiteCorrection takes -999 as an
// ordinary number: as precipitation it lies below 1000 and gives 0.7, and the other factors stay
// at 1.0. Moving the check for ungiven values into the calculation would change its result and
// fail here.
TEST_F(RefferenceCFormTest, ANewDesignShowsDashesAndTheCalculationKeepsItsArithmetic)
{
    auto fresh = std::make_shared<terracore::GreenData>();
    panel.DispRefference(1, fresh, list);
    EXPECT_EQ(Text(u"SlopePitchLabel"), u"-"_s);
    EXPECT_EQ(Text(u"PrecipitationLabel"), u"-"_s);
    EXPECT_EQ(Text(u"CorrectionCLabel"), u"-"_s);
    // Callers of the calculation still get its figures for the unset values.
    EXPECT_EQ(mixview::CombinationCalcModule::CalcSiteCorrection(*fresh).C, Currency::Parse(u"0.7"));
}

} // namespace

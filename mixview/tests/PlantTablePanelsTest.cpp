// What every panel with a plant table shows the same way: heading rows that
// stay while the plants scroll, the selected plant scrolled into view, long
// names cut with the whole name as tool tip, and the catalogue caption.

#include <mixview/Mixview.h>

#include "MixviewSamples.h"
#include "PanelTestSupport.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mixview::testing;
using controls::SpreadGrid;

// The panels with a plant table (all but C).
struct PanelCase
{
    const char *name;
    QString panel;
    int headerRows;
    QString captionName; // the caption that names the source of the plant figures
};

const PanelCase panelCases[] = {
    {"A", u"RefferenceAForm"_s, 2, u"SelectedBookNameLabel(1)"_s},
    {"B", u"RefferenceBForm"_s, 1, u"BookNameLabel(0)"_s},
    {"D", u"RefferenceDForm"_s, 1, u"SelectedBookNameLabel"_s},
    {"E", u"RefferenceEForm"_s, 1, u"SelectedBookNameLabel"_s},
    {"F", u"RefferenceFForm"_s, 1, u"SelectedBookNameLabel"_s},
    {"G", u"RefferenceGForm"_s, 1, u"SelectedBookNameLabel"_s},
};

class PlantTablePanelTest : public ::testing::TestWithParam<PanelCase>
{
protected:
    void SetUp() override
    {
        InitOnce();
        panel.reset(mixview::CreateReferencePanel(GetParam().panel));
    }

    void Show(int count, std::int16_t index, const std::u16string &longName = {})
    {
        auto plants = mixview::sample::ManyPlants(count);
        if (!longName.empty())
            plants[static_cast<std::size_t>(index - 1)].name = longName;
        design = mixview::sample::MakeDesign(plants, terracore::BookType::Green);
        list = mixview::sample::MakePropertiesList(plants);
        panel->DispRefference(index, design, list);
    }

    SpreadGrid &Plants() { return Grid(*panel, u"ElementASpread"_s); }

    std::unique_ptr<mixview::ReferencePanel> panel;
    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> list;
};

// True when some pixel of the grid's picture has the colour.
bool Shows(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

TEST_P(PlantTablePanelTest, HeadingRowsStayAndTheSelectedPlantIsInView)
{
    const int h = GetParam().headerRows;
    Show(40, 35);
    SpreadGrid &t = Plants();
    EXPECT_EQ(t.MaxRows(), h + 40);
    EXPECT_EQ(t.FrozenRows(), h);
    EXPECT_TRUE(t.IsRowVisible(35 + h));
    EXPECT_FALSE(t.IsRowVisible(h + 1)); // the first plants scrolled away
    for (int row = 1; row <= h; ++row)
        EXPECT_TRUE(t.IsRowVisible(row)) << row;
    panel->show();
    const QImage image = t.grab().toImage();
    // The heading is still at the top, and the selected row is on screen.
    EXPECT_EQ(image.pixelColor(20, 3), QColor(224, 224, 224));
    EXPECT_TRUE(Shows(image, QColor(208, 224, 255)));

    // Going back to the first plant brings it under the headings again.
    panel->DispRefference(1, design, list);
    EXPECT_TRUE(t.IsRowVisible(h + 1));
    EXPECT_FALSE(t.IsRowVisible(35 + h));
}

TEST_P(PlantTablePanelTest, ALongNameEndsInAnEllipsisAndShowsWholeAsToolTip)
{
    // Wider than the name column of every panel.
    const std::u16string name = u"クリーピングレッドフェスク（ペンクロス）・チューイングフェスク混合";
    Show(6, 3, name);
    const int row = GetParam().headerRows + 3;
    EXPECT_EQ(Plants().Text(1, row).toStdU16String(), name);
    EXPECT_TRUE(Plants().ShownText(1, row).endsWith(u'…')) << Plants().ShownText(1, row).toStdString();
    EXPECT_EQ(Plants().CellToolTip(1, row).toStdU16String(), name);
    EXPECT_EQ(Plants().CellToolTip(1, row + 1), QString()); // a short name
}

TEST_P(PlantTablePanelTest, TheCatalogueIsNamedUnderThePlantTable)
{
    Show(3, 1);
    EXPECT_EQ(LabelText(*panel, GetParam().captionName), u"のり面保護工施工管理技術テキスト"_s);
    design->SetIsUsePelora(true);
    panel->DispRefference(1, design, list);
    EXPECT_EQ(LabelText(*panel, GetParam().captionName), u"ペローラ種苗カタログ"_s);
}

TEST_P(PlantTablePanelTest, AShorterListRemovesTheRowsOfTheEarlierOne)
{
    Show(12, 12);
    Show(4, 2);
    EXPECT_EQ(Plants().MaxRows(), GetParam().headerRows + 4);
    EXPECT_EQ(Plants().BackColor(1, GetParam().headerRows + 2), QColor(208, 224, 255));
    EXPECT_TRUE(Plants().IsRowVisible(GetParam().headerRows + 2));
}

INSTANTIATE_TEST_SUITE_P(Panels, PlantTablePanelTest, ::testing::ValuesIn(panelCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

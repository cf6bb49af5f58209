/*
 * Shows the expected plant numbers of a design in two tables: totals by composition on the left,
 * single plants with cold and warm figures on the right. The constructor places the widgets and
 * writes the fixed headings. Redraw first checks the design and the selected index, then renews
 * the captions, the plant rows and the composition table. The plant table keeps its centring and
 * highlight state from one redraw to the next.
 */
#include "RefferenceAForm.h"

#include "CompositionTable.h"
#include "PanelFrame.h"

#include <automation/Error.h>

#include <controls/SpreadGrid.h>
#include <controls/Units.h>

#include <terracore/GreenData.h>
#include <terracore/PlantProperties.h>
#include <terracore/PlantPropertiesList.h>
#include <terracore/UsedPlantInfo.h>
#include <terracore/UsedPlantInfoList.h>

#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {
constexpr int PlantHeaderRows = 2;
constexpr int PlantCols = 3;

// The three columns take 2385 + 1425 + 1425 = 5235 twips of the grid's 5565. Row 1 holds the
// quantity and row 2 the region, so both rows count as PlantHeaderRows.
void DesignPlantTable(controls::SpreadGrid &grid)
{
    grid.SetColWidth(1, 2385);
    grid.SetColWidth(2, 1425);
    grid.SetColWidth(3, 1425);
    grid.SetText(1, 1, u"植物名"_s);
    grid.SetText(2, 1, u"発生期待本数 (本/m^2)"_s);
    grid.SetText(3, 1, u"発生期待本数（本／m2）"_s);
    grid.SetText(1, 2, u"木本群落"_s);
    grid.SetText(2, 2, u"寒冷地"_s);
    grid.SetText(3, 2, u"温暖地"_s);
    // The two headings of the count columns are longer than their columns
    // are wide: they take two lines.
    grid.SetRowHeight(1, 450);
    grid.SetBlockWordWrap(1, 1, PlantCols, 1, true);
}
} // namespace

class RefferenceAForm::Private
{
public:
    QWidget *compositionFrame = nullptr;
    controls::SpreadGrid *compositionSpread = nullptr;
    QLabel *bookCaption0 = nullptr;
    controls::SpreadGrid *elementASpread = nullptr;
    QLabel *bookCaption1 = nullptr;
    // Starts counting at the two heading rows, so the first Apply begins with the first plant row.
    // It must live as long as the grid, since it remembers which rows are already centred.
    frame::CentredColumns centred{2, PlantCols, PlantHeaderRows};
    frame::SelectedRow selectedRow;
};

RefferenceAForm::RefferenceAForm(QWidget *parent) : ReferencePanel(parent), d(std::make_unique<Private>())
{
    d->compositionFrame = new QWidget(this);
    d->compositionFrame->setObjectName(u"CompositionFrame"_s);
    // The title, grid and caption of the composition table are children of this frame, so their
    // positions count from its corner and they move with it.
    controls::SetGeometryTwips(d->compositionFrame, 390, 2070, 4455, 2055);
    QLabel *compositionTitle =
        frame::MakeTitle(d->compositionFrame, u"発生期待本数の目安 （構成別の合計）"_s, 60, 150);
    compositionTitle->setObjectName(u"CompositionLabel"_s);
    d->compositionSpread =
        frame::MakeGrid(d->compositionFrame, u"CompositionSpread"_s, 3, 4, composition::TableLeft,
                        composition::TableTop, composition::TableWidth, composition::TableHeight);
    frame::NameByTitle(compositionTitle, d->compositionSpread);
    // Rows of 14 pixels: four of them fit the design height, three the cut one.
    d->compositionSpread->SetDefaultRowHeight(210);
    frame::FixedSheet(*d->compositionSpread);
    d->compositionSpread->SetColWidth(1, 1125);
    d->compositionSpread->SetColWidth(2, 1050);
    d->compositionSpread->SetColWidth(3, 2100);
    composition::ApplyDesign(*d->compositionSpread, 4);
    d->bookCaption0 =
        frame::MakeCaption(d->compositionFrame, u"SelectedBookNameLabel(0)"_s, composition::CaptionLeft,
                           composition::CaptionTop, composition::CaptionWidth, composition::CaptionHeight);

    QLabel *plantTitle = frame::MakeTitle(this, u"発生期待本数の目安 （植物単体）"_s, 5910, 990);
    plantTitle->setObjectName(u"ElementALabel"_s);
    d->elementASpread = frame::MakePlantGrid(this, PlantCols, PlantHeaderRows, 5910, 1230, 5565, 2715);
    frame::NameByTitle(plantTitle, d->elementASpread);
    DesignPlantTable(*d->elementASpread);
    d->bookCaption1 = frame::MakeCaption(this, u"SelectedBookNameLabel(1)"_s, 7230, 4020, 4260, 225);
    frame::MakeCaption(this, u"UserPlantLabel"_s, 9480, 4260, 1995, 180)->setText(frame::UserPlantCaption());
}

RefferenceAForm::~RefferenceAForm() = default;

void RefferenceAForm::Redraw()
{
    const auto &greenData = automation::Require(GreenData());
    // The plant's role is looked up, though not shown: an index outside the
    // design's plants ends the call before anything changes.
    static_cast<void>(
        automation::Require(automation::Require(greenData.UsedPlants()).Item(ItemIndex())).UsedType());

    d->bookCaption0->setText(frame::BookTitleOf(greenData));
    d->bookCaption1->setText(frame::PlantTableCaption(greenData));

    controls::SpreadGrid &plants = *d->elementASpread;
    frame::FillPlantTable(plants, automation::Require(PlantPropertiesList()), PlantHeaderRows,
                          [&plants](const terracore::PlantProperties &plant, int row) {
                              // Column 2 takes the cold figures and column 3 the warm ones,
                              // matching the second heading row. A pair of 5 and 10 becomes the
                              // text 5～10, while 5 without a High stays a number.
                              frame::SetRangeCell(plants, 2, row, plant.ColdGeLow(), plant.ColdGeHigh());
                              frame::SetRangeCell(plants, 3, row, plant.WarmGeLow(), plant.WarmGeHigh());
                          });
    d->centred.Apply(plants);
    // Fill also receives the caption label, whose text was set above. Setting the text after this
    // call would overwrite whatever Fill does to it.
    composition::Fill(*d->compositionSpread, *d->bookCaption0, greenData);
    // Comes after the fill, when the rows of the current plants exist: the highlight has to find
    // the selected plant's row and scroll to it.
    d->selectedRow.Paint(plants, PlantHeaderRows, ItemIndex(), PlantCols);
}

} // namespace mixview

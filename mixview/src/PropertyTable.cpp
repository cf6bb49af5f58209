/*
 * Builds one two-column plant table with its title and source captions on a panel, and refills it
 * for each design shown. The constructor fixes the layout and heading once; Fill then renews the
 * caption, the rows, the centring and the highlight, in that order.
 */
#include "PropertyTable.h"

#include <controls/SpreadGrid.h>

#include <terracore/GreenData.h>
#include <terracore/PlantProperties.h>
#include <terracore/PlantPropertiesList.h>

#include <QLabel>

using namespace Qt::StringLiterals;

namespace mixview::property {

namespace {
constexpr int HeaderRows = 1;
constexpr int PlantCols = 2;
} // namespace

PropertyTable::PropertyTable(QWidget *panel, const QString &heading)
{
    QLabel *title = frame::MakeTitle(panel, u"植物性状表"_s, 6390, 1110);
    title->setObjectName(u"PlantPropertyLabel"_s);
    m_grid = frame::MakePlantGrid(panel, PlantCols, HeaderRows, 6390, 1380, 5115, 2535);
    frame::NameByTitle(title, m_grid);
    m_grid->SetColWidth(1, 3285);
    m_grid->SetColWidth(2, 1500);
    m_grid->SetText(1, 1, u"植物名"_s);
    m_grid->SetText(2, 1, heading);
    m_bookCaption = frame::MakeCaption(panel, u"SelectedBookNameLabel"_s, 6165, 3960, 5340, 225);
    frame::MakeCaption(panel, u"UserPlantLabel"_s, 9510, 4170, 1995, 180)->setText(frame::UserPlantCaption());
}

void PropertyTable::Fill(std::int16_t itemIndex, const terracore::GreenData &greenData,
                         const terracore::PlantPropertiesList &list, WriteValue write)
{
    m_bookCaption->setText(frame::PlantTableCaption(greenData));
    controls::SpreadGrid &grid = *m_grid;
    // The names go into column 1 from row 2 on, below the single heading row; write adds column 2
    // of that same row.
    frame::FillPlantTable(
        grid, list, HeaderRows,
        [&grid, write](const terracore::PlantProperties &plant, int row) { write(grid, row, plant); });
    // Follows the fill because it centres only rows added since its last call.
    m_centred.Apply(grid);
    m_selectedRow.Paint(grid, HeaderRows, itemIndex, PlantCols);
}

} // namespace mixview::property

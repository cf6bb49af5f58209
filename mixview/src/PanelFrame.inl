#pragma once

#include <automation/Error.h>

#include <controls/SpreadGrid.h>

#include <terracore/PlantProperties.h>
#include <terracore/PlantPropertiesList.h>

namespace mixview::frame {

template <class Fill>
void FillPlantTable(controls::SpreadGrid &grid, const terracore::PlantPropertiesList &list, int headerRows,
                    Fill fill)
{
    // The loop and row numbers are 32-bit: a full list (32 767 plants) puts
    // its last plant on a row past the 16-bit range.
    const int count = list.Count();
    if (grid.MaxRows() < headerRows + count)
        grid.SetMaxRows(headerRows + count);
    for (int i = 1; i <= count; ++i) {
        const auto &plant = automation::Require(list.Item(static_cast<std::int16_t>(i)));
        const int row = headerRows + i;
        grid.SetText(1, row, QString::fromStdU16String(plant.PlantName()));
        fill(plant, row);
    }
    if (grid.MaxRows() != headerRows + count)
        grid.SetMaxRows(headerRows + count);
}

} // namespace mixview::frame

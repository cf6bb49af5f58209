#pragma once

// What the E, F and G panels share: one plant table of one property under
// the title "植物性状表", its source captions, the fill and the highlight.
// The panels differ only in the heading and in how a value is written.

#include "PanelFrame.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace controls {
class SpreadGrid;
}

namespace terracore {
class GreenData;
class PlantProperties;
class PlantPropertiesList;
} // namespace terracore

namespace mixview::property {

/// Writes the panel's value of `plant` into column 2 of `row`.
using WriteValue = void (*)(controls::SpreadGrid &grid, int row, const terracore::PlantProperties &plant);

class PropertyTable
{
public:
    /// Builds the title, the table with the column heading and the captions on `panel`.
    PropertyTable(QWidget *panel, const QString &heading);

    controls::SpreadGrid &Grid() { return *m_grid; }

    /// The common course of the panels: caption, table, highlight.
    void Fill(std::int16_t itemIndex, const terracore::GreenData &greenData,
              const terracore::PlantPropertiesList &list, WriteValue write);

private:
    controls::SpreadGrid *m_grid = nullptr;
    QLabel *m_bookCaption = nullptr;
    frame::CentredColumns m_centred{2, 2, 1};
    frame::SelectedRow m_selectedRow;
};

} // namespace mixview::property

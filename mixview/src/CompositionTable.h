#pragma once

// The composition table of the A panel: the recommended totals per
// composition group for the design's greening target and book.

#include <terracore/GreenDataConsts.h>

class QLabel;

namespace controls {
class SpreadGrid;
}

namespace terracore {
class GreenData;
}

namespace mixview::composition {

// Design geometry inside the composition frame, in twips.
inline constexpr int TableLeft = 60;
inline constexpr int TableTop = 420;
inline constexpr int TableWidth = 4305;
inline constexpr int TableHeight = 915;
inline constexpr int CaptionLeft = 90;
inline constexpr int CaptionTop = 1350;
inline constexpr int CaptionWidth = 4260;
inline constexpr int CaptionHeight = 225;

/// Height of the cut table in grass mode: three rows of 16 pixels less 2.
inline constexpr int GrassTablePixels = 3 * 16 - 2;

/// Grass mode for a natural succession or a grassland target, woody mode otherwise.
bool IsGrassMode(const terracore::GreenData &greenData);

/// Fills the design texts and colours of a table of `rows` rows.
void ApplyDesign(controls::SpreadGrid &table, int rows);

/// Gives the table the form of the design's mode, writes the ranges of its
/// book and the target cell; `caption` follows the table's bottom edge.
void Fill(controls::SpreadGrid &table, QLabel &caption, const terracore::GreenData &greenData);

} // namespace mixview::composition

#pragma once

// The two fixed tables of the D panel: the guideline ranges of the
// correction and the correction by works month, for herbaceous and woody
// plants.

#include <QColor>

namespace controls {
class SpreadGrid;
}

namespace mixview::correction {

inline const QColor HeaderColor{231, 231, 231};

/// Texts, colours and sizes of the range table (3 columns × 2 rows).
void ApplyRangeDesign(controls::SpreadGrid &table);

/// Texts, colours and sizes of the month table (3 columns × 6 rows).
void ApplyMonthDesign(controls::SpreadGrid &table);

} // namespace mixview::correction

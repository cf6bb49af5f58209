#pragma once

// The condition table of the C panel: factor ck on rows 2k - 1 and 2k, the
// harsh condition in column 3, the other case in column 4.

#include <mixview/CombinationCalcModule.h>

#include <QColor>

#include <array>

namespace controls {
class SpreadGrid;
}

namespace mixview::siteconditions {

inline const QColor ApplicableColor{0, 0, 192};
inline const QColor OtherColor{96, 96, 96};

/// Texts, colours and merged cells of the fixed table.
void ApplyDesign(controls::SpreadGrid &table);

/// Marks the applicable alternative of each sub-factor blue and the other
/// grey; both alternatives of a sub-factor whose input was not given grey.
void Mark(controls::SpreadGrid &table, const CombinationCalcModule::SiteCorrection &correction,
          const std::array<bool, 4> &given);

} // namespace mixview::siteconditions

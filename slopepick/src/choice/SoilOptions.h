#pragma once

#include <QString>

class QGroupBox;
class QWidget;

namespace slopepick {
class OptionGroup;
}

namespace slopepick::choice {

/// The soil and rock options; option i stands for SoilType i + 1.
inline constexpr int SoilOptionCount = 6;
/// "砂質土", "粘性土", "礫質土", "軟岩", "硬岩", "岩砕ズリ".
QString SoilOptionCaption(int index);
/// The name of the soil option arrays.
QString SoilOptionArrayName();

/// Where the options of a soil frame stand, in twips inside the frame.
struct SoilColumns
{
    int leftColumn = 0;  ///< soils 0 to 2
    int rightColumn = 0; ///< rocks 3 to 5
    int firstTop = 0;
    int rowStep = 0;
    int optionWidth = 0;
    int optionHeight = 0;
};

/// The frame "土質" with the six options in two columns, the soils on the
/// left and the rocks on the right; frame geometry in twips on `panel`.
QGroupBox *AddSoilFrameInColumns(QWidget *panel, OptionGroup &group, int left, int top, int width, int height,
                                 const SoilColumns &columns);

} // namespace slopepick::choice

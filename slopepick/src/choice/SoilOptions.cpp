/*
 * Builds the soil question's option buttons in two columns. An option's index picks both its
 * caption and its cell, so the caption table's order decides which words stand for which soil.
 */
#include "SoilOptions.h"

#include "OptionGroup.h"
#include "PanelLook.h"

#include <QGroupBox>

#include <array>

using namespace Qt::StringLiterals;

namespace slopepick::choice {

QString SoilOptionCaption(int index)
{
    static const std::array<QString, SoilOptionCount> captions = {u"砂質土"_s, u"粘性土"_s, u"礫質土"_s,
                                                                  u"軟岩"_s,   u"硬岩"_s,   u"岩砕ズリ"_s};
    // A negative index turns into a huge unsigned one, so at() throws for it as for 6 and above.
    return captions.at(static_cast<std::size_t>(index));
}

QString SoilOptionArrayName()
{
    return u"SoilTypeOptionButton"_s;
}

QGroupBox *AddSoilFrameInColumns(QWidget *panel, OptionGroup &group, int left, int top, int width, int height,
                                 const SoilColumns &columns)
{
    QGroupBox *frame = look::MakeFrame(panel, u"SoilTypeFrame"_s, u"土質"_s, left, top, width, height);
    for (int i = 0; i < SoilOptionCount; ++i) {
        const int column = i < 3 ? columns.leftColumn : columns.rightColumn;
        // Option 4 goes to the right column, row 4 % 3 = 1.
        group.Add(frame, SoilOptionCaption(i), column, columns.firstTop + (i % 3) * columns.rowStep,
                  columns.optionWidth, columns.optionHeight);
    }
    return frame;
}

} // namespace slopepick::choice

#pragma once

// Helpers of the choice panel tests: reading a control array of a panel as
// the user sees it.

#include "../WorkPanelTestSupport.h"

#include "PictureBox.h"

#include <QList>
#include <QRadioButton>

namespace slopepick::testing {

inline QRadioButton &Option(QWidget &panel, const QString &arrayName, int index)
{
    return Child<QRadioButton>(panel, arrayName + u'(' + QString::number(index) + u')');
}

inline slopepick::PictureBox &Box(QWidget &panel, const QString &arrayName, int index)
{
    return Child<slopepick::PictureBox>(panel, arrayName + u'(' + QString::number(index) + u')');
}

/// The indexes of the selected options of an array of `count` options.
inline QList<int> SelectedOptions(QWidget &panel, const QString &arrayName, int count)
{
    QList<int> selected;
    for (int i = 0; i < count; ++i) {
        if (Option(panel, arrayName, i).isChecked())
            selected.append(i);
    }
    return selected;
}

/// The indexes of the highlighted boxes of an array of `count` boxes.
inline QList<int> HighlightedBoxes(QWidget &panel, const QString &arrayName, int count)
{
    QList<int> highlighted;
    for (int i = 0; i < count; ++i) {
        if (Box(panel, arrayName, i).IsHighlighted())
            highlighted.append(i);
    }
    return highlighted;
}

/// The enabled state of each option of an array of `count` options.
inline QList<bool> EnabledOptions(QWidget &panel, const QString &arrayName, int count)
{
    QList<bool> enabled;
    for (int i = 0; i < count; ++i)
        enabled.append(Option(panel, arrayName, i).isEnabled());
    return enabled;
}

} // namespace slopepick::testing

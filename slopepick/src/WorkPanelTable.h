#pragma once

#include <slopepick/WorkPanel.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace slopepick {

/// Makes a new panel on `parent` (which may be null).
using WorkPanelFactory = std::function<WorkPanel *(QWidget *parent)>;

/// What the library holds of one work panel.
struct WorkPanelRow
{
    /// The question the panel answers, the number in its class name.
    std::int16_t number = 0;
    /// The title of that question: the library's string resource 1000 + number.
    QString title;
    WorkPanelFactory make;

    /// The class name: "Work" + number + "Form".
    QString Name() const;
};

/// Every work panel of the library, in the order of their numbers: the one
/// list that the registration, WorkPanelNames, CreateWorkPanel and the
/// question titles read.
const std::vector<WorkPanelRow> &WorkPanelTable();

} // namespace slopepick

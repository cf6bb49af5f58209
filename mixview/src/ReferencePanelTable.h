#pragma once

#include <mixview/ReferencePanel.h>

#include <QString>

#include <functional>
#include <vector>

namespace mixview {

/// Makes a new panel on `parent` (which may be null).
using ReferencePanelFactory = std::function<ReferencePanel *(QWidget *parent)>;

/// What the library holds of one reference panel.
struct ReferencePanelRow
{
    QString name;
    ReferencePanelFactory make;
};

/// Every reference panel of the library, A to G: the one list that the
/// registration, ReferencePanelNames and CreateReferencePanel read.
const std::vector<ReferencePanelRow> &ReferencePanelTable();

} // namespace mixview

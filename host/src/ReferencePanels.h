#pragma once

#include <QString>

namespace host {

/// The letter of a reference panel, its factor, by which this host labels
/// the panel's tab and names its pictures: "C" for "RefferenceCForm".
QString ReferencePanelLetter(const QString &panelName);

} // namespace host

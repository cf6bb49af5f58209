#pragma once

#include "SelectionFlow.h"

#include <QString>
#include <QStringList>

namespace host {

struct HostDesign;

/// Draws the work panel of every step of the flow, given the design, into
/// PNG files in `directory` (work-01-Work1Form.png and so on). Returns the
/// files written. Needs a QApplication.
QStringList RenderWorkPanels(const HostDesign &host, const QString &directory);

} // namespace host

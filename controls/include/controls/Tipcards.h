#pragma once

#include <controls/ControlsExport.h>

#include <QList>
#include <QSize>
#include <QString>

namespace controls {

/// The numbers of the one-point advice controls of this library. Each is
/// registered as "Tipcard.Tipcard" + number (for example "Tipcard.Tipcard12").
CONTROLS_EXPORT QList<int> TipcardNumbers();

/// The programmatic identifier of advice `number`.
CONTROLS_EXPORT QString TipcardProgId(int number);

/// The design size in twips of advice `number`; an empty size for a number
/// that has no advice.
CONTROLS_EXPORT QSize TipcardSizeTwips(int number);

} // namespace controls

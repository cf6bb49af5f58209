#pragma once

#include <controls/ControlRegistry.h>

#include <QString>
#include <QStringView>

class QWidget;

namespace slopepick {

/// Registers a panel class as "Slopepick." + its class name.
template <class Panel> void RegisterPanel(QStringView className)
{
    controls::RegisterControl(QString(u"Slopepick." + className),
                              [](QWidget *parent) -> QWidget * { return new Panel(parent); });
}

} // namespace slopepick

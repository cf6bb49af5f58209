// A library that makes one control creatable, loaded and unloaded by
// ControlRegistryTest to see what its unloading withdraws.

#include <controls/ControlRegistry.h>

#include <QLabel>

namespace {

const controls::ControlRegistration registration(
    u"Probe", {{QStringLiteral("Label"), [](QWidget *parent) -> QWidget * { return new QLabel(parent); }}});

} // namespace

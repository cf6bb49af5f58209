#pragma once

#include <controls/ControlsExport.h>

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class QWidget;

namespace controls {

/// Makes a new control on `parent` (which may be null).
using ControlFactory = std::function<QWidget *(QWidget *parent)>;

/// Registers an embeddable control under its programmatic identifier
/// ("Mixview.RefferenceAForm", "Tipcard.Tipcard12"). Identifiers compare
/// without regard to case; a second registration replaces the first.
CONTROLS_EXPORT void RegisterControl(QStringView progId, ControlFactory factory);

/// Removes a registration; unknown identifiers are ignored.
CONTROLS_EXPORT void UnregisterControl(QStringView progId);

/// Whether a control is registered under the identifier.
CONTROLS_EXPORT bool IsControlRegistered(QStringView progId);

/// The identifiers registered so far, sorted.
CONTROLS_EXPORT QStringList RegisteredControls();

/// Creates the control registered under `progId` as a child of `parent`.
/// An unknown identifier (or a factory that makes nothing) raises
/// automation::Error "cannot create object" (automation::errors::CannotCreateObject).
CONTROLS_EXPORT QWidget *CreateControl(QStringView progId, QWidget *parent);

/// Registers a control when the library that holds it is loaded:
///   static const controls::ControlRegistrar reg(u"Mixview.FormulaW", [](QWidget *p) { ... });
struct CONTROLS_EXPORT ControlRegistrar
{
    ControlRegistrar(QStringView progId, ControlFactory factory);
};

} // namespace controls

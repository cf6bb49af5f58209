#pragma once

#include <controls/ControlsExport.h>

#include <automation/Error.h>

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>

#include <functional>
#include <vector>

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

/// Creates the control registered under `progId` as a `T`; a control of
/// another class is destroyed and raises "cannot create object" as an
/// unknown identifier does.
template <class T> T *CreateControlAs(QStringView progId, QWidget *parent)
{
    QWidget *control = CreateControl(progId, parent);
    if (auto *typed = qobject_cast<T *>(control))
        return typed;
    delete control;
    automation::Raise(automation::errors::CannotCreateObject, progId.toString().toStdU16String());
}

/// One control a library makes creatable: its class name (the identifier
/// without the library's name) and its factory.
struct CreatableControl
{
    QString className;
    ControlFactory factory;
};

/// A library's controls, creatable as library + "." + class name while the
/// library is loaded. Held as a static object of the library, it registers
/// them when the library is loaded and withdraws them when it is unloaded
/// (or the program ends), so that no factory of an unloaded library stays
/// behind in the registry:
///   const controls::ControlRegistration registration(u"Mixview", {{u"FormulaW"_s, ...}});
class CONTROLS_EXPORT ControlRegistration
{
public:
    ControlRegistration(QStringView library, std::vector<CreatableControl> controls);
    ~ControlRegistration();
    ControlRegistration(const ControlRegistration &) = delete;
    ControlRegistration &operator=(const ControlRegistration &) = delete;

private:
    QStringList m_progIds;
};

} // namespace controls

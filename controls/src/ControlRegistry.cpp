#include <controls/ControlRegistry.h>

#include <automation/Error.h>

#include <QMap>
#include <QWidget>

namespace controls {

namespace {

struct Entry
{
    QString progId;
    ControlFactory factory;
};

// Keyed by the case-folded identifier; built on first use so that
// registrars of any library may run during its loading.
QMap<QString, Entry> &Registry()
{
    static QMap<QString, Entry> registry;
    return registry;
}

QString Key(QStringView progId)
{
    return progId.toString().toCaseFolded();
}

[[noreturn]] void RaiseCannotCreate(QStringView progId)
{
    automation::Raise(automation::errors::CannotCreateObject, progId.toString().toStdU16String());
}

} // namespace

void RegisterControl(QStringView progId, ControlFactory factory)
{
    Registry().insert(Key(progId), Entry{progId.toString(), std::move(factory)});
}

void UnregisterControl(QStringView progId)
{
    Registry().remove(Key(progId));
}

bool IsControlRegistered(QStringView progId)
{
    return Registry().contains(Key(progId));
}

QStringList RegisteredControls()
{
    QStringList ids;
    for (const Entry &entry : Registry())
        ids.append(entry.progId);
    ids.sort();
    return ids;
}

QWidget *CreateControl(QStringView progId, QWidget *parent)
{
    const auto it = Registry().constFind(Key(progId));
    if (it == Registry().constEnd() || !it->factory)
        RaiseCannotCreate(progId);
    // Copy the factory: it may register further controls while it runs.
    const ControlFactory factory = it->factory;
    QWidget *control = factory(parent);
    if (!control)
        RaiseCannotCreate(progId);
    return control;
}

ControlRegistrar::ControlRegistrar(QStringView progId, ControlFactory factory)
{
    RegisterControl(progId, std::move(factory));
}

} // namespace controls

/*
 * Keeps one map from case-folded identifiers to factories, which the free functions share.
 * ControlRegistration adds a library's entries through RegisterControl and takes them out through
 * UnregisterControl; CreateControl looks an entry up and runs its factory.
 */
#include <controls/ControlRegistry.h>

#include <automation/Error.h>

#include <QMap>
#include <QWidget>

namespace controls {

namespace {

struct Entry
{
    // Spelling as registered, for RegisteredControls to list; the key has lost its case.
    QString progId;
    ControlFactory factory;
};

// Keyed by the case-folded identifier; built on first use so that
// registrars of any library may run during its loading.
QMap<QString, Entry> &Registry()
{
    // Built at the latest inside a ControlRegistration's constructor, the map is complete before
    // that object is, so it is destroyed later and the destructor can still remove entries.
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
    // The map runs in folded order; this sort is case-sensitive, so "B.x" comes before "a.x".
    ids.sort();
    return ids;
}

QWidget *CreateControl(QStringView progId, QWidget *parent)
{
    const auto it = Registry().constFind(Key(progId));
    // An entry with an empty factory fails like an unknown identifier.
    if (it == Registry().constEnd() || !it->factory)
        RaiseCannotCreate(progId);
    // Copy the factory: it may register further controls while it runs.
    const ControlFactory factory = it->factory;
    QWidget *control = factory(parent);
    if (!control)
        RaiseCannotCreate(progId);
    return control;
}

ControlRegistration::ControlRegistration(QStringView library, std::vector<CreatableControl> controls)
{
    for (CreatableControl &control : controls) {
        const QString progId = library.toString() + u'.' + control.className;
        RegisterControl(progId, std::move(control.factory));
        m_progIds.append(progId);
    }
}

ControlRegistration::~ControlRegistration()
{
    for (const QString &progId : m_progIds)
        UnregisterControl(progId);
}

} // namespace controls

#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

namespace hourpane {

class ClassFactory;
class GreenWaitWindow;

/// Test hooks at /Hourpane/Testing, exported only by the test build of the
/// server (hourpane_testing) started with HOURPANE_TEST_HOOKS=1: a click on
/// an object's cancel button, a paint of its window, a read-only snapshot of
/// it, and the heap the server holds. They let a test drive the window
/// without an input device and watch it while its host is blocked.
class TestHooks : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    explicit TestHooks(const ClassFactory &factory, QObject *parent = nullptr);

    /// Whether the environment asks for the hooks.
    static bool Requested();

public Q_SLOTS:
    void PressCancelButton(const QDBusObjectPath &object);
    void Paint(const QDBusObjectPath &object);
    qulonglong HeapInUse();
    QVariantMap State(const QDBusObjectPath &object);

private:
    GreenWaitWindow *Find(const QDBusObjectPath &object);

    const ClassFactory &m_factory;
};

} // namespace hourpane

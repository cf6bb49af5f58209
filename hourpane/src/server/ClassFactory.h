#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>

namespace hourpane {

class GreenWaitWindow;
class ObjectDispatcher;

/// The class factory at /Hourpane/GreenWaitWindow. One server serves every
/// client of the session, so what happens to one client's objects never
/// touches another's: a client that releases its objects, leaves the bus,
/// or whose owner window has vanished loses its own objects only. The
/// server ends when no object is left. A server that nobody asks for an
/// object within unusedLimit ends too: the bus starts it for any call to
/// its name, and the caller may be gone.
///
/// The factory answers on the user-interface thread as a virtual object,
/// so that its introspection lists each caller's own objects only.
class ClassFactory : public QDBusVirtualObject
{
    Q_OBJECT

public:
    /// How many objects one client may hold at once. A host shows one wait
    /// window at a time and may nest a few; a client past this is broken
    /// or hostile, and refusing it bounds what one client can take of the
    /// server that every host of the session shares.
    static constexpr int ObjectLimit = 64;

    ClassFactory(const QDBusConnection &connection, std::chrono::milliseconds unusedLimit,
                 QObject *parent = nullptr);
    ~ClassFactory() override;

    /// The object at path, or null.
    GreenWaitWindow *Find(const QString &path) const;

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

public Q_SLOTS:
    /// Creates an object for the caller of the current call; refuses a
    /// caller that holds ObjectLimit objects with LimitsExceeded.
    QDBusObjectPath CreateInstance();

Q_SIGNALS:
    /// No object is left: the server ends.
    void Finished();

private:
    void Remove(const QString &path);
    void ReleaseClient(const QString &client);
    void FinishIfEmpty();
    void Forgotten();
    int CountOf(const QString &client) const;
    QStringList NodesOf(const QString &client) const;

    QDBusConnection m_connection;
    QDBusServiceWatcher m_clients;
    ObjectDispatcher *m_dispatcher = nullptr;
    std::map<QString, std::unique_ptr<GreenWaitWindow>> m_objects;
    QTimer m_unused;
    QTimer m_trim;
    quint64 m_next = 1;
};

} // namespace hourpane

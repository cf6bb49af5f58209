#pragma once

#include "ClientProcesses.h"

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
class WaitForm;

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
    /// How many objects the connections of one process may hold at once. A
    /// host shows one wait window at a time and may nest a few; a process
    /// past this is broken or hostile, and refusing it bounds what one
    /// process can take of the server that every host of the session shares
    /// to some 16 MB (a shown window costs about 250 kB). Counted by process,
    /// not by connection: a process may open as many connections as it likes.
    static constexpr int ProcessLimit = 64;
    /// How many objects the server holds at once for all its clients. A
    /// session runs a few hosts (the design program, a second copy of it, the
    /// updater); 256 leaves four of them their whole limit, and keeps a server
    /// that many processes fill together below some 64 MB and a thirtieth of
    /// a core while idle, so that they cannot run the session out of memory
    /// or take down every host's window with the server.
    static constexpr int OverallLimit = 256;

    ClassFactory(const QDBusConnection &connection, std::chrono::milliseconds unusedLimit,
                 QObject *parent = nullptr);
    ~ClassFactory() override;

    /// The object at path, or null.
    GreenWaitWindow *Find(const QString &path) const;
    /// Whether no object is left.
    bool IsEmpty() const;
    /// Makes the form of the next object ahead of its call, its native window
    /// included; the server makes the first one while the bus delivers the
    /// call that started it.
    void PrepareForm();

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

public Q_SLOTS:
    /// Creates an object for the caller of the current call; refuses with
    /// LimitsExceeded a caller whose process holds ProcessLimit objects, and
    /// every caller while the server holds OverallLimit.
    QDBusObjectPath CreateInstance();

Q_SIGNALS:
    /// No object is left: the server ends.
    void Finished();

private:
    void Remove(const QString &path);
    void ReleaseClient(const QString &client);
    void FinishIfEmpty();
    void Forgotten();
    /// The objects held by the process of client (by client alone when the
    /// bus cannot tell its process).
    int CountOf(const QString &client) const;
    QStringList NodesOf(const QString &client) const;

    QDBusConnection m_connection;
    QDBusServiceWatcher m_clients;
    ClientProcesses m_processes;
    ObjectDispatcher *m_dispatcher = nullptr;
    std::map<QString, std::unique_ptr<GreenWaitWindow>> m_objects;
    std::unique_ptr<WaitForm> m_preparedForm;
    QTimer m_unused;
    QTimer m_trim;
    quint64 m_next = 1;
};

} // namespace hourpane

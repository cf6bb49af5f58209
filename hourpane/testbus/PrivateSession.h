#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace hourpane::testbus {

/// A private session bus whose service directory starts the built hourpane
/// on first use, optionally with its own Xvfb display. Everything it starts
/// is stopped again by the destructor, servers left on the bus included.
class PrivateSession
{
public:
    struct Options
    {
        bool withX = true;        // Xvfb and the xcb platform; else offscreen
        bool testHooks = true;    // the test build of the server, with its hooks; else the installed one
        bool startsServer = true; // a service file for the server; else nothing can start one
        int unusedLimitMs = 0;    // how long the test server waits to be used; 0: its own limit
    };

    explicit PrivateSession(Options options);
    ~PrivateSession();

    PrivateSession(const PrivateSession &) = delete;
    PrivateSession &operator=(const PrivateSession &) = delete;

    bool IsValid() const { return !m_address.isEmpty(); }
    QString Error() const { return m_error; }
    QString Address() const { return m_address; }
    /// ":N" when started with X, else empty.
    QString Display() const { return m_display; }
    /// Output of the bus and of the servers it started.
    QString Log() const;
    /// Environment for a host program on this bus and display.
    QProcessEnvironment HostEnvironment() const;

    /// A new connection to the bus under the given name.
    QDBusConnection Connect(const QString &name) const;
    /// Pid of the current owner of Hourpane.GreenWaitWindow, 0 when none.
    quint32 ServerPid() const;
    /// Stops the bus daemon (its servers stay as they are).
    void StopBus();
    /// Whether a name has an owner on the bus.
    bool HasOwner(const QString &name) const;

private:
    bool StartX();
    bool StartBus();
    void StopServers();

    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_bus;
    QString m_display;
    QString m_address;
    QString m_error;
};

} // namespace hourpane::testbus

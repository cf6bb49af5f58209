#pragma once

#include <QDBusConnection>
#include <QString>

#include <map>
#include <optional>

namespace hourpane {

/// The process behind each client connection, as the bus daemon knows it
/// (org.freedesktop.DBus.GetConnectionUnixProcessID), asked once per
/// connection: a process may open as many connections as it likes, so what
/// one host may take of the shared server is counted by its process.
class ClientProcesses
{
public:
    explicit ClientProcesses(const QDBusConnection &connection);

    /// The process id of the unique name client; 0 when the bus cannot tell
    /// (a connection without Unix credentials), so that the caller counts the
    /// connection by itself; nullopt when the client has left the bus.
    std::optional<quint32> ProcessOf(const QString &client);
    /// Whether client and other run in one process (the same connection does).
    bool SameHolder(const QString &client, const QString &other) const;
    /// Drops what is known of client (it left the bus).
    void Forget(const QString &client);

private:
    QDBusConnection m_connection;
    std::map<QString, quint32> m_known;
};

} // namespace hourpane

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <map>
#include <optional>

class QDBusPendingCallWatcher;

namespace hourpane {

/// The process behind each client connection, as the bus daemon knows it
/// (org.freedesktop.DBus.GetConnectionUnixProcessID), asked once per
/// connection: a process may open as many connections as it likes, so what
/// one host may take of the shared server is counted by its process. The
/// question is asked without waiting for its answer, which the server needs
/// only once it holds many objects; until then no call waits for the bus.
class ClientProcesses : public QObject
{
    Q_OBJECT

public:
    explicit ClientProcesses(const QDBusConnection &connection, QObject *parent = nullptr);

    /// Asks the bus for the process of the unique name client, unless that is
    /// known or asked already.
    void Ask(const QString &client);
    /// The process id of client, waiting for the bus's answer if need be; 0
    /// when the bus cannot tell (a connection without Unix credentials), so
    /// that the connection counts by itself; nullopt when the client has left.
    std::optional<quint32> ProcessOf(const QString &client);
    /// Waits for every answer not in yet.
    void SettleAll();
    /// Whether client and other run in one process (the same connection does).
    /// Both must have been settled.
    bool SameHolder(const QString &client, const QString &other) const;
    /// Drops what is known or asked of client (it left the bus).
    void Forget(const QString &client);

Q_SIGNALS:
    /// The bus answered that client has left: it may have gone before the
    /// server began to watch it.
    void Gone(const QString &client);

private:
    void Settle(const QString &client);

    QDBusConnection m_connection;
    std::map<QString, quint32> m_known;
    std::map<QString, QDBusPendingCallWatcher *> m_asked;
};

} // namespace hourpane

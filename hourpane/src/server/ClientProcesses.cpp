#include "ClientProcesses.h"

#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

// The bus daemon answers at once; a daemon that does not is broken, and the
// server's other clients are not held longer than this for one lookup.
constexpr int LookupTimeoutMs = 2000;

} // namespace

ClientProcesses::ClientProcesses(const QDBusConnection &connection) : m_connection(connection)
{
}

std::optional<quint32> ClientProcesses::ProcessOf(const QString &client)
{
    if (const auto it = m_known.find(client); it != m_known.end())
        return it->second;
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                       u"org.freedesktop.DBus"_s, u"GetConnectionUnixProcessID"_s);
    call << client;
    // Blocking without an event loop of its own: no other call is dispatched
    // while this one is half done.
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, LookupTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner"_s)
        return std::nullopt;
    const quint32 pid = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toUInt() : 0;
    m_known.emplace(client, pid);
    return pid;
}

bool ClientProcesses::SameHolder(const QString &client, const QString &other) const
{
    if (client == other)
        return true;
    const auto a = m_known.find(client);
    const auto b = m_known.find(other);
    return a != m_known.end() && b != m_known.end() && a->second != 0 && a->second == b->second;
}

void ClientProcesses::Forget(const QString &client)
{
    m_known.erase(client);
}

} // namespace hourpane

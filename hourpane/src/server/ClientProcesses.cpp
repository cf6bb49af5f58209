#include "ClientProcesses.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

// The bus daemon answers at once; a daemon that does not is broken, and the
// server's other clients are not held longer than this for one answer.
constexpr int LookupTimeoutMs = 2000;

} // namespace

ClientProcesses::ClientProcesses(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
}

void ClientProcesses::Ask(const QString &client)
{
    if (m_known.contains(client) || m_asked.contains(client))
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                       u"org.freedesktop.DBus"_s, u"GetConnectionUnixProcessID"_s);
    call << client;
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call, LookupTimeoutMs), this);
    m_asked.emplace(client, watcher);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, client] { Settle(client); });
}

std::optional<quint32> ClientProcesses::ProcessOf(const QString &client)
{
    Ask(client);
    Settle(client);
    const auto it = m_known.find(client);
    return it == m_known.end() ? std::nullopt : std::optional<quint32>(it->second);
}

void ClientProcesses::SettleAll()
{
    while (!m_asked.empty())
        Settle(m_asked.begin()->first);
}

// Takes the answer about client, waiting for it (without an event loop of its
// own, so that no other call is dispatched meanwhile) if it is not in yet.
void ClientProcesses::Settle(const QString &client)
{
    const auto it = m_asked.find(client);
    if (it == m_asked.end())
        return;
    QDBusPendingCallWatcher *watcher = it->second;
    m_asked.erase(it);
    watcher->waitForFinished();
    const QDBusMessage reply = watcher->reply();
    watcher->deleteLater();
    if (reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner"_s) {
        Q_EMIT Gone(client);
        return;
    }
    m_known[client] = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toUInt() : 0;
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
    if (const auto it = m_asked.find(client); it != m_asked.end()) {
        it->second->deleteLater();
        m_asked.erase(it);
    }
}

} // namespace hourpane

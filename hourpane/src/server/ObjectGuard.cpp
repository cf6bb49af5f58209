/*
 * Filters the messages for one object path by sender, then answers a property read from a
 * mutex-protected copy or queues the message for the dispatcher's thread. Each queued message ends
 * with a fresh copy, the change signals, the reply and a decrement of the counter that keeps reads
 * off the copy in the meantime.
 */
#include "ObjectGuard.h"

#include "ObjectDispatcher.h"

#include <QDBusMessage>
#include <QDBusVariant>

#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace hourpane {

ObjectGuard::ObjectGuard(const QDBusConnection &connection, QString path, QString client,
                         ObjectDispatcher *dispatcher)
    : m_connection(connection), m_path(std::move(path)), m_client(std::move(client)),
      m_introspection(dispatcher->Introspection()), m_dispatcher(dispatcher)
{
}

void ObjectGuard::RefreshProperties()
{
    QVariantMap properties = m_dispatcher->Properties();
    QVariantMap before;
    {
        // The lock covers only the swap. The getters run before it and the signals go out after
        // it, so a read on the bus thread never waits for either.
        QMutexLocker lock(&m_mutex);
        before = std::exchange(m_properties, properties);
    }
    AnnounceChanges(before, properties);
}

// One signal per interface, to the creator only: nobody else may read the
// object, so nobody else is told of its changes.
void ObjectGuard::AnnounceChanges(const QVariantMap &before, const QVariantMap &after) const
{
    std::map<QString, QVariantMap> changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const auto old = before.find(it.key());
        if (old == before.end() || old.value() == it.value())
            continue;
        // Interface names contain dots themselves, so the last one is the separator: "a.b.Name"
        // gives "a.b" and "Name".
        const qsizetype dot = it.key().lastIndexOf(u'.');
        changed[it.key().left(dot)].insert(it.key().mid(dot + 1), it.value());
    }
    for (const auto &[interface, values] : changed) {
        QDBusMessage signal = QDBusMessage::createTargetedSignal(
            m_client, m_path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
        signal << interface << values << QStringList();
        m_connection.send(signal);
    }
}

QString ObjectGuard::introspect(const QString &) const
{
    return m_introspection;
}

bool ObjectGuard::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    if (message.service() != m_client) {
        if (message.isReplyRequired())
            connection.send(message.createErrorReply(
                QDBusError::AccessDenied,
                u"Only the connection that created %1 may use it"_s.arg(message.path())));
        // Counts as handled even when no reply is wanted; returning false would hand the message
        // back to Qt.
        return true;
    }
    if (!AnswerFromCopy(message, connection))
        Forward(message, connection);
    return true;
}

bool ObjectGuard::AnswerFromCopy(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.interface() != u"org.freedesktop.DBus.Properties"_s || message.member() != u"Get"_s ||
        message.signature() != u"ss"_s || m_inDispatch.load() != 0)
        return false;
    const QVariantList arguments = message.arguments();
    const QString key = arguments.at(0).toString() + u'.' + arguments.at(1).toString();
    QVariant value;
    {
        QMutexLocker lock(&m_mutex);
        value = m_properties.value(key);
    }
    // An unknown name, or an empty interface (key ".Name"), is not in the copy; the dispatcher
    // then finds the value or words the error.
    if (!value.isValid())
        return false;
    if (message.isReplyRequired())
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
    return true;
}

void ObjectGuard::Forward(const QDBusMessage &message, const QDBusConnection &connection)
{
    // Raised before queueing, so that a read arriving right after a Set sees it and queues behind
    // instead of returning the old value.
    ++m_inDispatch;
    QMetaObject::invokeMethod(
        m_dispatcher,
        [this, message, connection] {
            const QDBusMessage reply = m_dispatcher->Dispatch(message);
            RefreshProperties();
            if (message.isReplyRequired())
                connection.send(reply);
            --m_inDispatch;
        },
        Qt::QueuedConnection);
}

} // namespace hourpane

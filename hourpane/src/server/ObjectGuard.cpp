#include "ObjectGuard.h"

#include "ObjectDispatcher.h"

#include <QDBusMessage>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace hourpane {

ObjectGuard::ObjectGuard(QString client, ObjectDispatcher *dispatcher)
    : m_client(std::move(client)), m_introspection(dispatcher->Introspection()), m_dispatcher(dispatcher)
{
}

void ObjectGuard::RefreshProperties()
{
    QVariantMap properties = m_dispatcher->Properties();
    QMutexLocker lock(&m_mutex);
    m_properties = std::move(properties);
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
    if (!value.isValid())
        return false;
    if (message.isReplyRequired())
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
    return true;
}

void ObjectGuard::Forward(const QDBusMessage &message, const QDBusConnection &connection)
{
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

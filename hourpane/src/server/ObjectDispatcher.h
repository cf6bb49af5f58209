#pragma once

#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QDBusAbstractAdaptor;

namespace hourpane {

/// Answers the calls of one object on behalf of its generated adaptors:
/// methods, org.freedesktop.DBus.Properties and introspection, dispatched
/// over the adaptors' meta-objects. A call whose member exists with other
/// arguments is answered InvalidArgs, as D-Bus has it. Members learn their
/// caller, and may refuse a call, through CallContext. Lives on the
/// object's (user-interface) thread.
class ObjectDispatcher : public QObject
{
    Q_OBJECT

public:
    /// The names of the child nodes that a caller may see (unique name → names).
    using ChildNodes = std::function<QStringList(const QString &caller)>;

    ObjectDispatcher(QList<QDBusAbstractAdaptor *> adaptors, QObject *parent, ChildNodes children = {});

    /// The reply to message.
    QDBusMessage Dispatch(const QDBusMessage &message) const;
    /// Every property as "interface.name" → value.
    QVariantMap Properties() const;
    /// The interfaces' introspection XML, the standard ones included.
    QString Introspection() const;

private:
    QDBusMessage Introspect(const QDBusMessage &message) const;
    QDBusMessage DispatchProperties(const QDBusMessage &message) const;
    QDBusMessage GetProperty(const QDBusMessage &message) const;
    QDBusMessage SetProperty(const QDBusMessage &message) const;
    QDBusMessage GetAllProperties(const QDBusMessage &message) const;
    QDBusMessage CallMethod(const QDBusMessage &message) const;
    struct Interface
    {
        QString name;
        QDBusAbstractAdaptor *adaptor;
    };
    QDBusAbstractAdaptor *FindAdaptor(const QString &interface) const;

    QList<Interface> m_interfaces;
    ChildNodes m_children;
};

} // namespace hourpane

#pragma once

#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QVariantMap>

class QDBusAbstractAdaptor;

namespace hourpane {

/// Answers the calls of one object's creator on behalf of the object's
/// generated adaptors: methods, org.freedesktop.DBus.Properties and
/// introspection, dispatched over the adaptors' meta-objects. Lives on the
/// object's (user-interface) thread.
class ObjectDispatcher : public QObject
{
    Q_OBJECT

public:
    ObjectDispatcher(QList<QDBusAbstractAdaptor *> adaptors, QObject *parent);

    /// The reply to message.
    QDBusMessage Dispatch(const QDBusMessage &message) const;
    /// Every property as "interface.name" → value.
    QVariantMap Properties() const;
    /// The interfaces' introspection XML.
    QString Introspection() const;

private:
    QDBusMessage Introspect(const QDBusMessage &message) const;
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
};

} // namespace hourpane

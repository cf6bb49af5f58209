#pragma once

#include <QDBusVirtualObject>
#include <QList>

class QDBusAbstractAdaptor;

namespace hourpane {

/// Serves one object path on behalf of its generated adaptors, and only to
/// the connection that created the object: calls, property access and
/// introspection from any other connection are refused with
/// org.freedesktop.DBus.Error.AccessDenied. Qt's own dispatch cannot refuse a
/// property access, so methods and properties are dispatched here over the
/// adaptors' meta-objects.
class ObjectGuard : public QDBusVirtualObject
{
    Q_OBJECT

public:
    ObjectGuard(QString client, QList<QDBusAbstractAdaptor *> adaptors, QObject *parent);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QDBusMessage Dispatch(const QDBusMessage &message) const;
    QDBusMessage Introspect(const QDBusMessage &message) const;
    QDBusMessage GetProperty(const QDBusMessage &message) const;
    QDBusMessage SetProperty(const QDBusMessage &message) const;
    QDBusMessage GetAllProperties(const QDBusMessage &message) const;
    QDBusMessage CallMethod(const QDBusMessage &message) const;
    QDBusAbstractAdaptor *FindAdaptor(const QString &interface) const;

    QString m_client;
    QList<QDBusAbstractAdaptor *> m_adaptors;
};

} // namespace hourpane

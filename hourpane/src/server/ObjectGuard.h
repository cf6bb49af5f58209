#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QVariantMap>

#include <atomic>

namespace hourpane {

class ObjectDispatcher;

/// The bus side of one object path. It refuses every message that does not
/// come from the connection that created the object with
/// org.freedesktop.DBus.Error.AccessDenied (Qt's own dispatch cannot refuse
/// a property access), and hands the creator's messages to the object's
/// dispatcher on the user-interface thread.
///
/// It lives on the bus connection's thread, so that a property read (the
/// host's polling of IsCencelButtonClicked) is answered there from a copy of
/// the properties, without waking the user-interface thread. The copy is
/// refreshed on the user-interface thread after every dispatched message
/// and after every change of the object's own; a read that arrives while
/// an earlier message is still being dispatched waits its turn behind it.
/// Every refresh that finds a property changed, whatever changed it, sends
/// org.freedesktop.DBus.Properties.PropertiesChanged to the creator, before
/// the reply to the call that changed it.
class ObjectGuard : public QDBusVirtualObject
{
    Q_OBJECT

public:
    ObjectGuard(const QDBusConnection &connection, QString path, QString client,
                ObjectDispatcher *dispatcher);

    /// Copies the dispatcher's properties and announces the ones that
    /// changed since the last copy (user-interface thread). The first copy
    /// announces nothing.
    void RefreshProperties();

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    bool AnswerFromCopy(const QDBusMessage &message, const QDBusConnection &connection);
    void Forward(const QDBusMessage &message, const QDBusConnection &connection);
    void AnnounceChanges(const QVariantMap &before, const QVariantMap &after) const;

    QDBusConnection m_connection;
    const QString m_path;
    const QString m_client;
    const QString m_introspection;
    ObjectDispatcher *const m_dispatcher; // outlives the guard
    std::atomic<int> m_inDispatch{0};
    mutable QMutex m_mutex;
    QVariantMap m_properties; // "interface.name" → value; empty until the first refresh
};

} // namespace hourpane

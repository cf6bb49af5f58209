#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>

#include <map>
#include <utility>

namespace hourpane {

class GreenWaitWindow;

/// The events object /Hourpane/Events of one connection, shared by every
/// wait window created on it. A call is delivered only to the window that
/// the calling server (by unique name) and the object path name together.
class EventSink : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    /// Registers window for events from server about path. False when the
    /// events object cannot be exported on this connection.
    static bool Attach(const QDBusConnection &connection, const QString &server, const QString &path,
                       GreenWaitWindow *window);
    static void Detach(const QDBusConnection &connection, const QString &server, const QString &path);

public Q_SLOTS:
    void OnCancelButtonClicked(const QDBusObjectPath &object);

private:
    explicit EventSink(const QDBusConnection &connection);

    QDBusConnection m_connection;
    std::map<std::pair<QString, QString>, GreenWaitWindow *> m_windows;
    bool m_dispatching = false;
};

} // namespace hourpane

/*
 * Passes cancel calls arriving over D-Bus to the wait window they concern. Attach exports one sink
 * per connection name and enters the window in its map; Detach removes it and, with the last
 * window, withdraws the sink as well.
 */
#include "EventSink.h"

#include "GreenWaitWindowEventsAdaptor.h"

#include <hourpane/GreenWaitWindow.h>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

const QString EventsPath = u"/Hourpane/Events"_s;

// One sink per connection name; all on the host's thread.
std::map<QString, EventSink *> &Sinks()
{
    static std::map<QString, EventSink *> sinks;
    return sinks;
}

} // namespace

EventSink::EventSink(const QDBusConnection &connection) : m_connection(connection)
{
    new GreenWaitWindowEventsAdaptor(this);
}

bool EventSink::Attach(const QDBusConnection &connection, const QString &server, const QString &path,
                       GreenWaitWindow *window)
{
    EventSink *&sink = Sinks()[connection.name()];
    if (!sink) {
        auto created = std::unique_ptr<EventSink>(new EventSink(connection));
        if (!created->m_connection.registerObject(EventsPath, created.get())) {
            // Removes the null entry that operator[] has just made; Detach would otherwise find it
            // and dereference it.
            Sinks().erase(connection.name());
            return false;
        }
        sink = created.release();
    }
    sink->m_windows[{server, path}] = window;
    return true;
}

void EventSink::Detach(const QDBusConnection &connection, const QString &server, const QString &path)
{
    const auto it = Sinks().find(connection.name());
    if (it == Sinks().end())
        return;
    EventSink *sink = it->second;
    sink->m_windows.erase({server, path});
    if (!sink->m_windows.empty())
        return;
    sink->m_connection.unregisterObject(EventsPath);
    Sinks().erase(it);
    // A host may destroy its last window from inside the event handler.
    if (sink->m_dispatching)
        sink->deleteLater();
    else
        delete sink;
}

void EventSink::OnCancelButtonClicked(const QDBusObjectPath &object)
{
    // The sender's bus name is part of the key, so a known path from another server finds no
    // window.
    const auto it = m_windows.find({message().service(), object.path()});
    if (it == m_windows.end()) {
        sendErrorReply(QDBusError::AccessDenied, u"No wait window %1 of this server"_s.arg(object.path()));
        return;
    }
    // Tells a Detach made inside the handler to use deleteLater, since this object must outlive
    // the call to be reset below.
    m_dispatching = true;
    it->second->RaiseCancelEvent();
    m_dispatching = false;
}

} // namespace hourpane

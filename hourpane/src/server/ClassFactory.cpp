#include "ClassFactory.h"

#include "CallContext.h"
#include "ClassFactoryAdaptor.h"
#include "GreenWaitWindow.h"
#include "ObjectDispatcher.h"
#include "WaitForm.h"

#include <algorithm>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

const QString ObjectPrefix = u"/Hourpane/GreenWaitWindow/"_s;
// Releases come in bursts (a client that leaves takes all its objects);
// the heap is given back once the burst is over.
constexpr int TrimDelayMs = 200;

} // namespace

ClassFactory::ClassFactory(const QDBusConnection &connection, std::chrono::milliseconds unusedLimit,
                           QObject *parent)
    : QDBusVirtualObject(parent), m_connection(connection),
      m_clients(QString(), connection, QDBusServiceWatcher::WatchForUnregistration), m_processes(connection)
{
    m_dispatcher = new ObjectDispatcher({new ClassFactoryAdaptor(this)}, this,
                                        [this](const QString &caller) { return NodesOf(caller); });
    connect(&m_clients, &QDBusServiceWatcher::serviceUnregistered, this, &ClassFactory::ReleaseClient);
    // Told while a call may be under way: its objects go once it is done.
    connect(&m_processes, &ClientProcesses::Gone, this, &ClassFactory::ReleaseClient, Qt::QueuedConnection);
    m_unused.setSingleShot(true);
    connect(&m_unused, &QTimer::timeout, this, &ClassFactory::FinishIfEmpty);
    m_unused.start(unusedLimit);
    m_trim.setSingleShot(true);
    m_trim.setInterval(TrimDelayMs);
    // The allocator keeps freed memory for the process; a server that has
    // just released many objects hands it back to the system.
    connect(&m_trim, &QTimer::timeout, this, [] { malloc_trim(0); });
}

ClassFactory::~ClassFactory() = default;

GreenWaitWindow *ClassFactory::Find(const QString &path) const
{
    const auto it = m_objects.find(path);
    return it == m_objects.end() ? nullptr : it->second.get();
}

bool ClassFactory::IsEmpty() const
{
    return m_objects.empty();
}

void ClassFactory::PrepareForm()
{
    if (m_preparedForm)
        return;
    m_preparedForm = std::make_unique<WaitForm>();
}

QString ClassFactory::introspect(const QString &) const
{
    return m_dispatcher->Introspection();
}

bool ClassFactory::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QDBusMessage reply = m_dispatcher->Dispatch(message);
    if (message.isReplyRequired())
        connection.send(reply);
    return true;
}

QDBusObjectPath ClassFactory::CreateInstance()
{
    const QString client = CallContext::Caller();
    // Watched before it is asked for: a client that leaves in between is
    // seen by the one or the other.
    if (!m_clients.watchedServices().contains(client))
        m_clients.addWatchedService(client);
    m_processes.Ask(client);
    if (static_cast<int>(m_objects.size()) >= OverallLimit) {
        CallContext::Refuse(
            QDBusError::LimitsExceeded,
            u"The server holds at most %1 Hourpane.GreenWaitWindow objects for all its clients; "
            u"try again when one has been released"_s.arg(OverallLimit));
        return {};
    }
    // A process holds at most every object there is: only a server that holds
    // ProcessLimit of them must know whose they are before it answers.
    if (static_cast<int>(m_objects.size()) >= ProcessLimit) {
        if (!m_processes.ProcessOf(client)) {
            CallContext::Refuse(QDBusError::Failed, u"The caller has left the bus"_s);
            return {};
        }
        m_processes.SettleAll();
        if (CountOf(client) >= ProcessLimit) {
            CallContext::Refuse(
                QDBusError::LimitsExceeded,
                u"A process may hold at most %1 Hourpane.GreenWaitWindow objects at once, "
                u"whatever its connections; release one before creating another"_s.arg(ProcessLimit));
            return {};
        }
    }
    m_unused.stop();
    const QString path = ObjectPrefix + QString::number(m_next++);
    auto object = std::make_unique<GreenWaitWindow>(m_connection, path, client, std::move(m_preparedForm));
    connect(object.get(), &GreenWaitWindow::Released, this, &ClassFactory::Remove, Qt::QueuedConnection);
    // The owner check runs inside the object's own tick: its client's
    // objects go once the tick has returned.
    connect(object.get(), &GreenWaitWindow::OwnerLost, this, &ClassFactory::ReleaseClient,
            Qt::QueuedConnection);
    m_objects.emplace(path, std::move(object));
    return QDBusObjectPath(path);
}

void ClassFactory::Remove(const QString &path)
{
    m_objects.erase(path);
    Forgotten();
}

void ClassFactory::ReleaseClient(const QString &client)
{
    std::erase_if(m_objects, [&client](const auto &entry) { return entry.second->Client() == client; });
    m_clients.removeWatchedService(client);
    m_processes.Forget(client);
    Forgotten();
}

void ClassFactory::Forgotten()
{
    m_trim.start();
    FinishIfEmpty();
}

void ClassFactory::FinishIfEmpty()
{
    if (IsEmpty())
        Q_EMIT Finished();
}

int ClassFactory::CountOf(const QString &client) const
{
    return static_cast<int>(std::ranges::count_if(m_objects, [this, &client](const auto &entry) {
        return m_processes.SameHolder(entry.second->Client(), client);
    }));
}

QStringList ClassFactory::NodesOf(const QString &client) const
{
    QStringList nodes;
    for (const auto &[path, object] : m_objects)
        if (object->Client() == client)
            nodes << path.mid(ObjectPrefix.size());
    return nodes;
}

} // namespace hourpane

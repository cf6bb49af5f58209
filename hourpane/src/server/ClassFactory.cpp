#include "ClassFactory.h"

#include "GreenWaitWindow.h"

#include <QDBusConnectionInterface>

using namespace Qt::StringLiterals;

namespace hourpane {

ClassFactory::ClassFactory(const QDBusConnection &connection, std::chrono::milliseconds unusedLimit,
                           QObject *parent)
    : QObject(parent), m_connection(connection),
      m_clients(QString(), connection, QDBusServiceWatcher::WatchForUnregistration)
{
    connect(&m_clients, &QDBusServiceWatcher::serviceUnregistered, this, &ClassFactory::ClientLeft);
    m_unused.setSingleShot(true);
    connect(&m_unused, &QTimer::timeout, this, &ClassFactory::FinishIfEmpty);
    m_unused.start(unusedLimit);
}

ClassFactory::~ClassFactory() = default;

GreenWaitWindow *ClassFactory::Find(const QString &path) const
{
    const auto it = m_objects.find(path);
    return it == m_objects.end() ? nullptr : it->second.get();
}

QDBusObjectPath ClassFactory::CreateInstance()
{
    m_unused.stop();
    const QString client = calledFromDBus() ? message().service() : QString();
    const QString path = u"/Hourpane/GreenWaitWindow/%1"_s.arg(m_next++);
    auto object = std::make_unique<GreenWaitWindow>(m_connection, path, client);
    connect(object.get(), &GreenWaitWindow::Released, this, &ClassFactory::Remove, Qt::QueuedConnection);
    connect(object.get(), &GreenWaitWindow::OwnerLost, this, &ClassFactory::Finished);
    m_objects.emplace(path, std::move(object));
    if (!m_clients.watchedServices().contains(client)) {
        m_clients.addWatchedService(client);
        // The client may have left before the watch was in place.
        if (!m_connection.interface()->isServiceRegistered(client))
            QTimer::singleShot(0, this, [this, client] { ClientLeft(client); });
    }
    return QDBusObjectPath(path);
}

void ClassFactory::Remove(const QString &path)
{
    m_objects.erase(path);
    FinishIfEmpty();
}

void ClassFactory::ClientLeft(const QString &client)
{
    m_clients.removeWatchedService(client);
    std::erase_if(m_objects, [&client](const auto &entry) { return entry.second->Client() == client; });
    FinishIfEmpty();
}

void ClassFactory::FinishIfEmpty()
{
    if (m_objects.empty())
        Q_EMIT Finished();
}

} // namespace hourpane

#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>

#include <map>
#include <memory>

namespace hourpane {

class GreenWaitWindow;

/// The class factory at /Hourpane/GreenWaitWindow. It keeps the objects it
/// created and ends the server when the last one is gone: released, dropped
/// because its client left the bus, or when an owner window has vanished.
class ClassFactory : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    explicit ClassFactory(const QDBusConnection &connection, QObject *parent = nullptr);
    ~ClassFactory() override;

    /// The object at path, or null.
    GreenWaitWindow *Find(const QString &path) const;

public Q_SLOTS:
    QDBusObjectPath CreateInstance();

Q_SIGNALS:
    /// No object is left, or an owner window has vanished: the server ends.
    void Finished();

private:
    void Remove(const QString &path);
    void ClientLeft(const QString &client);
    void FinishIfEmpty();

    QDBusConnection m_connection;
    QDBusServiceWatcher m_clients;
    std::map<QString, std::unique_ptr<GreenWaitWindow>> m_objects;
    quint64 m_next = 1;
};

} // namespace hourpane

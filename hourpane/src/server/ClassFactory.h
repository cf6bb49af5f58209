#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>

namespace hourpane {

class GreenWaitWindow;

/// The class factory at /Hourpane/GreenWaitWindow. It keeps the objects it
/// created and ends the server when the last one is gone: released, dropped
/// because its client left the bus, or when an owner window has vanished.
/// A server that nobody asks for an object within unusedLimit ends too: the
/// bus starts it for any call to its name, and the caller may be gone.
class ClassFactory : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    ClassFactory(const QDBusConnection &connection, std::chrono::milliseconds unusedLimit,
                 QObject *parent = nullptr);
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
    QTimer m_unused;
    quint64 m_next = 1;
};

} // namespace hourpane

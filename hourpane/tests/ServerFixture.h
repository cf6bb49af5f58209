#pragma once

#include <PrivateSession.h>

#include <hourpane/GreenWaitWindow.h>
#include <testsupport/TextTesting.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QProcess>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hourpane::tests {

/// Runs each test against its own private bus and Xvfb; the test process is
/// the host. The server's test hooks (/Hourpane/Testing) press the cancel
/// button, paint a window and report the window's state and the heap.
class ServerFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    /// The session each test runs on; by default the test build of the server, with X.
    virtual testbus::PrivateSession::Options SessionOptions() const { return {}; }

    std::unique_ptr<GreenWaitWindow> Create();
    QVariantMap State(const QString &server, const QString &path);
    QVariantMap State(const GreenWaitWindow &window)
    {
        return State(window.ServerName(), window.ObjectPath());
    }
    /// Whether the server still has the object at path.
    bool HasObject(const QString &server, const QString &path);
    void Press(const QString &server, const QString &path);
    void Press(const GreenWaitWindow &window) { Press(window.ServerName(), window.ObjectPath()); }
    /// Has the server paint the window of path at once; false when it did not
    /// answer within the time a serving server takes many times over.
    bool Paint(const QString &server, const QString &path);
    bool Paint(const GreenWaitWindow &window) { return Paint(window.ServerName(), window.ObjectPath()); }
    /// Bytes the server's heap holds in use.
    quint64 HeapInUse(const QString &server);
    bool ServerRuns(const QString &server) const { return m_session->HasOwner(server); }

    /// Runs the event loop until condition holds; false after timeoutMs.
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 15000);
    /// Runs the event loop for about ms.
    static void Spin(int ms);

    /// The helper host program in mode (hold, block, handler, many) with argument.
    std::unique_ptr<QProcess> StartHost(const QString &mode, int ms = 0);
    /// A script of tests/clients/ on Debian's python3, with its arguments.
    std::unique_ptr<QProcess> StartScript(const QString &name, const QStringList &arguments = {});
    /// Runs a script to its end and returns its output lines; it must succeed.
    QStringList RunScript(const QString &name, const QStringList &arguments = {});
    /// Next line the helper printed, or empty after timeoutMs.
    static QString ReadLine(QProcess &host, int timeoutMs = 20000);

    std::unique_ptr<testbus::PrivateSession> m_session;
    QDBusConnection m_bus{QString()};
};

} // namespace hourpane::tests

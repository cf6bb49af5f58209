/*
 * Runs a private bus session around a test and drives the server on it. SetUp starts the session
 * and connects m_bus as "host"; TearDown closes that connection, ends the session and turns
 * unexpected log output into failures. In between, State, HasObject, Press, Paint and HeapInUse go
 * through CallHook to the server's testing object, while StartHost and StartScript run other
 * clients in the session's environment. WaitUntil and Spin keep this process's event loop turning
 * while a test waits.
 */
#include "ServerFixture.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QThread>

using namespace Qt::StringLiterals;

namespace hourpane::tests {

namespace {

// A call that a serving server answers in milliseconds; one that takes this
// long means it is stuck.
constexpr int StuckMs = 5000;

// Calls member of the server's test hooks, with the object of path as its
// argument unless path is empty; waits timeoutMs (-1: the bus's default).
QDBusMessage CallHook(const QDBusConnection &bus, const QString &server, const QString &member,
                      const QString &path = QString(), int timeoutMs = -1)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(server, u"/Hourpane/Testing"_s, u"Hourpane.Testing"_s, member);
    // The path travels as a D-Bus object path (type o); a bare QString would go out as a string
    // (type s). HeapInUse passes no path and so sends no argument.
    if (!path.isEmpty())
        call << QVariant::fromValue(QDBusObjectPath(path));
    return bus.call(call, QDBus::Block, timeoutMs);
}

} // namespace

void ServerFixture::SetUp()
{
    m_session = std::make_unique<testbus::PrivateSession>(SessionOptions());
    ASSERT_TRUE(m_session->IsValid()) << m_session->Error().toStdString();
    m_bus = m_session->Connect(u"host"_s);
    ASSERT_TRUE(m_bus.isConnected());
}

void ServerFixture::TearDown()
{
    QDBusConnection::disconnectFromBus(u"host"_s);
    if (!m_session)
        return;
    const QString log = m_session->Log();
    m_session.reset();
    // The servers of this bus must have run without warnings or sanitizer reports.
    for (const QString &line : log.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u"dbus-daemon"_s))
            continue;
        ADD_FAILURE() << "server output: " << line.toStdString();
    }
    // HasFailure also counts the failures added just above, so one stray line prints the whole
    // log, dbus-daemon lines included.
    if (HasFailure() || qEnvironmentVariableIsSet("HOURPANE_TEST_SHOW_LOG"))
        std::fprintf(stderr, "--- bus and server output ---\n%s\n", qUtf8Printable(log));
}

std::unique_ptr<GreenWaitWindow> ServerFixture::Create()
{
    return std::make_unique<GreenWaitWindow>(m_bus);
}

QVariantMap ServerFixture::State(const QString &server, const QString &path)
{
    const QDBusMessage reply = CallHook(m_bus, server, u"State"_s, path);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return reply.arguments().isEmpty() ? QVariantMap() : qdbus_cast<QVariantMap>(reply.arguments().at(0));
}

bool ServerFixture::HasObject(const QString &server, const QString &path)
{
    const QDBusMessage reply = CallHook(m_bus, server, u"State"_s, path);
    // UnknownObject is the ordinary no. Another error, such as the server having left the bus,
    // also returns false but fails the test, so a caller polling this keeps some other object
    // alive on the server.
    EXPECT_TRUE(reply.type() == QDBusMessage::ReplyMessage ||
                reply.errorName() == u"org.freedesktop.DBus.Error.UnknownObject"_s)
        << reply.errorMessage().toStdString();
    return reply.type() == QDBusMessage::ReplyMessage;
}

void ServerFixture::Press(const QString &server, const QString &path)
{
    const QDBusMessage reply = CallHook(m_bus, server, u"PressCancelButton"_s, path);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

bool ServerFixture::Paint(const QString &server, const QString &path)
{
    // A timeout comes back as an error reply, so a stuck server gives a recorded failure and false
    // after 5 s.
    const QDBusMessage reply = CallHook(m_bus, server, u"Paint"_s, path, StuckMs);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return reply.type() == QDBusMessage::ReplyMessage;
}

quint64 ServerFixture::HeapInUse(const QString &server)
{
    const QDBusMessage reply = CallHook(m_bus, server, u"HeapInUse"_s);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return reply.arguments().value(0).toULongLong();
}

bool ServerFixture::WaitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tried before the clock is read: one that already holds returns at once, and
    // a slow one can overrun timeoutMs.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

void ServerFixture::Spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

std::unique_ptr<QProcess> ServerFixture::StartHost(const QString &mode, int ms)
{
    auto host = std::make_unique<QProcess>();
    host->setProcessEnvironment(m_session->HostEnvironment());
    // Only stderr is forwarded; stdout stays in the QProcess for ReadLine.
    host->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // ms is passed on as a bare number whose meaning depends on the mode: MemoryTest hands over 64
    // with "many" as an object count.
    host->start(QString::fromUtf8(HOURPANE_TEST_HOST), {mode, QString::number(ms)});
    // Destroying the QProcess kills the host, which is how helpers.clear() in MemoryTest ends its
    // helpers.
    return host;
}

std::unique_ptr<QProcess> ServerFixture::StartScript(const QString &name, const QStringList &arguments)
{
    auto script = std::make_unique<QProcess>();
    script->setProcessEnvironment(m_session->HostEnvironment());
    script->start(QString::fromUtf8(HOURPANE_PYTHON),
                  QStringList{QString::fromUtf8(HOURPANE_CLIENTS_DIR) + u'/' + name} + arguments);
    return script;
}

QStringList ServerFixture::RunScript(const QString &name, const QStringList &arguments)
{
    const auto script = StartScript(name, arguments);
    // The scripts' own waits are at most 10 s.
    EXPECT_TRUE(script->waitForFinished(60000));
    EXPECT_EQ(script->exitCode(), 0) << script->readAllStandardError().toStdString();
    return QString::fromUtf8(script->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString ServerFixture::ReadLine(QProcess &host, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!host.canReadLine()) {
        if (timer.elapsed() > timeoutMs)
            return {};
        // waitForReadyRead is false both after 200 ms of silence and when the host has ended,
        // hence the state check; the last canReadLine catches a line that arrived with the exit.
        if (!host.waitForReadyRead(200) && host.state() == QProcess::NotRunning && !host.canReadLine())
            return {};
    }
    return QString::fromUtf8(host.readLine()).trimmed();
}

} // namespace hourpane::tests

/*
 * Runs a throwaway D-Bus session, and optionally an Xvfb display, for programs that need the wait
 * window server without touching the user's own session. The constructor starts the display first
 * and the bus second, because the bus daemon's environment, display number included, passes to the
 * servers it activates. Both children report readiness by printing one line, which becomes the
 * display name or the bus address. The address doubles as the session's state: while it is empty
 * the session is invalid and no server is looked for.
 */
#include "PrivateSession.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace hourpane::testbus {

namespace {

constexpr int StartTimeout = 20000;

// With unix:dir the daemon picks the socket name itself, so the real address is known only from
// what it prints.
const char *BusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%2</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

bool WriteFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

QString ReadLine(QProcess &process)
{
    // Output may arrive in pieces, so this waits until a whole line is there. The timeout applies
    // to each wait; a timeout or an early exit gives an empty string, which callers treat as a
    // failed start.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(StartTimeout))
            return {};
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Asks politely first, then kills after five seconds. A null pointer is accepted, so stopping
// twice or after a failed start does no harm.
void Stop(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
    process.reset();
}

} // namespace

PrivateSession::PrivateSession(Options options) : m_options(options)
{
    if (!m_dir.isValid()) {
        m_error = u"no temporary directory"_s;
        return;
    }
    if (m_options.withX && !StartX())
        return;
    StartBus();
}

PrivateSession::~PrivateSession()
{
    // Servers go first because their pid is asked from the bus, and the display goes last because
    // their windows are on it.
    StopServers();
    Stop(m_bus);
    Stop(m_xvfb);
}

bool PrivateSession::StartX()
{
    m_xvfb = std::make_unique<QProcess>();
    m_xvfb->setStandardErrorFile(m_dir.filePath(u"xvfb.log"_s));
    // Xvfb chooses a free display number and writes it to descriptor 1 once it is ready: a line
    // "99" becomes ":99".
    m_xvfb->start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s,
                              u"tcp"_s});
    const QString number = ReadLine(*m_xvfb);
    if (number.isEmpty()) {
        m_error = u"Xvfb did not start"_s;
        return false;
    }
    m_display = u":"_s + number;
    return true;
}

bool PrivateSession::StartBus()
{
    const QString services = m_dir.filePath(u"services"_s);
    const QString runtime = m_dir.filePath(u"runtime"_s);
    QDir().mkpath(services);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString config = m_dir.filePath(u"bus.conf"_s);
    const QString server =
        QString::fromUtf8(m_options.testHooks ? HOURPANE_TESTING_SERVER_PATH : HOURPANE_SERVER_PATH);
    // The two-argument arg() fills both places in one pass, so a percent sign in the first path is
    // not replaced again.
    if (!WriteFile(config, QString::fromUtf8(BusConfig).arg(m_dir.path(), services)) ||
        (m_options.startsServer &&
         !WriteFile(services + u"/Hourpane.GreenWaitWindow.service"_s,
                    u"[D-BUS Service]\nName=Hourpane.GreenWaitWindow\nExec=%1\n"_s.arg(server)))) {
        m_error = u"cannot write the bus configuration"_s;
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    env.insert(u"QT_QPA_PLATFORM"_s, m_options.withX ? u"xcb"_s : u"offscreen"_s);
    if (m_options.withX)
        env.insert(u"DISPLAY"_s, m_display);
    // Asked for in both cases: the installed server must not answer it.
    env.insert(u"HOURPANE_TEST_HOOKS"_s, u"1"_s);
    // At 0 nothing is added here, and the server falls back to its 30000 ms unless the variable is
    // inherited.
    if (m_options.unusedLimitMs > 0)
        env.insert(u"HOURPANE_UNUSED_LIMIT_MS"_s, QString::number(m_options.unusedLimitMs));
    // libxkbcommon-x11 strndup()s X11 atom names, which are counted and not
    // NUL-terminated; AddressSanitizer's strict_string_checks reads such an
    // argument up to a NUL and reports an overflow where strndup reads none.
    // The servers run with the check off; everything else stays as set.
    if (env.contains(u"ASAN_OPTIONS"_s))
        env.insert(u"ASAN_OPTIONS"_s, env.value(u"ASAN_OPTIONS"_s) + u":strict_string_checks=0"_s);
    m_bus = std::make_unique<QProcess>();
    m_bus->setProcessEnvironment(env);
    m_bus->setStandardErrorFile(m_dir.filePath(u"bus.log"_s));
    // Without forking, the daemon stays the direct child that Stop can end.
    m_bus->start(u"dbus-daemon"_s, {u"--config-file="_s + config, u"--nofork"_s, u"--print-address=1"_s});
    m_address = ReadLine(*m_bus);
    if (m_address.isEmpty())
        m_error = u"dbus-daemon did not start"_s;
    return !m_address.isEmpty();
}

QString PrivateSession::Log() const
{
    QFile file(m_dir.filePath(u"bus.log"_s));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QProcessEnvironment PrivateSession::HostEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_address);
    env.insert(u"XDG_RUNTIME_DIR"_s, m_dir.filePath(u"runtime"_s));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    if (!m_display.isEmpty())
        env.insert(u"DISPLAY"_s, m_display);
    return env;
}

QDBusConnection PrivateSession::Connect(const QString &name) const
{
    return QDBusConnection::connectToBus(m_address, name);
}

quint32 PrivateSession::ServerPid() const
{
    QDBusConnection bus = Connect(u"hourpane-testbus-admin"_s);
    const QDBusReply<uint> pid = bus.interface()->servicePid(u"Hourpane.GreenWaitWindow"_s);
    const quint32 result = pid.isValid() ? pid.value() : 0;
    // Dropping the named connection makes the next call open a fresh one; connectToBus would
    // otherwise return the existing connection of that name.
    QDBusConnection::disconnectFromBus(bus.name());
    return result;
}

void PrivateSession::StopBus()
{
    Stop(m_bus);
    // With the address gone the destructor skips StopServers; servers left running notice the lost
    // bus through their own watch and quit.
    m_address.clear();
}

bool PrivateSession::HasOwner(const QString &name) const
{
    QDBusConnection bus = Connect(u"hourpane-testbus-admin"_s);
    const bool owned = bus.interface()->isServiceRegistered(name).value();
    QDBusConnection::disconnectFromBus(bus.name());
    return owned;
}

// A server still on the bus was started by this session's bus: end it by
// its pid before the bus goes away.
void PrivateSession::StopServers()
{
    if (m_address.isEmpty())
        return;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const quint32 pid = ServerPid();
        if (pid == 0)
            return;
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        // Waits up to 50 x 100 ms for the pid to change. If a newly activated server has taken the
        // name, the next attempt ends that one.
        for (int i = 0; i < 50 && ServerPid() == pid; ++i)
            QThread::msleep(100);
    }
}

} // namespace hourpane::testbus

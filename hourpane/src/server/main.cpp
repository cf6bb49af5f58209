// The wait window server: owns Hourpane.GreenWaitWindow on the session bus
// and serves wait windows to the hosts that create them.

#include "ClassFactory.h"
#ifdef HOURPANE_TEST_HOOKS
#include "TestHooks.h"
#include "TestingAdaptor.h"
#endif
#include "WaitForm.h"

#include <controls/DesignFont.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QTimer>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString ServiceName = u"Hourpane.GreenWaitWindow"_s;
const QString FactoryPath = u"/Hourpane/GreenWaitWindow"_s;
#ifdef HOURPANE_TEST_HOOKS
const QString TestingPath = u"/Hourpane/Testing"_s;
#endif
constexpr int BusWatchInterval = 1000;
// RequestName's flag DBUS_NAME_FLAG_DO_NOT_QUEUE and its answer
// DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER.
constexpr uint DoNotQueue = 4;
constexpr uint PrimaryOwner = 1;
constexpr std::chrono::milliseconds UnusedLimit{30000};

std::chrono::milliseconds UnusedServerLimit()
{
#ifdef HOURPANE_TEST_HOOKS
    // The tests shorten the wait for a server nobody uses.
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("HOURPANE_UNUSED_LIMIT_MS", &ok);
    if (ok && ms > 0)
        return std::chrono::milliseconds{ms};
#endif
    return UnusedLimit;
}

int RenderPng(const QString &file, const QString &caption)
{
    hourpane::WaitForm form;
    if (!caption.isEmpty())
        form.SetLabelCaption(caption);
    if (!form.RenderImage().save(file, "PNG")) {
        std::fprintf(stderr, "hourpane: cannot write %s\n", qUtf8Printable(file));
        return 1;
    }
    return 0;
}

// Replies are queued for the bus connection's thread. A round trip to the bus
// after them makes sure they were written before the process ends (the last
// Release reply in particular).
void FlushBus(QDBusConnection &bus)
{
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    bus.call(ping, QDBus::Block, 2000);
}

// Gives up the bus name at once; false when the bus cannot be reached.
bool ReleaseName(QDBusConnection &bus)
{
    QDBusMessage release = QDBusMessage::createMethodCall(
        u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s, u"ReleaseName"_s);
    release << ServiceName;
    return bus.call(release, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
}

int Serve()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "hourpane: no session bus: %s\n", qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    hourpane::ClassFactory factory(bus, UnusedServerLimit());
    bus.registerVirtualObject(FactoryPath, &factory);
#ifdef HOURPANE_TEST_HOOKS
    // Only the test build of the server has hooks; the installed one cannot
    // be asked for them.
    std::unique_ptr<hourpane::TestHooks> hooks;
    if (hourpane::TestHooks::Requested()) {
        hooks = std::make_unique<hourpane::TestHooks>(factory);
        new TestingAdaptor(hooks.get());
        bus.registerObject(TestingPath, hooks.get());
    }
#endif
    // No object is left. A host may have asked for one just now, its call
    // already on its way to this server: the name goes first, and what the
    // bus had sent to it by then is still served; this server then ends with
    // the last of those objects, and later calls start a new server.
    bool ownsName = true;
    QObject::connect(
        &factory, &hourpane::ClassFactory::Finished, qApp,
        [&] {
            if (!factory.IsEmpty())
                return;
            if (ownsName) {
                ownsName = false;
                // Answered after everything the bus had sent to the name,
                // which is then waiting here to be dispatched.
                ReleaseName(bus);
                QCoreApplication::sendPostedEvents();
                if (!factory.IsEmpty())
                    return;
            }
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    // Without its bus every client has left: the server ends as it does when
    // the last client leaves.
    QTimer busWatch;
    QObject::connect(&busWatch, &QTimer::timeout, qApp, [&bus] {
        if (!bus.isConnected())
            QCoreApplication::exit(0);
    });
    busWatch.start(BusWatchInterval);
    // The name is asked for before the first window is ready: while the bus
    // answers and delivers the call that started this server, the window is
    // made. The call waits meanwhile: the connection hands nothing to this
    // thread before its event loop runs.
    QDBusMessage request = QDBusMessage::createMethodCall(
        u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s, u"RequestName"_s);
    request << ServiceName << DoNotQueue;
    QDBusPendingCall named = bus.asyncCall(request);
    factory.PrepareForm();
    named.waitForFinished();
    const QDBusMessage answer = named.reply();
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().value(0).toUInt() != PrimaryOwner) {
        std::fprintf(stderr, "hourpane: %s is already owned\n", qUtf8Printable(ServiceName));
        return 1;
    }
    const int rc = QCoreApplication::exec();
    if (bus.isConnected()) {
        if (ownsName)
            ReleaseName(bus);
        FlushBus(bus);
    }
    return rc;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"hourpane"_s);
    QApplication::setQuitOnLastWindowClosed(false);
    controls::ApplyFontSubstitutions();

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Wait window server Hourpane.GreenWaitWindow"_s);
    parser.addHelpOption();
    const QCommandLineOption renderOption(u"render-png"_s, u"Draw the wait window into <file> and exit."_s,
                                          u"file"_s);
    const QCommandLineOption captionOption(u"caption"_s, u"Working message for --render-png."_s, u"text"_s);
    parser.addOption(renderOption);
    parser.addOption(captionOption);
    parser.process(app);
    if (parser.isSet(renderOption))
        return RenderPng(parser.value(renderOption), parser.value(captionOption));
    return Serve();
}

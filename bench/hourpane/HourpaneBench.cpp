// Reading IsCencelButtonClicked (the host's polling path) against
// org.freedesktop.DBus.Peer.Ping to the same server on the same connection,
// on a private bus whose server runs on the offscreen platform.

#include <PrivateSession.h>

#include <hourpane/GreenWaitWindow.h>

#include <QCoreApplication>
#include <QDBusMessage>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void Ping(benchmark::State &state, QDBusConnection bus, QString server)
{
    const QDBusMessage ping =
        QDBusMessage::createMethodCall(server, u"/"_s, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    for (auto _ : state) {
        const QDBusMessage reply = bus.call(ping);
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("ping failed");
    }
}

void IsCencelButtonClicked(benchmark::State &state, hourpane::GreenWaitWindow *window)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(window->IsCencelButtonClicked());
}

void PropertiesGet(benchmark::State &state, QDBusConnection bus, QString server, QString path)
{
    QDBusMessage get =
        QDBusMessage::createMethodCall(server, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"Hourpane.GreenWaitWindow"_s << u"IsCencelButtonClicked"_s;
    for (auto _ : state) {
        const QDBusMessage reply = bus.call(get);
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("Get failed");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    hourpane::testbus::PrivateSession session({.withX = false, .testHooks = false});
    if (!session.IsValid()) {
        std::fprintf(stderr, "no private bus: %s\n", qUtf8Printable(session.Error()));
        return 1;
    }
    QDBusConnection bus = session.Connect(u"bench"_s);
    int rc = 0;
    {
        hourpane::GreenWaitWindow window(bus);
        window.StartAnime(0);
        const QString server = window.ServerName();
        benchmark::RegisterBenchmark("Peer.Ping", Ping, bus, server)->UseRealTime();
        benchmark::RegisterBenchmark("IsCencelButtonClicked", IsCencelButtonClicked, &window)->UseRealTime();
        benchmark::RegisterBenchmark("Properties.Get(raw)", PropertiesGet, bus, server, window.ObjectPath())
            ->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
        window.StopAnime();
    }
    benchmark::Shutdown();
    QDBusConnection::disconnectFromBus(u"bench"_s);
    return rc;
}

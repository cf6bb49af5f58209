// Reading IsCencelButtonClicked (the host's polling path) against
// org.freedesktop.DBus.Peer.Ping to the same server on the same connection,
// on a private bus whose server runs on the offscreen platform.

#include <PrivateSession.h>

#include <hourpane/GreenWaitWindow.h>

#include <QCoreApplication>
#include <QDBusMessage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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

// Both round trips in turn in each iteration, so that they share the load of
// the machine; reports the median of each and their ratio.
void SideBySide(benchmark::State &state, QDBusConnection bus, hourpane::GreenWaitWindow *window)
{
    const QDBusMessage ping = QDBusMessage::createMethodCall(window->ServerName(), u"/"_s,
                                                             u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    std::vector<double> pings;
    std::vector<double> reads;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bus.call(ping);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(window->IsCencelButtonClicked());
        const auto t2 = std::chrono::steady_clock::now();
        pings.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        reads.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    auto median = [](std::vector<double> &v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double ping_us = median(pings);
    const double read_us = median(reads);
    state.counters["ping_us"] = ping_us;
    state.counters["read_us"] = read_us;
    state.counters["ratio"] = read_us / ping_us;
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
        benchmark::RegisterBenchmark("SideBySide", SideBySide, bus, &window)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
        window.StopAnime();
    }
    benchmark::Shutdown();
    QDBusConnection::disconnectFromBus(u"bench"_s);
    return rc;
}

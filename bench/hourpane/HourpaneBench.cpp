// Reading IsCencelButtonClicked (the host's polling path) and a raw
// Properties.Get against org.freedesktop.DBus.Peer.Ping to the same server on
// the same connection, side by side; and the time from the bus starting the
// server to its window on the screen against a minimal Qt Widgets program
// that puts up one window, in alternating process pairs; on a private bus and
// Xvfb.

#include "MapWatch.h"

#include <PrivateSession.h>

#include <hourpane/GreenWaitWindow.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

const QString ServiceName = u"Hourpane.GreenWaitWindow"_s;

double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The window the round trips are measured on, created by the first of them:
// the start-up benchmark runs before, on a bus without a server.
class SharedWindow
{
public:
    explicit SharedWindow(QDBusConnection bus) : m_bus(std::move(bus)) {}
    hourpane::GreenWaitWindow &Get()
    {
        if (!m_window) {
            m_window = std::make_unique<hourpane::GreenWaitWindow>(m_bus);
            m_window->StartAnime(0);
        }
        return *m_window;
    }
    void Release() { m_window.reset(); }

private:
    QDBusConnection m_bus;
    std::unique_ptr<hourpane::GreenWaitWindow> m_window;
};

void Ping(benchmark::State &state, QDBusConnection bus, SharedWindow *window)
{
    const QDBusMessage ping = QDBusMessage::createMethodCall(window->Get().ServerName(), u"/"_s,
                                                             u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    for (auto _ : state) {
        const QDBusMessage reply = bus.call(ping);
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("ping failed");
    }
}

void IsCencelButtonClicked(benchmark::State &state, SharedWindow *shared)
{
    hourpane::GreenWaitWindow &window = shared->Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(window.IsCencelButtonClicked());
}

void PropertiesGet(benchmark::State &state, QDBusConnection bus, SharedWindow *shared)
{
    QDBusMessage get = QDBusMessage::createMethodCall(shared->Get().ServerName(), shared->Get().ObjectPath(),
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"Hourpane.GreenWaitWindow"_s << u"IsCencelButtonClicked"_s;
    for (auto _ : state) {
        const QDBusMessage reply = bus.call(get);
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("Get failed");
    }
}

// The figure of the round trips: a Peer.Ping, a raw Properties.Get and the
// client library's IsCencelButtonClicked in each iteration, their order
// turned round from one iteration to the next, so that the three share the
// load of the machine and none always runs first. Reports the median of
// each and the ratios of the two reads to the ping.
void SideBySide(benchmark::State &state, QDBusConnection bus, SharedWindow *shared)
{
    hourpane::GreenWaitWindow *window = &shared->Get();
    const QDBusMessage ping = QDBusMessage::createMethodCall(window->ServerName(), u"/"_s,
                                                             u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    QDBusMessage get = QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"Hourpane.GreenWaitWindow"_s << u"IsCencelButtonClicked"_s;
    const std::array<std::function<void()>, 3> calls{
        [&] { bus.call(ping); },
        [&] { bus.call(get); },
        [&] { benchmark::DoNotOptimize(window->IsCencelButtonClicked()); },
    };
    std::array<std::vector<double>, 3> times;
    std::size_t turn = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < calls.size(); ++k) {
            const std::size_t which = (turn + k) % calls.size();
            const auto t0 = std::chrono::steady_clock::now();
            calls[which]();
            times[which].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        ++turn;
    }
    const double ping_us = Median(times[0]);
    const double get_us = Median(times[1]);
    const double read_us = Median(times[2]);
    state.counters["ping_us"] = ping_us;
    state.counters["get_us"] = get_us;
    state.counters["read_us"] = read_us;
    state.counters["get_ratio"] = get_us / ping_us;
    state.counters["read_ratio"] = read_us / ping_us;
}

bool WaitUntilNoServer(const hourpane::testbus::PrivateSession &session)
{
    QElapsedTimer timer;
    timer.start();
    while (session.HasOwner(ServiceName)) {
        if (timer.elapsed() > 10000)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// From the first call to a bus with no server running to the wait window
// mapped on the screen: the bus starts the server, CreateInstance,
// LabelCaption, StartAnime.
double ServerToMapped(const hourpane::testbus::PrivateSession &session, QDBusConnection bus, MapWatch &watch)
{
    if (!WaitUntilNoServer(session))
        return -1;
    watch.Clear();
    const auto t0 = std::chrono::steady_clock::now();
    hourpane::GreenWaitWindow window(bus);
    window.SetLabelCaption(u"Word文章を作成中です・・・"_s);
    window.StartAnime(0);
    if (!watch.WaitForMap(10s))
        return -1;
    return Milliseconds(std::chrono::steady_clock::now() - t0);
}

// From starting the minimal program to its window mapped on the screen.
double MinimalToMapped(const QProcessEnvironment &env, MapWatch &watch)
{
    watch.Clear();
    QProcess program;
    program.setProcessEnvironment(env);
    const auto t0 = std::chrono::steady_clock::now();
    program.start(QString::fromUtf8(HOURPANE_MINIMAL_WINDOW));
    const bool mapped = watch.WaitForMap(10s);
    const double ms = Milliseconds(std::chrono::steady_clock::now() - t0);
    program.terminate();
    program.waitForFinished(5000);
    return mapped ? ms : -1;
}

// The two start-ups as process pairs, the order of each pair the other way
// round from the one before, so that they share the load of the machine and
// neither always starts on a machine the other has just warmed. Reports the
// minimum and median of each and the ratio of the medians (the figure) and
// of the minimums.
void StartToMapped(benchmark::State &state, const hourpane::testbus::PrivateSession *session,
                   QDBusConnection bus)
{
    MapWatch watch(session->Display());
    if (!watch.IsValid()) {
        state.SkipWithError("no X display");
        return;
    }
    QProcessEnvironment env = session->HostEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    std::vector<double> server;
    std::vector<double> minimal;
    for (auto _ : state) {
        const bool serverFirst = server.size() % 2 == 0;
        const double m1 = serverFirst ? 0 : MinimalToMapped(env, watch);
        const double s = ServerToMapped(*session, bus, watch);
        const double m = serverFirst ? MinimalToMapped(env, watch) : m1;
        if (s < 0 || m < 0) {
            state.SkipWithError("no window was mapped");
            return;
        }
        server.push_back(s);
        minimal.push_back(m);
        state.SetIterationTime((s + m) / 1000.0);
    }
    if (server.empty())
        return;
    const double serverMin = *std::ranges::min_element(server);
    const double minimalMin = *std::ranges::min_element(minimal);
    state.counters["server_min_ms"] = serverMin;
    state.counters["server_ms"] = Median(server);
    state.counters["minimal_min_ms"] = minimalMin;
    state.counters["minimal_ms"] = Median(minimal);
    state.counters["ratio"] = Median(server) / Median(minimal);
    state.counters["ratio_min"] = serverMin / minimalMin;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    hourpane::testbus::PrivateSession session({.withX = true, .testHooks = false});
    if (!session.IsValid()) {
        std::fprintf(stderr, "no private bus: %s\n", qUtf8Printable(session.Error()));
        return 1;
    }
    QDBusConnection bus = session.Connect(u"bench"_s);
    {
        SharedWindow window(bus);
        // Registered first, so that it runs while no server is running.
        benchmark::RegisterBenchmark("StartToMapped", StartToMapped, &session, bus)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SideBySide", SideBySide, bus, &window)->UseRealTime();
        // One after another, their ratio follows the machine's load from one
        // to the next: absolute times only, the ratio is SideBySide's.
        benchmark::RegisterBenchmark("Absolute/Peer.Ping", Ping, bus, &window)->UseRealTime();
        benchmark::RegisterBenchmark("Absolute/IsCencelButtonClicked", IsCencelButtonClicked, &window)
            ->UseRealTime();
        benchmark::RegisterBenchmark("Absolute/Properties.Get(raw)", PropertiesGet, bus, &window)
            ->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    QDBusConnection::disconnectFromBus(u"bench"_s);
    return 0;
}

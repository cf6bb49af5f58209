// Reading IsCencelButtonClicked (the host's polling path) against
// org.freedesktop.DBus.Peer.Ping to the same server on the same connection,
// and the time from the bus starting the server to its window on the screen
// against a minimal Qt Widgets program that puts up one window, on a private
// bus and Xvfb.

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
#include <chrono>
#include <cstdio>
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

// Both round trips in turn in each iteration, so that they share the load of
// the machine; reports the median of each and their ratio.
void SideBySide(benchmark::State &state, QDBusConnection bus, SharedWindow *shared)
{
    hourpane::GreenWaitWindow *window = &shared->Get();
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
    const double ping_us = Median(pings);
    const double read_us = Median(reads);
    state.counters["ping_us"] = ping_us;
    state.counters["read_us"] = read_us;
    state.counters["ratio"] = read_us / ping_us;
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

// Both start-ups in turn in each iteration, so that they share the load of
// the machine; reports the median of each and their ratio.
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
        const double s = ServerToMapped(*session, bus, watch);
        const double m = MinimalToMapped(env, watch);
        if (s < 0 || m < 0) {
            state.SkipWithError("no window was mapped");
            return;
        }
        server.push_back(s);
        minimal.push_back(m);
        state.SetIterationTime((s + m) / 1000.0);
    }
    state.counters["server_ms"] = Median(server);
    state.counters["minimal_ms"] = Median(minimal);
    state.counters["ratio"] = Median(server) / Median(minimal);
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
            ->Iterations(15)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Peer.Ping", Ping, bus, &window)->UseRealTime();
        benchmark::RegisterBenchmark("IsCencelButtonClicked", IsCencelButtonClicked, &window)->UseRealTime();
        benchmark::RegisterBenchmark("Properties.Get(raw)", PropertiesGet, bus, &window)->UseRealTime();
        benchmark::RegisterBenchmark("SideBySide", SideBySide, bus, &window)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    QDBusConnection::disconnectFromBus(u"bench"_s);
    return 0;
}

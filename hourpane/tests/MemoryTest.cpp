// What objects cost the shared server: as many objects as it holds, created
// and released; and many windows shown and released one after another.

#include "ServerFixture.h"

#include <QDBusMessage>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

// The server's overall limit: this process's 64 (a sentinel among them) and
// three helper hosts of 64 each.
constexpr int Helpers = 3;
constexpr int PerProcess = 64;
constexpr int Objects = (Helpers + 1) * PerProcess - 1; // besides the sentinel

// Resident memory of a process in kB, from /proc.
qint64 ResidentKb(quint32 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The bounds are generous on purpose: the allocator, Qt's caches and the bus
// make resident memory move by megabytes. 100 kB an object is a few times
// what one costs with its widgets, yet a fifth of what it cost when every
// object drew its own frame pictures (550 kB), so that fault fails here. After
// the release at most a sixth of that stays: the rest went back.
constexpr qint64 PerObjectKb = 100;
constexpr qint64 LeftAfterReleaseKb = 4 * 1024;

using MemoryTest = ServerFixture;

TEST_F(MemoryTest, ObjectsAreCheapAndGiveTheirMemoryBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine and counts its shadow: resident "
                    "memory tells nothing about the server's own";
#endif
    auto sentinel = Create(); // keeps the server while the others come and go
    sentinel->StartAnime(0);
    const quint32 pid = m_session->ServerPid();
    ASSERT_NE(pid, 0u);
    Spin(500);
    const qint64 before = ResidentKb(pid);

    std::vector<std::unique_ptr<QProcess>> helpers;
    for (int h = 0; h < Helpers; ++h) {
        helpers.push_back(StartHost(u"many"_s, PerProcess));
        ASSERT_TRUE(ReadLine(*helpers.back()).startsWith(u"ready "_s)) << h;
    }
    std::vector<std::unique_ptr<GreenWaitWindow>> own;
    for (int i = Helpers * PerProcess; i < Objects; ++i)
        own.push_back(Create());
    const qint64 withObjects = ResidentKb(pid);

    // The helpers leave the bus, which releases their objects.
    const QString last = own.back()->ObjectPath();
    helpers.clear();
    own.clear();
    ASSERT_TRUE(WaitUntil([&] { return !HasObject(sentinel->ServerName(), last); }));
    Spin(500);
    const qint64 after = ResidentKb(pid);
    std::printf("resident: %lld kB before, %lld kB with %d objects, %lld kB after their release\n",
                static_cast<long long>(before), static_cast<long long>(withObjects), Objects,
                static_cast<long long>(after));

    EXPECT_LT(withObjects - before, Objects * PerObjectKb);
    EXPECT_LT(after - before, LeftAfterReleaseKb);
    EXPECT_FALSE(sentinel->IsCencelButtonClicked());
}

struct CycleRow
{
    const char *name;
    bool outsideClient; // python-dbus, else the host library in this process
};

class ShowCycleTest : public MemoryTest, public ::testing::WithParamInterface<CycleRow>
{
protected:
    static constexpr int Cycles = 500;

    // Create, caption, show, paint, hide, release, as a host does for each
    // long task.
    void RunCycles(int count)
    {
        if (GetParam().outsideClient) {
            const QStringList said =
                RunScript(u"python_dbus_misuse.py"_s, {u"cycles"_s, QString::number(count)});
            m_lastPath = said.value(0).section(u' ', 2);
            EXPECT_EQ(said.value(0).section(u' ', 0, 1), u"cycles %1"_s.arg(count));
            return;
        }
        for (int i = 0; i < count; ++i) {
            GreenWaitWindow window(m_bus);
            window.SetLabelCaption(u"Word文章を作成中です・・・"_s);
            window.StartAnime(0);
            Paint(window);
            window.StopAnime();
            m_lastPath = window.ObjectPath();
        }
    }
    // The heap once the server has dropped the last object of the cycles.
    quint64 HeapAfterCycles(const GreenWaitWindow &sentinel)
    {
        EXPECT_TRUE(WaitUntil([&] { return !HasObject(sentinel.ServerName(), m_lastPath); }));
        return HeapInUse(sentinel.ServerName());
    }

    QString m_lastPath;
};

// Every shown window used to leave its button's pictures in the style's
// cache under a key of the window's own palette: the heap grew by some 11 kB
// with every window ever shown and painted. A cycle now leaves nothing of
// its own; Qt's caches move by some 150 bytes a cycle and give it back
// within half a minute, and 400 bytes a cycle leaves room for that.
TEST_P(ShowCycleTest, ShownWindowsLeaveNothingBehind)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer has its own allocator: malloc's statistics do not count it";
#endif
    auto sentinel = Create(); // keeps the server between the cycles
    RunCycles(50);            // fills what is made once per process
    const quint64 before = HeapAfterCycles(*sentinel);
    RunCycles(Cycles);
    const quint64 after = HeapAfterCycles(*sentinel);
    const qint64 grown = static_cast<qint64>(after) - static_cast<qint64>(before);
    std::printf("heap in use: %llu bytes before, %llu after %d cycles (%+lld)\n",
                static_cast<unsigned long long>(before), static_cast<unsigned long long>(after), Cycles,
                static_cast<long long>(grown));
    EXPECT_LT(grown, Cycles * 400);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShowCycleTest,
                         ::testing::Values(CycleRow{"HostLibrary", false}, CycleRow{"PythonDbus", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace hourpane::tests

// The server's lifetime: it ends with its last object, with the last client
// holding objects, and at the first tick after an owner window has gone.

#include "HostWindow.h"
#include "ServerFixture.h"

#include <automation/Error.h>
#include <testsupport/AutomationTesting.h>

#include <QDBusMessage>
#include <QFile>

#include <csignal>
#include <functional>
#include <sys/types.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

// Gone, or a zombie nobody has reaped yet (its parent, the bus, is gone).
bool ProcessEnded(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return true;
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) == "Z";
}

using LifetimeTest = ServerFixture;

TEST_F(LifetimeTest, ServerEndsWhenTheOwnerWindowIsDestroyed)
{
    HostWindow owner(m_session->Display());
    ASSERT_NE(owner.Id(), 0);
    auto window = Create();
    const QString server = window->ServerName();
    window->StartAnime(owner.Id());
    EXPECT_TRUE(State(*window).value(u"HasOwner"_s).toBool());
    Spin(1000); // ticks with a live owner keep the server
    ASSERT_TRUE(ServerRuns(server));
    owner.Destroy();
    // One 800 ms tick and a generous margin.
    EXPECT_TRUE(WaitUntil([&] { return !ServerRuns(server); }, 10000));
    // The host learns of it at its next call.
    const automation::Error error = testsupport::RaisedBy([&] { window->StartAnime(0); });
    EXPECT_EQ(static_cast<std::uint32_t>(error.Number()), 0x80010108u);
    EXPECT_FALSE(error.Description().empty());
}

// A server that has gone is reported by every member of the host's window, the
// property reads and writes as well as the methods; releasing the window is
// not an error.
TEST_F(LifetimeTest, EveryMemberReportsAServerThatHasGone)
{
    auto window = Create();
    const QString server = window->ServerName();
    const auto pid = static_cast<pid_t>(m_session->ServerPid());
    ASSERT_NE(pid, 0);
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(WaitUntil([&] { return !ServerRuns(server); }));
    const std::vector<std::pair<const char *, std::function<void()>>> members = {
        {"SetButtonVisible", [&] { window->SetButtonVisible(false); }},
        {"ButtonVisible", [&] { window->ButtonVisible(); }},
        {"IsCencelButtonClicked", [&] { window->IsCencelButtonClicked(); }},
        {"SetLabelCaption", [&] { window->SetLabelCaption(u"作業中"_s); }},
        {"LabelCaption", [&] { window->LabelCaption(); }},
        {"StartAnime", [&] { window->StartAnime(0); }},
        {"StopAnime", [&] { window->StopAnime(); }},
    };
    for (const auto &[name, call] : members) {
        SCOPED_TRACE(name);
        const automation::Error error = testsupport::RaisedBy(call);
        EXPECT_EQ(static_cast<std::uint32_t>(error.Number()), 0x80010108u);
        EXPECT_EQ(error.Source(), u"Hourpane.GreenWaitWindow");
        EXPECT_NE(error.Description().find(u"切断されました"), std::u16string::npos);
    }
    EXPECT_NO_THROW(window.reset());
}

// Two hosts hold objects: the server outlives the first one killed and ends
// when the last one leaves.
TEST_F(LifetimeTest, ServerEndsWhenTheLastHostIsKilled)
{
    auto own = Create();
    auto host = StartHost(u"hold"_s);
    const QStringList ready = ReadLine(*host).split(u' ');
    ASSERT_EQ(ready.value(0), u"ready"_s);
    const QString server = ready.value(1);
    ASSERT_EQ(server, own->ServerName());
    host->kill();
    host->waitForFinished();
    // The killed host's object goes; ours stays and works.
    ASSERT_TRUE(WaitUntil([&] {
        QDBusMessage call =
            QDBusMessage::createMethodCall(server, u"/Hourpane/Testing"_s, u"Hourpane.Testing"_s, u"State"_s);
        call << QVariant::fromValue(QDBusObjectPath(ready.value(2)));
        return m_bus.call(call).errorName() == u"org.freedesktop.DBus.Error.UnknownObject"_s;
    }));
    EXPECT_TRUE(ServerRuns(server));
    own->StartAnime(0);
    EXPECT_TRUE(State(*own).value(u"WindowVisible"_s).toBool());

    auto last = StartHost(u"hold"_s);
    ASSERT_TRUE(ReadLine(*last).startsWith(u"ready "_s));
    own.reset();
    Spin(300);
    ASSERT_TRUE(ServerRuns(server));
    last->kill();
    last->waitForFinished();
    EXPECT_TRUE(WaitUntil([&] { return !ServerRuns(server); }));
}

TEST_F(LifetimeTest, ServerEndsAfterTheLastRelease)
{
    auto first = Create();
    auto second = Create();
    const QString server = first->ServerName();
    EXPECT_EQ(second->ServerName(), server);
    EXPECT_NE(first->ObjectPath(), second->ObjectPath());
    first.reset();
    Spin(300);
    ASSERT_TRUE(ServerRuns(server));
    EXPECT_FALSE(second->IsCencelButtonClicked());
    second.reset();
    EXPECT_TRUE(WaitUntil([&] { return !ServerRuns(server); }));
}

TEST_F(LifetimeTest, ServerEndsWhenItsBusGoesAway)
{
    auto window = Create();
    window->StartAnime(0);
    const auto pid = static_cast<pid_t>(m_session->ServerPid());
    ASSERT_NE(pid, 0);
    m_session->StopBus();
    EXPECT_TRUE(WaitUntil([&] { return ProcessEnded(pid); }));
    if (!ProcessEnded(pid))
        ::kill(pid, SIGKILL); // do not leave it behind
}

TEST_F(LifetimeTest, TheBusStartsANewServerAfterTheLastOneEnded)
{
    QString previous;
    {
        auto window = Create();
        previous = window->ServerName();
    }
    ASSERT_TRUE(WaitUntil([&] { return !ServerRuns(previous); }));
    auto window = Create();
    EXPECT_NE(window->ServerName(), previous);
    EXPECT_EQ(window->LabelCaption(), u"Word文章を作成中です・・・"_s);
}

// A host that asks for a window just as the server of the last one ends gets
// a window that works, from that server or from the next one.
TEST_F(LifetimeTest, AWindowAskedForWhileTheServerEndsWorks)
{
    for (int i = 0; i < 40; ++i) {
        try {
            GreenWaitWindow window(m_bus);
            window.StartAnime(0);
            EXPECT_EQ(window.LabelCaption(), u"Word文章を作成中です・・・"_s) << i;
        } catch (const automation::Error &error) {
            ADD_FAILURE() << i << ": " << QString::fromStdU16String(error.Description()).toStdString();
        }
    }
}

// A host whose thread is blocked (not in a handler) keeps its window animated.
TEST_F(LifetimeTest, AnimationGoesOnWhileTheHostThreadIsBlocked)
{
    auto host = StartHost(u"block"_s, 10000);
    const QStringList ready = ReadLine(*host).split(u' ');
    ASSERT_EQ(ready.value(0), u"ready"_s);
    const qint64 ticks = State(ready.value(1), ready.value(2)).value(u"TickCount"_s).toLongLong();
    ASSERT_TRUE(WaitUntil([&] {
        return State(ready.value(1), ready.value(2)).value(u"TickCount"_s).toLongLong() >= ticks + 2;
    }));
    EXPECT_FALSE(host->canReadLine()) << "the host was not blocked all along";
    host->kill();
    host->waitForFinished();
}

// A server the bus started for a caller that never asked for an object (a
// ping, a host gone before its first call) does not stay behind; once it has
// an object, the limit no longer applies.
class UnusedServerTest : public ServerFixture
{
protected:
    static constexpr int Limit = 600;
    testbus::PrivateSession::Options SessionOptions() const override
    {
        return {.withX = false, .unusedLimitMs = Limit};
    }
};

TEST_F(UnusedServerTest, ServerNobodyUsesEnds)
{
    const QString name = u"Hourpane.GreenWaitWindow"_s;
    const QDBusMessage ping =
        QDBusMessage::createMethodCall(name, u"/"_s, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    ASSERT_EQ(m_bus.call(ping).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(ServerRuns(name));
    EXPECT_TRUE(WaitUntil([&] { return !ServerRuns(name); }, 10000));
}

TEST_F(UnusedServerTest, ServerWithAnObjectStays)
{
    auto window = Create();
    Spin(3 * Limit);
    EXPECT_TRUE(ServerRuns(window->ServerName()));
    EXPECT_FALSE(window->IsCencelButtonClicked());
}

} // namespace
} // namespace hourpane::tests

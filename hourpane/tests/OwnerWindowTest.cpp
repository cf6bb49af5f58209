// The owner window: attached at the first show, and a host whose owner is
// gone or never existed loses its own windows only.

#include "HostWindow.h"
#include "ServerFixture.h"

#include <automation/Error.h>
#include <testsupport/AutomationTesting.h>

#include <climits>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

using OwnerWindowTest = ServerFixture;

std::uint64_t WindowId(const QVariantMap &state)
{
    return state.value(u"WindowId"_s).toULongLong();
}

TEST_F(OwnerWindowTest, TheFirstStartAnimeNamesTheHostsWindowAsOwner)
{
    HostWindow owner(m_session->Display());
    HostWindow second(m_session->Display());
    auto window = Create();
    window->StartAnime(owner.Id());
    const std::uint64_t id = WindowId(State(*window));
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(owner.IsMapped(id));
    EXPECT_EQ(owner.TransientFor(id), static_cast<std::uint32_t>(owner.Id()));
    window->StopAnime();
    window->StartAnime(owner.Id());
    EXPECT_EQ(owner.TransientFor(id), static_cast<std::uint32_t>(owner.Id()));
    // Another owner while the window is shown takes over at once.
    window->StartAnime(second.Id());
    EXPECT_EQ(owner.TransientFor(id), static_cast<std::uint32_t>(second.Id()));
}

// Every shown window carries the wait window's icon, the last animation
// frame (100 × 100), the first one as well as those made after it.
TEST_F(OwnerWindowTest, ShownWindowsCarryTheIcon)
{
    HostWindow reader(m_session->Display());
    auto first = Create();
    first->StartAnime(0);
    const std::uint64_t id = WindowId(State(*first));
    EXPECT_TRUE(WaitUntil([&] { return reader.IconSize(id) == u"100x100"_s; }))
        << reader.IconSize(id).toStdString();
    auto second = Create();
    second->StartAnime(0);
    EXPECT_EQ(reader.IconSize(WindowId(State(*second))), u"100x100"_s);
}

struct LostOwner
{
    const char *name;
    std::int32_t id; // 0: a real window of the host, destroyed after StartAnime
};

class LostOwnerTest : public ServerFixture, public ::testing::WithParamInterface<LostOwner>
{
};

// One host hands over an owner that does not exist or closes its owner
// window: its own windows go (both of them), the other host's stays and
// works, and the server goes on.
TEST_P(LostOwnerTest, OnlyThatHostsWindowsGo)
{
    QDBusConnection otherBus = m_session->Connect(u"other"_s);
    {
        GreenWaitWindow other(otherBus);
        other.StartAnime(0);
        HostWindow owner(m_session->Display());
        auto victim = Create();
        auto victimsSecond = Create();
        const QString server = victim->ServerName();
        victim->StartAnime(GetParam().id != 0 ? GetParam().id : owner.Id());
        if (GetParam().id == 0) {
            Spin(1000); // ticks with a live owner keep the window
            ASSERT_TRUE(HasObject(server, victim->ObjectPath()));
            owner.Destroy();
        }
        // One 800 ms tick and a generous margin.
        EXPECT_TRUE(WaitUntil([&] { return !HasObject(server, victim->ObjectPath()); }, 10000));
        EXPECT_FALSE(HasObject(server, victimsSecond->ObjectPath()));
        const automation::Error error = testsupport::RaisedBy([&] { victim->StopAnime(); });
        EXPECT_EQ(static_cast<std::uint32_t>(error.Number()), 0x80010108u);

        ASSERT_TRUE(ServerRuns(server));
        EXPECT_EQ(other.ServerName(), server);
        other.SetLabelCaption(u"集計中です・・・"_s);
        EXPECT_EQ(other.LabelCaption(), u"集計中です・・・"_s);
        const QVariantMap state = State(other);
        EXPECT_TRUE(state.value(u"WindowVisible"_s).toBool());
        const qint64 ticks = state.value(u"TickCount"_s).toLongLong();
        EXPECT_TRUE(WaitUntil([&] { return State(other).value(u"TickCount"_s).toLongLong() > ticks; }));
    }
    QDBusConnection::disconnectFromBus(u"other"_s);
}

INSTANTIATE_TEST_SUITE_P(Rows, LostOwnerTest,
                         ::testing::Values(LostOwner{"LargestId", 0x7fffffff}, LostOwner{"MinusOne", -1},
                                           LostOwner{"SmallestId", INT_MIN},
                                           LostOwner{"ClosedOwnerWindow", 0}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace hourpane::tests

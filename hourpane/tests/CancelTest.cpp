// The cancel button: the cancelling message, the window disabled while the
// host's handler runs, the event once per press, then the signal.

#include "ServerFixture.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

/// Counts the OnCancelButtonClicked signals of one object on a connection.
class SignalCounter : public QObject
{
    Q_OBJECT

public:
    // Subscribes to one server and one object path, so signals of other windows are not counted.
    // The string-based SLOT is looked up through the meta-object, which is why the class needs
    // Q_OBJECT and the moc include at the end.
    SignalCounter(QDBusConnection bus, const QString &server, const QString &path)
    {
        bus.connect(server, path, u"Hourpane.GreenWaitWindow"_s, u"OnCancelButtonClicked"_s, this,
                    SLOT(Count()));
    }
    int count = 0;

public Q_SLOTS:
    void Count() { ++count; }
};

using CancelTest = ServerFixture;

TEST_F(CancelTest, EventReachesTheHostOnceWhileTheWindowIsDisabled)
{
    auto window = Create();
    // Subscribed before the press, so that the signal cannot be sent before anyone listens.
    SignalCounter signal(m_bus, window->ServerName(), window->ObjectPath());
    int events = 0;
    int qtSignals = 0;
    QVariantMap during;
    bool clickedDuring = false;
    // The client object also offers the event as a Qt signal; it is counted apart from the handler
    // to show that one press raises each of them once.
    QObject::connect(window.get(), &GreenWaitWindow::OnCancelButtonClicked, [&] { ++qtSignals; });
    window->SetOnCancelButtonClicked([&] {
        ++events;
        // The server answers while it waits for this handler.
        during = State(*window);
        clickedDuring = window->IsCencelButtonClicked();
    });
    window->StartAnime(0);
    Press(*window);
    // The bus signal comes after the handler has returned, so once it is counted the values
    // captured inside the handler are complete.
    ASSERT_TRUE(WaitUntil([&] { return signal.count == 1; }));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(qtSignals, 1);
    EXPECT_FALSE(during.value(u"WindowEnabled"_s).toBool());
    // Mode 1 goes with the cancelling message: CancelVisible is true and DoingVisible false in the
    // same snapshot.
    EXPECT_EQ(during.value(u"MessageMode"_s).toInt(), 1);
    EXPECT_TRUE(during.value(u"CancelVisible"_s).toBool());
    EXPECT_FALSE(during.value(u"DoingVisible"_s).toBool());
    EXPECT_TRUE(clickedDuring);

    // When the handler is done the window is enabled again, but the button stays disabled and the
    // clicked flag stays set.
    const QVariantMap after = State(*window);
    EXPECT_TRUE(after.value(u"WindowEnabled"_s).toBool());
    EXPECT_FALSE(after.value(u"CancelButtonEnabled"_s).toBool());
    EXPECT_TRUE(window->IsCencelButtonClicked());

    // The button is disabled now: a second press raises nothing.
    Press(*window);
    // That nothing happens cannot be waited for as a condition, so a fixed time is given for a
    // wrong second event to arrive.
    Spin(500);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(signal.count, 1);
    EXPECT_TRUE(window->IsCencelButtonClicked());
}

TEST_F(CancelTest, StartAnimeEnablesTheButtonAndKeepsTheCancellingMessage)
{
    auto window = Create();
    int events = 0;
    window->SetOnCancelButtonClicked([&] { ++events; });
    window->StartAnime(0);
    Press(*window);
    // The count alone is not enough: it rises inside the handler, while the window is still
    // disabled. Waiting for WindowEnabled too means the first press is finished before StopAnime.
    ASSERT_TRUE(WaitUntil([&] { return events == 1 && State(*window).value(u"WindowEnabled"_s).toBool(); }));
    window->StopAnime();
    EXPECT_TRUE(window->IsCencelButtonClicked());
    // StopAnime left the clicked flag set; this second StartAnime clears it and makes the button
    // usable again, while MessageMode stays 1.
    window->StartAnime(0);
    EXPECT_FALSE(window->IsCencelButtonClicked());
    EXPECT_EQ(State(*window).value(u"MessageMode"_s).toInt(), 1);
    Press(*window);
    ASSERT_TRUE(WaitUntil([&] { return events == 2; }));
}

TEST_F(CancelTest, EachWindowGetsOnlyItsOwnEvent)
{
    auto first = Create();
    auto second = Create();
    int firstEvents = 0;
    int secondEvents = 0;
    first->SetOnCancelButtonClicked([&] { ++firstEvents; });
    second->SetOnCancelButtonClicked([&] { ++secondEvents; });
    first->StartAnime(0);
    second->StartAnime(0);
    Press(*second);
    ASSERT_TRUE(WaitUntil([&] { return secondEvents == 1; }));
    // Leaves time for an event delivered to the wrong window to show up in the first counter.
    Spin(300);
    EXPECT_EQ(firstEvents, 0);
    EXPECT_FALSE(first->IsCencelButtonClicked());
}

TEST_F(CancelTest, AClientWithoutEventsObjectStillGetsTheSignal)
{
    QDBusConnection plain = m_session->Connect(u"plain"_s);
    const QDBusMessage created = plain.call(
        QDBusMessage::createMethodCall(u"Hourpane.GreenWaitWindow"_s, u"/Hourpane/GreenWaitWindow"_s,
                                       u"Hourpane.ClassFactory"_s, u"CreateInstance"_s));
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
    // The object was requested by the well-known service name; the sender of the reply identifies
    // the server that made it, and the later calls go there.
    const QString server = created.service();
    const QString path = qdbus_cast<QDBusObjectPath>(created.arguments().at(0)).path();
    {
        // The inner scope ends the counter before its connection is closed by name.
        SignalCounter signal(plain, server, path);
        QDBusMessage start =
            QDBusMessage::createMethodCall(server, path, u"Hourpane.GreenWaitWindow"_s, u"StartAnime"_s);
        start << 0;
        ASSERT_EQ(plain.call(start).type(), QDBusMessage::ReplyMessage);
        Press(server, path);
        ASSERT_TRUE(WaitUntil([&] { return signal.count == 1; }));
        EXPECT_TRUE(State(server, path).value(u"WindowEnabled"_s).toBool());
    }
    QDBusConnection::disconnectFromBus(u"plain"_s);
}

// A host whose thread blocks inside its handler: the animation goes on, the
// window stays disabled, and the server gives up waiting after 5 seconds,
// while the handler is still running.
TEST_F(CancelTest, AnimationGoesOnWhileTheHostHandlerBlocks)
{
    // The handler sleeps 15 seconds, longer than the 12 seconds allowed below for the window to be
    // enabled. With the server giving up after 5, the window comes back while the handler still
    // has about 10 seconds to go.
    auto host = StartHost(u"handler"_s, 15000);
    // The host prints "ready", the server and the path separated by spaces, so the parts are at 0,
    // 1 and 2.
    const QStringList ready = ReadLine(*host).split(u' ');
    ASSERT_EQ(ready.value(0), u"ready"_s);
    const QString server = ready.value(1);
    const QString path = ready.value(2);
    Press(server, path);
    ASSERT_EQ(ReadLine(*host), u"event"_s);
    const QVariantMap blocked = State(server, path);
    EXPECT_FALSE(blocked.value(u"WindowEnabled"_s).toBool());
    const qint64 ticks = blocked.value(u"TickCount"_s).toLongLong();
    // Two further ticks show a running timer: if 3 were counted at the snapshot, the wait ends at
    // 5.
    ASSERT_TRUE(
        WaitUntil([&] { return State(server, path).value(u"TickCount"_s).toLongLong() >= ticks + 2; }));
    ASSERT_TRUE(WaitUntil([&] { return State(server, path).value(u"WindowEnabled"_s).toBool(); }, 12000));
    // The host prints "handled" once its handler returns, so a line to read here would mean that
    // the wait ended for the wrong reason.
    EXPECT_FALSE(host->canReadLine()) << "the handler returned before the server stopped waiting";
    EXPECT_FALSE(State(server, path).value(u"CancelButtonEnabled"_s).toBool());
    // Ends the host without sitting out the rest of its sleep, then waits so that the process is
    // gone before its QProcess is destroyed.
    host->kill();
    host->waitForFinished();
}

} // namespace
} // namespace hourpane::tests

#include "CancelTest.moc"

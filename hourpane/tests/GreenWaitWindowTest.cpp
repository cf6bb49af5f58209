// The wait window driven across the bus by a host, as a host drives it.

#include "ServerFixture.h"

#include <automation/Error.h>
#include <testsupport/AutomationTesting.h>

#include <QDBusMessage>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

using GreenWaitWindowTest = ServerFixture;

TEST_F(GreenWaitWindowTest, MembersStartWithTheirDefaults)
{
    auto window = Create();
    EXPECT_TRUE(window->ButtonVisible());
    EXPECT_FALSE(window->IsCencelButtonClicked());
    EXPECT_EQ(window->LabelCaption(), u"Word文章を作成中です・・・"_s);
    // Only the prefix is fixed; the rest of the path tells the objects apart.
    EXPECT_TRUE(window->ObjectPath().startsWith(u"/Hourpane/GreenWaitWindow/"_s));
}

// The interface as a host finds it on the bus: its members in their order,
// with their types and access.
TEST_F(GreenWaitWindowTest, InterfaceHasItsMembersInOrder)
{
    auto window = Create();
    const QDBusMessage introspect =
        QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                       u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s);
    QXmlStreamReader xml(m_bus.call(introspect).arguments().value(0).toString());
    QStringList members;
    // The introspection data also describes standard interfaces. This flag is on only between the
    // start and end tags of the window's own interface, so their members stay out of the list.
    bool inInterface = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"interface"_s) {
            inInterface = xml.attributes().value(u"name"_s) == u"Hourpane.GreenWaitWindow"_s;
        } else if (xml.isEndElement() && xml.name() == u"interface"_s) {
            inInterface = false;
        } else if (inInterface && xml.isStartElement()) {
            // Members are listed as they are met, and an arg element is added to the member before
            // it: "method StartAnime" followed by its argument becomes "method StartAnime i:in".
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == u"property"_s)
                members << u"property %1 %2 %3"_s.arg(a.value(u"name"_s), a.value(u"type"_s),
                                                      a.value(u"access"_s));
            else if (xml.name() == u"method"_s || xml.name() == u"signal"_s)
                members << xml.name().toString() + u' ' + a.value(u"name"_s).toString();
            else if (xml.name() == u"arg"_s && !members.isEmpty())
                members.back() += u" %1:%2"_s.arg(a.value(u"type"_s), a.value(u"direction"_s));
        }
    }
    // Malformed XML also ends the loop, with a partial list; checking this first reports the parse
    // error instead of a puzzling difference in members.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Lists compare element by element, so a changed order fails just as a missing member or a
    // changed type does.
    EXPECT_EQ(members, (QStringList{
                           u"property ButtonVisible b readwrite"_s,
                           u"property IsCencelButtonClicked b read"_s,
                           u"property LabelCaption s readwrite"_s,
                           u"method StartAnime i:in"_s,
                           u"method StopAnime"_s,
                           u"method Release"_s,
                           u"signal OnCancelButtonClicked"_s,
                       }));
}

TEST_F(GreenWaitWindowTest, LabelCaptionKeepsEveryText)
{
    auto window = Create();
    // Full-width text and the ideographic space must come back unchanged, and an empty caption
    // must stay empty instead of falling back to the default.
    for (const QString &caption :
         {u"帳票を作成中です・・・"_s, u"Ｗｏｒｄ　文書（全角）"_s, u"plain ASCII"_s, QString()}) {
        window->SetLabelCaption(caption);
        EXPECT_EQ(window->LabelCaption(), caption);
        // The property could echo a stored value, so the text held by the message label itself is
        // compared too.
        EXPECT_EQ(State(*window).value(u"DoingText"_s).toString(), caption);
    }
}

// Where the messages stand with and without the button. At 15 twips to a pixel (96 dpi), 555 twips
// are 37 pixels, and 757.5 twips are 50.5 pixels, expected as 51.
struct MessagePosition
{
    const char *name;
    bool buttonVisible;
    double topTwips;
    int topPixels;
};

class ButtonVisibleTest : public ServerFixture, public ::testing::WithParamInterface<MessagePosition>
{
};

TEST_P(ButtonVisibleTest, MovesBothMessages)
{
    const MessagePosition &row = GetParam();
    auto window = Create();
    // Set to the opposite first, so that the next call is a real change in both rows; otherwise
    // the row with the button would only repeat the default.
    window->SetButtonVisible(!row.buttonVisible);
    window->SetButtonVisible(row.buttonVisible);
    EXPECT_EQ(window->ButtonVisible(), row.buttonVisible);
    const QVariantMap state = State(*window);
    EXPECT_EQ(state.value(u"CancelButtonVisible"_s).toBool(), row.buttonVisible);
    EXPECT_DOUBLE_EQ(state.value(u"MessageTopTwips"_s).toDouble(), row.topTwips);
    // Both messages share one position, whichever of them is on show, so the two tops are compared
    // with the same number.
    EXPECT_EQ(state.value(u"DoingTop"_s).toInt(), row.topPixels);
    EXPECT_EQ(state.value(u"CancelTop"_s).toInt(), row.topPixels);
}

// The row's name becomes the last part of the test's name. googletest allows only letters, digits
// and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Rows, ButtonVisibleTest,
                         ::testing::Values(MessagePosition{"WithButton", true, 555.0, 37},
                                           MessagePosition{"WithoutButton", false, 757.5, 51}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GreenWaitWindowTest, StartAnimeShowsTheWindowOnTop)
{
    auto window = Create();
    window->SetLabelCaption(u"帳票を作成中です・・・"_s);
    // Loaded, but not shown: nothing to animate, no timer.
    EXPECT_FALSE(State(*window).value(u"WindowVisible"_s).toBool());
    EXPECT_FALSE(State(*window).value(u"TimerActive"_s).toBool());
    window->StartAnime(0);
    const QVariantMap state = State(*window);
    EXPECT_TRUE(state.value(u"WindowVisible"_s).toBool());
    EXPECT_TRUE(state.value(u"StaysOnTop"_s).toBool());
    EXPECT_TRUE(state.value(u"TimerActive"_s).toBool());
    EXPECT_TRUE(state.value(u"CancelButtonEnabled"_s).toBool());
    // Stopping hides the window as well as ending the timer; both are read back.
    window->StopAnime();
    EXPECT_FALSE(State(*window).value(u"WindowVisible"_s).toBool());
    EXPECT_FALSE(State(*window).value(u"TimerActive"_s).toBool());
}

TEST_F(GreenWaitWindowTest, CaptionSetBeforeStartAnimeIsKept)
{
    auto window = Create();
    // Both settings differ from the defaults, so a StartAnime that reset either of them would be
    // noticed.
    window->SetLabelCaption(u"計算書を作成中です・・・"_s);
    window->SetButtonVisible(false);
    window->StartAnime(0);
    EXPECT_EQ(window->LabelCaption(), u"計算書を作成中です・・・"_s);
    const QVariantMap state = State(*window);
    EXPECT_EQ(state.value(u"DoingText"_s).toString(), u"計算書を作成中です・・・"_s);
    EXPECT_TRUE(state.value(u"DoingVisible"_s).toBool());
    EXPECT_FALSE(state.value(u"CancelButtonVisible"_s).toBool());
}

// The frame on show always equals the number of ticks so far modulo six: the
// frame is never reset by StopAnime / StartAnime, and no tick happens while
// the animation is stopped.
TEST_F(GreenWaitWindowTest, StopThenStartContinuesFromTheFrameOnShow)
{
    auto window = Create();
    window->StartAnime(0);
    // Asks the server anew at each call, so WaitUntil sees the count grow.
    auto ticks = [&] { return State(*window).value(u"TickCount"_s).toLongLong(); };
    ASSERT_TRUE(WaitUntil([&] { return ticks() >= 2; }));
    window->StopAnime();
    const QVariantMap stopped = State(*window);
    const qint64 stoppedTicks = stopped.value(u"TickCount"_s).toLongLong();
    // For example, after 8 ticks the frame on show is 8 % 6 = 2.
    EXPECT_EQ(stopped.value(u"FrameIndex"_s).toLongLong(), stoppedTicks % 6);
    EXPECT_TRUE(stopped.value(u"SurfaceMatchesFrame"_s).toBool());
    // At 800 ms a tick, a timer still running would tick at least twice in these two seconds.
    Spin(2000);
    const QVariantMap still = State(*window);
    EXPECT_EQ(still.value(u"TickCount"_s).toLongLong(), stoppedTicks);
    EXPECT_EQ(still.value(u"FrameIndex"_s), stopped.value(u"FrameIndex"_s));

    window->StartAnime(0);
    // The count goes on from where it stopped, so the target is relative to it and not to zero.
    ASSERT_TRUE(WaitUntil([&] { return ticks() >= stoppedTicks + 2; }));
    // Frame and tick count are taken from one snapshot; with two separate calls a tick in between
    // could make them disagree.
    const QVariantMap running = State(*window);
    EXPECT_EQ(running.value(u"FrameIndex"_s).toLongLong(), running.value(u"TickCount"_s).toLongLong() % 6);
    EXPECT_TRUE(running.value(u"SurfaceMatchesFrame"_s).toBool());
}

// StartAnime turns on a timer that is already on, which leaves it as it runs. A host that calls
// StartAnime more often than every 800 ms still sees the animation go on.
TEST_F(GreenWaitWindowTest, RepeatedStartAnimeKeepsTheAnimationGoing)
{
    auto window = Create();
    window->StartAnime(0);
    const qint64 ticks = State(*window).value(u"TickCount"_s).toLongLong();
    // Twelve rounds of 250 ms make about 3 seconds, room for three ticks of 800 ms, of which two
    // are required. If each StartAnime restarted the interval, 250 ms would never reach 800 and
    // the count would stand still.
    for (int i = 0; i < 12; ++i) {
        Spin(250);
        window->StartAnime(0);
    }
    EXPECT_GE(State(*window).value(u"TickCount"_s).toLongLong(), ticks + 2);
}

// Creating a window on bus fails as an object that cannot be created.
void ExpectNotCreated(const QDBusConnection &bus)
{
    // The constructor itself must raise the error; no member is called on the window.
    const automation::Error error = testsupport::RaisedBy([&] { GreenWaitWindow window(bus); });
    EXPECT_EQ(error.Number(), automation::errors::CannotCreateObject);
    // The source names the class asked for, and the description is matched only by the part saying
    // that it cannot be started.
    EXPECT_EQ(error.Source(), u"Hourpane.GreenWaitWindow");
    EXPECT_NE(error.Description().find(u"起動できません"), std::u16string::npos);
}

TEST_F(GreenWaitWindowTest, AServerThatCannotBeReachedIsAnError)
{
    // Connecting to a socket that does not exist does not throw in Qt: it gives a connection that
    // is not connected, and the error has to come from creating the window on it.
    ExpectNotCreated(QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"nowhere"_s));
    QDBusConnection::disconnectFromBus(u"nowhere"_s);
}

// A bus that has no server to start: creating a window is the error of an
// object that cannot be created.
class NoServerTest : public ServerFixture
{
protected:
    // Here the bus itself works and m_bus is connected; only the server cannot be started. That is
    // the other way to the same error, besides a bus that cannot be reached.
    testbus::PrivateSession::Options SessionOptions() const override
    {
        return {.withX = false, .testHooks = false, .startsServer = false};
    }
};

TEST_F(NoServerTest, CreatingAWindowIsAnError)
{
    ExpectNotCreated(m_bus);
}

} // namespace
} // namespace hourpane::tests

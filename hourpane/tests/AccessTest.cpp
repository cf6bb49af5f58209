// Only the connection that created an object may use it.

#include "ServerFixture.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

// One request to try from a connection that does not own the window. The name only labels a
// failing row in the trace; interface and member become the address of the call, and the arguments
// go out as they stand.
struct ForeignCall
{
    const char *name;
    const char *interface;
    const char *member;
    QVariantList arguments;
};

const QString WindowInterface = u"Hourpane.GreenWaitWindow"_s;

// Covers reading, writing, the methods and introspection. Values for Set are wrapped in
// QDBusVariant because the standard Properties.Set takes a variant as its third argument; a bare
// string would give the call another signature. SetButtonVisible sends false because the button
// starts visible, so a write that got through would show.
std::vector<ForeignCall> ForeignCalls()
{
    const QString properties = u"org.freedesktop.DBus.Properties"_s;
    return {
        {"GetIsCencelButtonClicked",
         "org.freedesktop.DBus.Properties",
         "Get",
         {WindowInterface, u"IsCencelButtonClicked"_s}},
        {"GetLabelCaption", "org.freedesktop.DBus.Properties", "Get", {WindowInterface, u"LabelCaption"_s}},
        {"SetLabelCaption",
         "org.freedesktop.DBus.Properties",
         "Set",
         {WindowInterface, u"LabelCaption"_s, QVariant::fromValue(QDBusVariant(u"乗っ取り"_s))}},
        {"SetButtonVisible",
         "org.freedesktop.DBus.Properties",
         "Set",
         {WindowInterface, u"ButtonVisible"_s, QVariant::fromValue(QDBusVariant(false))}},
        {"GetAll", "org.freedesktop.DBus.Properties", "GetAll", {WindowInterface}},
        {"StartAnime", "Hourpane.GreenWaitWindow", "StartAnime", {0}},
        {"StopAnime", "Hourpane.GreenWaitWindow", "StopAnime", {}},
        {"Release", "Hourpane.GreenWaitWindow", "Release", {}},
        {"Introspect", "org.freedesktop.DBus.Introspectable", "Introspect", {}},
    };
}

using AccessTest = ServerFixture;

TEST_F(AccessTest, AForeignCallerIsRefused)
{
    auto window = Create();
    window->SetLabelCaption(u"作業中"_s);
    // A second connection has its own unique name on the bus, so the server sees another caller
    // although the process is the same.
    QDBusConnection foreign = m_session->Connect(u"foreign"_s);
    for (const ForeignCall &row : ForeignCalls()) {
        SCOPED_TRACE(row.name);
        QDBusMessage call = QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                                           QString::fromLatin1(row.interface),
                                                           QString::fromLatin1(row.member));
        call.setArguments(row.arguments);
        const QDBusMessage reply = foreign.call(call);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        // The error name is checked as well as the type: an unknown method or wrong arguments
        // would also give an error reply, without proving that the caller was turned away.
        EXPECT_EQ(reply.errorName(), u"org.freedesktop.DBus.Error.AccessDenied"_s);
    }
    // Qt keeps connections by name for the whole process, and another test here opens one with
    // this same name.
    QDBusConnection::disconnectFromBus(u"foreign"_s);
    // Nothing the foreign caller tried took effect.
    EXPECT_EQ(window->LabelCaption(), u"作業中"_s);
    // The caption, this property and the window's visibility answer the SetLabelCaption,
    // SetButtonVisible and StartAnime rows. That the owner can still read them shows that Release
    // had no effect either.
    EXPECT_TRUE(window->ButtonVisible());
    EXPECT_FALSE(State(*window).value(u"WindowVisible"_s).toBool());
}

TEST_F(AccessTest, TheCreatorIsServedOverEveryStandardInterface)
{
    auto window = Create();
    // Raw messages over the owner's connection reach the standard interfaces directly, without the
    // client class in between.
    QDBusMessage getAll = QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                                         u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
    getAll << WindowInterface;
    const QDBusMessage all = m_bus.call(getAll);
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage) << all.errorMessage().toStdString();
    // The property map arrives as an undecoded D-Bus argument, so it needs qdbus_cast before its
    // values can be read.
    const QVariantMap values = qdbus_cast<QVariantMap>(all.arguments().at(0));
    EXPECT_EQ(values.value(u"ButtonVisible"_s).toBool(), true);
    EXPECT_EQ(values.value(u"IsCencelButtonClicked"_s).toBool(), false);
    EXPECT_EQ(values.value(u"LabelCaption"_s).toString(), u"Word文章を作成中です・・・"_s);

    QDBusMessage introspect =
        QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                       u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s);
    const QString xml = m_bus.call(introspect).arguments().value(0).toString();
    EXPECT_TRUE(xml.contains(u"<interface name=\"Hourpane.GreenWaitWindow\">"_s)) << xml.toStdString();

    // The same property was readable through GetAll just above; writing it fails even for the
    // owner.
    QDBusMessage readOnly = QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                                           u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    readOnly << WindowInterface << u"IsCencelButtonClicked"_s << QVariant::fromValue(QDBusVariant(true));
    EXPECT_EQ(m_bus.call(readOnly).errorName(), u"org.freedesktop.DBus.Error.PropertyReadOnly"_s);

    // A string is not converted to a boolean: "yes" for ButtonVisible is refused rather than taken
    // as true.
    QDBusMessage wrongType = QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                                            u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    wrongType << WindowInterface << u"ButtonVisible"_s << QVariant::fromValue(QDBusVariant(u"yes"_s));
    EXPECT_EQ(m_bus.call(wrongType).errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
}

// The host's events object, too, takes the event only from the server of one
// of its windows and only for that window.
TEST_F(AccessTest, TheHostsEventsObjectRefusesOtherCallers)
{
    auto window = Create();
    int events = 0;
    window->SetOnCancelButtonClicked([&] { ++events; });
    QDBusConnection foreign = m_session->Connect(u"foreign"_s);
    // The call is addressed to this process's own bus name, where the host's events object lives,
    // not to the server.
    QDBusMessage fake =
        QDBusMessage::createMethodCall(m_bus.baseService(), u"/Hourpane/Events"_s,
                                       u"Hourpane.GreenWaitWindowEvents"_s, u"OnCancelButtonClicked"_s);
    // The path is that of a real window with a handler set, so the refusal comes from who is
    // calling and not from an unknown object.
    fake << QVariant::fromValue(QDBusObjectPath(window->ObjectPath()));
    // Sent asynchronously because the receiver is in this same process: a blocking call here could
    // hold up the thread that has to answer it.
    QDBusPendingCall pending = foreign.asyncCall(fake);
    ASSERT_TRUE(WaitUntil([&] { return pending.isFinished(); }));
    EXPECT_EQ(pending.error().name(), u"org.freedesktop.DBus.Error.AccessDenied"_s);
    EXPECT_EQ(events, 0);
    QDBusConnection::disconnectFromBus(u"foreign"_s);
}

// The installed server has no test hooks, whatever its environment asks for.
class InstalledServerTest : public ServerFixture
{
protected:
    testbus::PrivateSession::Options SessionOptions() const override
    {
        return {.withX = false, .testHooks = false};
    }
};

TEST_F(InstalledServerTest, HasNoTestHooks)
{
    const auto window = Create();
    QDBusMessage call = QDBusMessage::createMethodCall(window->ServerName(), u"/Hourpane/Testing"_s,
                                                       u"Hourpane.Testing"_s, u"PressCancelButton"_s);
    // A valid window path is passed, so a wrong argument cannot be the reason for the error. The
    // clicked flag is then read to show that no press happened.
    call << QVariant::fromValue(QDBusObjectPath(window->ObjectPath()));
    const QDBusMessage reply = m_bus.call(call);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_FALSE(window->IsCencelButtonClicked());
}

} // namespace
} // namespace hourpane::tests

// What one host may take of the server that every host shares: a bounded
// number of objects for each process and for all of them, and captions of a
// bounded length.

#include "ServerFixture.h"

#include <automation/Error.h>
#include <testsupport/AutomationTesting.h>

#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

const QString ServiceName = u"Hourpane.GreenWaitWindow"_s;

QDBusMessage CreateInstance(const QDBusConnection &bus)
{
    return bus.call(QDBusMessage::createMethodCall(ServiceName, u"/Hourpane/GreenWaitWindow"_s,
                                                   u"Hourpane.ClassFactory"_s, u"CreateInstance"_s));
}

QDBusMessage Release(const QDBusConnection &bus, const QDBusMessage &created)
{
    const QString path = qdbus_cast<QDBusObjectPath>(created.arguments().at(0)).path();
    return bus.call(
        QDBusMessage::createMethodCall(created.service(), path, u"Hourpane.GreenWaitWindow"_s, u"Release"_s));
}

class ClientLimitsTest : public ServerFixture
{
protected:
    /// A python-dbus process that takes objects over its connections until
    /// the server refuses, and holds them; returns what it printed by then.
    std::unique_ptr<QProcess> StartHolder(int connections, QStringList &said)
    {
        auto holder = StartScript(u"python_dbus_misuse.py"_s, {u"hold"_s, QString::number(connections)});
        for (QString line; (line = ReadLine(*holder)) != u"holding"_s;) {
            if (line.isEmpty()) {
                ADD_FAILURE() << "the holder ended: " << holder->readAllStandardError().toStdString();
                break;
            }
            said << line;
        }
        return holder;
    }
    static void EndHolder(QProcess &holder)
    {
        holder.closeWriteChannel();
        EXPECT_TRUE(holder.waitForFinished(20000));
    }
};

const QString PerProcess = u"org.freedesktop.DBus.Error.LimitsExceeded A process may hold at most 64 "
                           u"Hourpane.GreenWaitWindow objects at once, whatever its connections; release one "
                           u"before creating another"_s;

// One process with forty connections, as in the report of the fault: it
// gets 64 objects in all, not 64 a connection.
TEST_F(ClientLimitsTest, AProcessHoldsAtMost64ObjectsWhateverItsConnections)
{
    QStringList said;
    auto holder = StartHolder(40, said);
    EXPECT_EQ(said, (QStringList{u"created 64"_s, u"refused "_s + PerProcess}));
    // Another process is not held back by it.
    auto own = Create();
    own->StartAnime(0);
    EXPECT_FALSE(own->IsCencelButtonClicked());
    EndHolder(*holder);
}

// The host library in this process, on four connections: 64 in all, and a
// released object makes room for one more.
TEST_F(ClientLimitsTest, TheHostLibrarysConnectionsShareTheirProcesssLimit)
{
    std::vector<QDBusConnection> buses{m_bus};
    for (int c = 1; c < 4; ++c)
        buses.push_back(m_session->Connect(u"more%1"_s.arg(c)));
    std::vector<QDBusMessage> created;
    for (int i = 0; i < 64; ++i) {
        created.push_back(CreateInstance(buses[static_cast<std::size_t>(i % 4)]));
        ASSERT_EQ(created.back().type(), QDBusMessage::ReplyMessage) << i;
    }
    for (const QDBusConnection &bus : buses) {
        const QDBusMessage refused = CreateInstance(bus);
        EXPECT_EQ(refused.errorName() + u' ' + refused.errorMessage(), PerProcess);
    }
    // Through the client library the refusal is an object that cannot be
    // created, naming the limit.
    const automation::Error error = testsupport::RaisedBy([&] { GreenWaitWindow more(buses[3]); });
    EXPECT_EQ(error.Number(), automation::errors::CannotCreateObject);
    EXPECT_NE(error.Description().find(u"LimitsExceeded"), std::u16string::npos);
    // Another process (the helper host) still gets its window.
    auto host = StartHost(u"hold"_s);
    EXPECT_TRUE(ReadLine(*host).startsWith(u"ready "_s));

    ASSERT_EQ(Release(buses[2], created[2]).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(WaitUntil([&] { return CreateInstance(buses[1]).type() == QDBusMessage::ReplyMessage; }));
    for (int c = 1; c < 4; ++c)
        QDBusConnection::disconnectFromBus(u"more%1"_s.arg(c));
}

// Four processes at their whole limit fill the server: a fifth is refused
// until one of them leaves.
TEST_F(ClientLimitsTest, TheServerHoldsAtMost256ObjectsForAllItsClients)
{
    std::vector<std::unique_ptr<QProcess>> holders;
    for (int p = 0; p < 4; ++p) {
        QStringList said;
        holders.push_back(StartHolder(2, said));
        EXPECT_EQ(said.value(0), u"created 64"_s) << p;
    }
    const QString overall = u"The server holds at most 256 Hourpane.GreenWaitWindow objects for all its "
                            u"clients; try again when one has been released"_s;
    QStringList said;
    auto fifth = StartHolder(1, said);
    EXPECT_EQ(said, (QStringList{u"created 0"_s,
                                 u"refused org.freedesktop.DBus.Error.LimitsExceeded "_s + overall}));
    EndHolder(*fifth);
    const automation::Error error = testsupport::RaisedBy([&] { Create(); });
    EXPECT_NE(error.Description().find(overall.toStdU16String()), std::u16string::npos);

    EndHolder(*holders.back());
    EXPECT_TRUE(WaitUntil([&] { return CreateInstance(m_bus).type() == QDBusMessage::ReplyMessage; }));
    holders.pop_back();
    for (auto &holder : holders)
        EndHolder(*holder);
}

struct CaptionRow
{
    const char *name;
    qsizetype length;
    bool taken;
};

class CaptionLengthTest : public ClientLimitsTest, public ::testing::WithParamInterface<CaptionRow>
{
};

// The message line shows some twenty characters; 4 000 is taken, anything
// longer is refused with InvalidArgs and the caption stays as it was.
TEST_P(CaptionLengthTest, LongCaptionsAreRefused)
{
    const CaptionRow &row = GetParam();
    auto window = Create();
    window->StartAnime(0);
    const QString caption(row.length, u'字');
    QDBusMessage set = QDBusMessage::createMethodCall(window->ServerName(), window->ObjectPath(),
                                                      u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    set << u"Hourpane.GreenWaitWindow"_s << u"LabelCaption"_s << QVariant::fromValue(QDBusVariant(caption));
    const QDBusMessage reply = m_bus.call(set);
    if (row.taken) {
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(window->LabelCaption(), caption);
    } else {
        EXPECT_EQ(reply.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
        EXPECT_TRUE(reply.errorMessage().contains(u"4000"_s)) << reply.errorMessage().toStdString();
        EXPECT_EQ(window->LabelCaption(), u"Word文章を作成中です・・・"_s);
        // The host's library raises it as a bad argument, not as a lost server.
        const automation::Error error = testsupport::RaisedBy([&] { window->SetLabelCaption(caption); });
        EXPECT_EQ(error.Number(), automation::errors::InvalidProcedureCall);
        EXPECT_NE(error.Description().find(u"4000"), std::u16string::npos);
        EXPECT_FALSE(window->IsCencelButtonClicked());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CaptionLengthTest,
                         ::testing::Values(CaptionRow{"AtTheLimit", 4000, true},
                                           CaptionRow{"OneOver", 4001, false},
                                           CaptionRow{"TenMegabytes", 5 * 1024 * 1024, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace hourpane::tests

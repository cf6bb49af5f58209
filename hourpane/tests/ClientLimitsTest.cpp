// What one client may take of the server that every host shares: a bounded
// number of objects, and captions of a bounded length.

#include "ServerFixture.h"

#include <automation/Error.h>
#include <testsupport/AutomationTesting.h>

#include <QDBusMessage>
#include <QDBusVariant>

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

using ClientLimitsTest = ServerFixture;

TEST_F(ClientLimitsTest, AClientHoldsAtMost64Objects)
{
    QDBusConnection greedy = m_session->Connect(u"greedy"_s);
    std::vector<QDBusMessage> created;
    for (int i = 0; i < 64; ++i) {
        created.push_back(CreateInstance(greedy));
        ASSERT_EQ(created.back().type(), QDBusMessage::ReplyMessage) << i;
    }
    const QDBusMessage refused = CreateInstance(greedy);
    EXPECT_EQ(refused.errorName(), u"org.freedesktop.DBus.Error.LimitsExceeded"_s);
    EXPECT_TRUE(refused.errorMessage().contains(u"at most 64"_s)) << refused.errorMessage().toStdString();

    // Another client is not held back by it; through the client library the
    // refusal is an object that cannot be created, naming the limit.
    auto own = Create();
    EXPECT_FALSE(own->IsCencelButtonClicked());
    const automation::Error error = testsupport::RaisedBy([&] { GreenWaitWindow more(greedy); });
    EXPECT_EQ(error.Number(), automation::errors::CannotCreateObject);
    EXPECT_NE(error.Description().find(u"LimitsExceeded"), std::u16string::npos);

    // A released object makes room for one more.
    ASSERT_EQ(Release(greedy, created.front()).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(WaitUntil([&] { return CreateInstance(greedy).type() == QDBusMessage::ReplyMessage; }));
    QDBusConnection::disconnectFromBus(u"greedy"_s);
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

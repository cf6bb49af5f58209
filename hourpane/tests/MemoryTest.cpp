// What objects cost the shared server: 1 000 objects created, then released.

#include "ServerFixture.h"

#include <QDBusMessage>
#include <QFile>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

constexpr int Clients = 20;
constexpr int ObjectsPerClient = 50; // 1 000 in all, each client under its limit of 64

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
// the release at most a tenth of that stays: the rest went back.
constexpr qint64 PerObjectKb = 100;
constexpr qint64 LeftAfterReleaseKb = 10 * 1024;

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

    std::vector<QDBusConnection> buses;
    std::vector<std::pair<int, QDBusMessage>> created;
    for (int c = 0; c < Clients; ++c) {
        buses.push_back(m_session->Connect(u"client%1"_s.arg(c)));
        for (int i = 0; i < ObjectsPerClient; ++i) {
            created.emplace_back(c, buses.back().call(QDBusMessage::createMethodCall(
                                        u"Hourpane.GreenWaitWindow"_s, u"/Hourpane/GreenWaitWindow"_s,
                                        u"Hourpane.ClassFactory"_s, u"CreateInstance"_s)));
            ASSERT_EQ(created.back().second.type(), QDBusMessage::ReplyMessage);
        }
    }
    const qint64 withObjects = ResidentKb(pid);

    for (const auto &[c, reply] : created) {
        const QString path = qdbus_cast<QDBusObjectPath>(reply.arguments().at(0)).path();
        const QDBusMessage released = buses[static_cast<std::size_t>(c)].call(QDBusMessage::createMethodCall(
            reply.service(), path, u"Hourpane.GreenWaitWindow"_s, u"Release"_s));
        ASSERT_EQ(released.type(), QDBusMessage::ReplyMessage);
    }
    const QString last = qdbus_cast<QDBusObjectPath>(created.back().second.arguments().at(0)).path();
    ASSERT_TRUE(WaitUntil([&] { return !HasObject(sentinel->ServerName(), last); }));
    Spin(500);
    const qint64 after = ResidentKb(pid);
    std::printf("resident: %lld kB before, %lld kB with 1000 objects, %lld kB after their release\n",
                static_cast<long long>(before), static_cast<long long>(withObjects),
                static_cast<long long>(after));

    EXPECT_LT(withObjects - before, Clients * ObjectsPerClient * PerObjectKb);
    EXPECT_LT(after - before, LeftAfterReleaseKb);

    for (int c = 0; c < Clients; ++c)
        QDBusConnection::disconnectFromBus(u"client%1"_s.arg(c));
    EXPECT_FALSE(sentinel->IsCencelButtonClicked());
}

} // namespace
} // namespace hourpane::tests

// The objects as a generic D-Bus client finds them: the standard interfaces,
// a change signal for every property change, InvalidArgs for wrong
// arguments, and a factory that shows each caller its own objects only.

#include "ServerFixture.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

// Windows are made through the client library, then examined with plain QtDBus messages, so a test
// checks what is on the bus and not what the client class makes of it. The fixture's Create gives
// a window whose ServerName and ObjectPath address those messages. Call and Introspect send them
// over m_bus and wait for the reply, Names picks names out of introspection XML, and
// ChangeRecorder collects signals while the event loop runs. Results are compared as whole ordered
// lists or exact error names, so a surplus entry or a changed order fails as well.
const QString WindowInterface = u"Hourpane.GreenWaitWindow"_s;
const QString PropertiesInterface = u"org.freedesktop.DBus.Properties"_s;

/// Records the PropertiesChanged signals of one object.
class ChangeRecorder : public QObject
{
    Q_OBJECT

public:
    // The subscription covers one object of one server, and signals sent before it are not
    // recorded, so construct the recorder ahead of the changes under test.
    ChangeRecorder(QDBusConnection bus, const QString &server, const QString &path)
    {
        // SLOT matches by text at run time: the types listed here must stay in step with the
        // parameters of Changed, since the compiler does not check them.
        bus.connect(server, path, PropertiesInterface, u"PropertiesChanged"_s, this,
                    SLOT(Changed(QString, QVariantMap, QStringList)));
    }
    /// "interface name=value" for each changed property, in arrival order.
    QStringList changes;

public Q_SLOTS:
    // Takes one signal, which may carry several properties. The third argument, the names of
    // invalidated properties, is left out of the record.
    void Changed(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        // QVariantMap iterates in key order, so properties that share a signal are recorded
        // alphabetically. A boolean becomes "true" or "false", which is the form the expected
        // lists use.
        for (auto it = changed.begin(); it != changed.end(); ++it)
            changes << u"%1 %2=%3"_s.arg(interface, it.key(), it.value().toString());
    }
};

// Returns the name attributes of the given elements in document order. Text that is empty or
// breaks off ends the loop through the reader's error state, leaving the names found so far.
QStringList Names(const QString &xml, const QString &element)
{
    QStringList names;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            // The root of introspection XML is itself a node, at depth 1, so for "node" just the
            // direct children at depth 2 count. In <node><interface name="A"/><node
            // name="b"/></node>, asking for "node" gives b and asking for "interface" gives A.
            if (reader.name() == element && (element != u"node"_s || depth == 2))
                names << reader.attributes().value(u"name"_s).toString();
        } else if (reader.isEndElement()) {
            // The reader reports a self-closing element as a start and an end, so the depth
            // balances for those too.
            --depth;
        }
    }
    return names;
}

// A failed call records a test failure and yields an empty string, from which Names makes an empty
// list. EXPECT is used because ASSERT cannot leave a function that returns a value.
QString Introspect(const QDBusConnection &bus, const QString &server, const QString &path)
{
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        server, path, u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s));
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return reply.arguments().value(0).toString();
}

class StandardInterfacesTest : public ServerFixture
{
protected:
    QDBusMessage Call(const GreenWaitWindow &window, const QString &interface, const QString &member,
                      const QVariantList &arguments)
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(window.ServerName(), window.ObjectPath(), interface, member);
        // The C++ type in each QVariant decides the D-Bus signature: an int travels as "i", a
        // QString as "s", a bool as "b" and a QDBusVariant as "v". The wrong-argument rows depend
        // on this.
        call.setArguments(arguments);
        return m_bus.call(call);
    }
};

TEST_F(StandardInterfacesTest, ObjectsIntrospectWithTheStandardInterfaces)
{
    auto window = Create();
    EXPECT_EQ(Names(Introspect(m_bus, window->ServerName(), window->ObjectPath()), u"interface"_s),
              (QStringList{WindowInterface, PropertiesInterface, u"org.freedesktop.DBus.Introspectable"_s,
                           u"org.freedesktop.DBus.Peer"_s}));
    EXPECT_EQ(Call(*window, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s, {}).type(),
              QDBusMessage::ReplyMessage);
}

TEST_F(StandardInterfacesTest, EveryPropertyChangeIsAnnounced)
{
    auto window = Create();
    // Subscribed after the window exists and before the first setter, so the record begins with
    // the caption.
    ChangeRecorder recorder(m_bus, window->ServerName(), window->ObjectPath());
    window->SetLabelCaption(u"帳票を作成中です・・・"_s);
    window->SetButtonVisible(false);
    window->SetButtonVisible(false); // no change, nothing to announce
    window->SetButtonVisible(true);
    window->StartAnime(0);
    Press(*window); // the user's click, not a call of the client
    // Four entries are the caption, two visibility changes and the click; the repeated false and
    // the first StartAnime add none. Waiting here keeps the click's signal apart from the reset
    // that the next StartAnime causes.
    ASSERT_TRUE(WaitUntil([&] { return recorder.changes.size() >= 4; }));
    window->StartAnime(0); // enables the button again
    EXPECT_TRUE(WaitUntil([&] { return recorder.changes.size() >= 5; }));
    // Gives a surplus signal time to arrive, so that the exact comparison below would catch a
    // sixth entry.
    Spin(200);
    EXPECT_EQ(recorder.changes, (QStringList{
                                    u"Hourpane.GreenWaitWindow LabelCaption=帳票を作成中です・・・"_s,
                                    u"Hourpane.GreenWaitWindow ButtonVisible=false"_s,
                                    u"Hourpane.GreenWaitWindow ButtonVisible=true"_s,
                                    u"Hourpane.GreenWaitWindow IsCencelButtonClicked=true"_s,
                                    u"Hourpane.GreenWaitWindow IsCencelButtonClicked=false"_s,
                                }));
}

struct WrongCall
{
    // Becomes the suffix of the test's name, so it must be unique among the rows and hold letters,
    // digits or underscores.
    const char *name;
    const char *interface;
    const char *member;
    QVariantList arguments;
    const char *error;
};

// StandardInterfacesTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class WrongArgumentsTest : public StandardInterfacesTest, public ::testing::WithParamInterface<WrongCall>
{
};

TEST_P(WrongArgumentsTest, IsAnsweredWithTheConventionalError)
{
    const WrongCall &row = GetParam();
    auto window = Create();
    const QDBusMessage reply =
        Call(*window, QString::fromLatin1(row.interface), QString::fromLatin1(row.member), row.arguments);
    // A normal reply has an empty error name, so a call that was wrongly accepted fails here.
    EXPECT_EQ(reply.errorName(), QString::fromLatin1(row.error)) << reply.errorMessage().toStdString();
    // The window must still answer after the refused call, and the row that tries to set
    // ButtonVisible to false must have changed nothing.
    EXPECT_TRUE(window->ButtonVisible());
}

const char *const InvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
const char *const UnknownProperty = "org.freedesktop.DBus.Error.UnknownProperty";

// Set expects its value wrapped in a D-Bus variant. The row with a bare false therefore fails on
// its signature with InvalidArgs, while the objectName rows wrap theirs in QDBusVariant to get
// past that check and reach the property lookup.
INSTANTIATE_TEST_SUITE_P(
    Rows, WrongArgumentsTest,
    ::testing::Values(
        WrongCall{"StartAnimeWithText", "Hourpane.GreenWaitWindow", "StartAnime", {u"0"_s}, InvalidArgs},
        WrongCall{"StartAnimeWithoutOwner", "Hourpane.GreenWaitWindow", "StartAnime", {}, InvalidArgs},
        WrongCall{"StartAnimeWithTwo", "Hourpane.GreenWaitWindow", "StartAnime", {0, 0}, InvalidArgs},
        WrongCall{"StopAnimeWithOwner", "Hourpane.GreenWaitWindow", "StopAnime", {0}, InvalidArgs},
        WrongCall{"SetWithAPlainBoolean",
                  "org.freedesktop.DBus.Properties",
                  "Set",
                  {u"Hourpane.GreenWaitWindow"_s, u"ButtonVisible"_s, false},
                  InvalidArgs},
        WrongCall{"GetWithoutInterface",
                  "org.freedesktop.DBus.Properties",
                  "Get",
                  {u"ButtonVisible"_s},
                  InvalidArgs},
        WrongCall{"GetAllWithoutInterface", "org.freedesktop.DBus.Properties", "GetAll", {}, InvalidArgs},
        WrongCall{"IntrospectWithArgument",
                  "org.freedesktop.DBus.Introspectable",
                  "Introspect",
                  {u"x"_s},
                  InvalidArgs},
        // objectName is a property of every Qt object, not of the interface.
        WrongCall{"GetObjectName",
                  "org.freedesktop.DBus.Properties",
                  "Get",
                  {u"Hourpane.GreenWaitWindow"_s, u"objectName"_s},
                  UnknownProperty},
        WrongCall{"GetObjectNameOfAnyInterface",
                  "org.freedesktop.DBus.Properties",
                  "Get",
                  {QString(), u"objectName"_s},
                  UnknownProperty},
        WrongCall{"SetObjectName",
                  "org.freedesktop.DBus.Properties",
                  "Set",
                  {u"Hourpane.GreenWaitWindow"_s, u"objectName"_s, QVariant::fromValue(QDBusVariant(u"x"_s))},
                  UnknownProperty},
        WrongCall{"SetObjectNameOfAnyInterface",
                  "org.freedesktop.DBus.Properties",
                  "Set",
                  {QString(), u"objectName"_s, QVariant::fromValue(QDBusVariant(u"x"_s))},
                  UnknownProperty},
        WrongCall{"NoSuchMethod",
                  "Hourpane.GreenWaitWindow",
                  "StartAnimation",
                  {0},
                  "org.freedesktop.DBus.Error.UnknownMethod"},
        WrongCall{"NoSuchInterface",
                  "Hourpane.WaitWindow",
                  "StartAnime",
                  {0},
                  "org.freedesktop.DBus.Error.UnknownInterface"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StandardInterfacesTest, TheFactoryTakesNoArguments)
{
    // Built by hand because Call addresses a window's own path, and this message goes to the
    // factory.
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"Hourpane.GreenWaitWindow"_s, u"/Hourpane/GreenWaitWindow"_s,
                                       u"Hourpane.ClassFactory"_s, u"CreateInstance"_s);
    call << 1;
    EXPECT_EQ(m_bus.call(call).errorName(), QString::fromLatin1(InvalidArgs));
}

// Through GIO, a client nobody here wrote: the object's and the factory's
// objectName can be neither read nor written; the interface's own
// properties can.
TEST_F(StandardInterfacesTest, OnlyTheInterfacesOwnPropertiesAreReachableFromGio)
{
    const QString unknown = u"org.freedesktop.DBus.Error.UnknownProperty"_s;
    // The successful read of LabelCaption matters: without it, a server that refused all
    // properties would pass too.
    EXPECT_EQ(RunScript(u"gio_properties.py"_s),
              (QStringList{
                  u"Get object Hourpane.GreenWaitWindow LabelCaption "
                  u"Word文章を作成中です・・・"_s,
                  u"Get object Hourpane.GreenWaitWindow objectName "_s + unknown,
                  u"Get object - objectName "_s + unknown,
                  u"Get factory Hourpane.ClassFactory objectName "_s + unknown,
                  u"Get factory - objectName "_s + unknown,
                  u"Set object Hourpane.GreenWaitWindow objectName "_s + unknown,
                  u"Set object - objectName "_s + unknown,
                  u"Set factory Hourpane.ClassFactory objectName "_s + unknown,
              }));
}

TEST_F(StandardInterfacesTest, TheFactoryListsTheCallersOwnObjectsOnly)
{
    // A second connection has a unique bus name of its own, which makes it a different caller to
    // the server although it lives in the same process.
    QDBusConnection otherBus = m_session->Connect(u"other"_s);
    {
        // The inner block destroys the windows while their connections are still open. The other
        // caller's window is created between the two, so the expected list has to skip over it.
        auto first = Create();
        GreenWaitWindow others(otherBus);
        auto second = Create();
        const QString xml = Introspect(m_bus, first->ServerName(), u"/Hourpane/GreenWaitWindow"_s);
        // The XML names children relative to the factory's path, hence the comparison with the
        // last path segment: "/a/b/c" gives "c".
        EXPECT_EQ(Names(xml, u"node"_s), (QStringList{first->ObjectPath().section(u'/', -1),
                                                      second->ObjectPath().section(u'/', -1)}))
            << xml.toStdString();
        EXPECT_EQ(Names(xml, u"interface"_s).value(0), u"Hourpane.ClassFactory"_s);
        const QString othersXml = Introspect(otherBus, others.ServerName(), u"/Hourpane/GreenWaitWindow"_s);
        EXPECT_EQ(Names(othersXml, u"node"_s), QStringList{others.ObjectPath().section(u'/', -1)});
    }
    // Qt keeps connections by name for the whole process, so the name is given up here for later
    // use.
    QDBusConnection::disconnectFromBus(u"other"_s);
}

} // namespace
} // namespace hourpane::tests

#include "StandardInterfacesTest.moc"

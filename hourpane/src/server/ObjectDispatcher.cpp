/*
 * Turns one incoming D-Bus message into one reply by looking up adaptors, slots and properties in
 * Qt's meta-object data. Dispatch chooses the route from the message's interface: introspection,
 * property access or a slot call. The list of interfaces is filled once by the constructor and
 * only read afterwards; its order decides which adaptor answers when a caller names no interface.
 * A refusal recorded in the CallContext while a member runs replaces the reply that the route has
 * built.
 */
#include "ObjectDispatcher.h"

#include "CallContext.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMetaMethod>
#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

const QString PropertiesInterface = u"org.freedesktop.DBus.Properties"_s;
const QString IntrospectableInterface = u"org.freedesktop.DBus.Introspectable"_s;

// The interfaces every object has besides its own. Qt's connection answers
// org.freedesktop.DBus.Peer for every path; the dispatcher answers the other two.
const QString StandardInterfaces = uR"(  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="Set">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="in"/>
    </method>
    <method name="GetAll">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="values" type="a{sv}" direction="out"/>
    </method>
    <signal name="PropertiesChanged">
      <arg name="interface_name" type="s"/>
      <arg name="changed_properties" type="a{sv}"/>
      <arg name="invalidated_properties" type="as"/>
    </signal>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect">
      <arg name="xml_data" type="s" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.DBus.Peer">
    <method name="Ping"/>
    <method name="GetMachineId">
      <arg name="machine_uuid" type="s" direction="out"/>
    </method>
  </interface>
)"_s;

// Reads the name from the adaptor's class info. If the entry is missing, the index is -1, Qt
// returns an empty class info and the name becomes an empty string.
QString AdaptorInterface(const QDBusAbstractAdaptor *adaptor)
{
    const QMetaObject *mo = adaptor->metaObject();
    return QString::fromUtf8(mo->classInfo(mo->indexOfClassInfo("D-Bus Interface")).value());
}

QString AdaptorXml(const QDBusAbstractAdaptor *adaptor)
{
    const QMetaObject *mo = adaptor->metaObject();
    return QString::fromUtf8(mo->classInfo(mo->indexOfClassInfo("D-Bus Introspection")).value());
}

// Joins the D-Bus type codes of the parameters in order, so that the result compares directly with
// a message's signature: one int gives "i", two strings give "ss", no parameters give an empty
// string.
QString MethodSignature(const QMetaMethod &method)
{
    QString signature;
    for (int i = 0; i < method.parameterCount(); ++i) {
        const char *type = QDBusMetaType::typeToSignature(method.parameterMetaType(i));
        // A type unknown to D-Bus has no code. No message signature contains "?", so such a slot
        // can be found by name but never counts as an exact match.
        if (!type)
            return u"?"_s;
        signature += QString::fromLatin1(type);
    }
    return signature;
}

// The slots of the adaptor named name; the first whose arguments match
// signature comes first.
QList<QMetaMethod> FindSlots(const QMetaObject *mo, const QString &name, const QString &signature)
{
    QList<QMetaMethod> found;
    // Starting after the base class's methods keeps inherited slots such as deleteLater out of
    // reach of callers on the bus.
    for (int i = QDBusAbstractAdaptor::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        if (method.methodType() != QMetaMethod::Slot || QString::fromLatin1(method.name()) != name)
            continue;
        // Mismatches are kept, at the back, so that CallMethod can tell a wrong argument list from
        // a member that does not exist.
        if (MethodSignature(method) == signature)
            found.prepend(method);
        else
            found.append(method);
    }
    return found;
}

// The index of the interface's own property name, or -1: the properties that
// every QObject has (objectName) are not the interface's and stay unreachable.
int OwnPropertyIndex(const QMetaObject *mo, const QByteArray &name)
{
    // The index counts inherited properties first, so an adaptor's own start at the base class's
    // count. A name that is not found gives -1, which the same comparison rejects.
    const int index = mo->indexOfProperty(name.constData());
    return index >= QDBusAbstractAdaptor::staticMetaObject.propertyCount() ? index : -1;
}

// The value of a Set call has the D-Bus type v and arrives inside a QDBusVariant; the type to
// compare with the property's is that of the variant within.
QVariant Unwrap(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant()
                                                                   : value;
}

// For a Get sent with a single string the text reads "org.freedesktop.DBus.Properties.Get takes
// (ss), not (s)".
QDBusMessage WrongArguments(const QDBusMessage &message, const QString &expected)
{
    return message.createErrorReply(QDBusError::InvalidArgs,
                                    u"%1.%2 takes (%3), not (%4)"_s.arg(message.interface(), message.member(),
                                                                        expected, message.signature()));
}

} // namespace

// Only the pointers are stored, so the adaptors must outlive the dispatcher. GreenWaitWindow makes
// its adaptor a child of itself and deletes the dispatcher in its destructor, before its children
// go.
ObjectDispatcher::ObjectDispatcher(QList<QDBusAbstractAdaptor *> adaptors, QObject *parent,
                                   ChildNodes children)
    : QObject(parent), m_children(std::move(children))
{
    for (QDBusAbstractAdaptor *adaptor : adaptors)
        m_interfaces.append({AdaptorInterface(adaptor), adaptor});
}

// Leaves out the enclosing node element and the child nodes: Introspect adds those for each call,
// because the children depend on the caller, while ObjectGuard keeps this text for its whole life.
QString ObjectDispatcher::Introspection() const
{
    QString xml;
    for (const Interface &entry : m_interfaces)
        xml += AdaptorXml(entry.adaptor);
    return xml + StandardInterfaces;
}

QDBusMessage ObjectDispatcher::Dispatch(const QDBusMessage &message) const
{
    // Must exist before a route runs and until the refusal has been read, since members reach
    // their caller through it.
    const CallContext context(message);
    QDBusMessage reply;
    if (message.interface() == IntrospectableInterface)
        reply = Introspect(message);
    else if (message.interface() == PropertiesInterface)
        reply = DispatchProperties(message);
    else
        reply = CallMethod(message);
    // Setters return nothing, so SetProperty builds a success reply even when the setter refused.
    // A LabelCaption of 4001 characters, one above the limit, is turned into an InvalidArgs error
    // here.
    return context.Refusal().value_or(reply);
}

QDBusMessage ObjectDispatcher::Introspect(const QDBusMessage &message) const
{
    if (message.member() != u"Introspect"_s)
        return message.createErrorReply(QDBusError::UnknownMethod, u"No method %1"_s.arg(message.member()));
    if (!message.signature().isEmpty())
        return WrongArguments(message, QString());
    QString xml = u"<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                  u" \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"_s +
                  Introspection();
    // Calling an empty std::function throws, and the constructor's default leaves it empty.
    if (m_children)
        for (const QString &child : m_children(message.service()))
            xml += u"  <node name=\"%1\"/>\n"_s.arg(child);
    xml += u"</node>\n"_s;
    return message.createReply(xml);
}

// The signature checks here are the precondition of the three property methods, which index the
// arguments without looking at their number.
QDBusMessage ObjectDispatcher::DispatchProperties(const QDBusMessage &message) const
{
    const QString &member = message.member();
    const QString signature = message.signature();
    if (member == u"Get"_s)
        return signature == u"ss"_s ? GetProperty(message) : WrongArguments(message, u"ss"_s);
    if (member == u"Set"_s)
        return signature == u"ssv"_s ? SetProperty(message) : WrongArguments(message, u"ssv"_s);
    if (member == u"GetAll"_s)
        return signature == u"s"_s ? GetAllProperties(message) : WrongArguments(message, u"s"_s);
    return message.createErrorReply(QDBusError::UnknownMethod, u"No method %1"_s.arg(member));
}

// D-Bus lets a method call omit its interface; the first adaptor then takes it. The result is null
// when nothing matches.
QDBusAbstractAdaptor *ObjectDispatcher::FindAdaptor(const QString &interface) const
{
    for (const Interface &entry : m_interfaces)
        if (interface.isEmpty() || entry.name == interface)
            return entry.adaptor;
    return nullptr;
}

QDBusMessage ObjectDispatcher::GetProperty(const QDBusMessage &message) const
{
    const QString interface = message.arguments().at(0).toString();
    const QByteArray name = message.arguments().at(1).toString().toUtf8();
    if (!interface.isEmpty() && !FindAdaptor(interface))
        return message.createErrorReply(QDBusError::UnknownInterface, u"No interface %1"_s.arg(interface));
    // An empty interface searches the adaptors in order and the first one owning the name answers.
    // That is why the loop does not simply use FindAdaptor, which would stop at the first adaptor.
    for (const auto &[entryName, adaptor] : m_interfaces) {
        if (!interface.isEmpty() && entryName != interface)
            continue;
        const int index = OwnPropertyIndex(adaptor->metaObject(), name);
        // The extra QDBusVariant makes the value travel as type v, as Get promises, whatever the
        // property's own type.
        if (index >= 0)
            return message.createReply(
                QVariant::fromValue(QDBusVariant(adaptor->metaObject()->property(index).read(adaptor))));
    }
    return message.createErrorReply(QDBusError::UnknownProperty,
                                    u"No property %1 in %2"_s.arg(QString::fromUtf8(name), interface));
}

QDBusMessage ObjectDispatcher::SetProperty(const QDBusMessage &message) const
{
    const QString interface = message.arguments().at(0).toString();
    const QByteArray name = message.arguments().at(1).toString().toUtf8();
    const QVariant value = Unwrap(message.arguments().at(2));
    if (!interface.isEmpty() && !FindAdaptor(interface))
        return message.createErrorReply(QDBusError::UnknownInterface, u"No interface %1"_s.arg(interface));
    for (const auto &[entryName, adaptor] : m_interfaces) {
        if (!interface.isEmpty() && entryName != interface)
            continue;
        const int index = OwnPropertyIndex(adaptor->metaObject(), name);
        if (index < 0)
            continue;
        const QMetaProperty property = adaptor->metaObject()->property(index);
        if (!property.isWritable())
            return message.createErrorReply(QDBusError::PropertyReadOnly,
                                            u"Property %1 is read-only"_s.arg(QString::fromUtf8(name)));
        // QMetaProperty::write would convert a value of another type, so an int 1 would pass for a
        // bool. The exact comparison answers it with InvalidArgs instead.
        if (value.metaType() != property.metaType())
            return message.createErrorReply(
                QDBusError::InvalidArgs,
                u"Property %1 takes %2"_s.arg(
                    QString::fromUtf8(name),
                    QString::fromLatin1(QDBusMetaType::typeToSignature(property.metaType()))));
        property.write(adaptor, value);
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownProperty,
                                    u"No property %1 in %2"_s.arg(QString::fromUtf8(name), interface));
}

// Keys have the form that ObjectGuard builds from the two arguments of Get and splits again at the
// last dot, so the format must change in both places together. Building the map runs every getter.
QVariantMap ObjectDispatcher::Properties() const
{
    QVariantMap all;
    for (const auto &[name, adaptor] : m_interfaces) {
        const QMetaObject *mo = adaptor->metaObject();
        for (int i = QDBusAbstractAdaptor::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
            all.insert(name + u'.' + QString::fromLatin1(mo->property(i).name()),
                       mo->property(i).read(adaptor));
    }
    return all;
}

QDBusMessage ObjectDispatcher::GetAllProperties(const QDBusMessage &message) const
{
    const QString interface = message.arguments().at(0).toString();
    if (!interface.isEmpty() && !FindAdaptor(interface))
        return message.createErrorReply(QDBusError::UnknownInterface, u"No interface %1"_s.arg(interface));
    // Names carry no interface here. With an empty interface the adaptors are merged, and a later
    // one replaces an equal name from an earlier one.
    QVariantMap all;
    for (const auto &[name, adaptor] : m_interfaces) {
        if (!interface.isEmpty() && name != interface)
            continue;
        const QMetaObject *mo = adaptor->metaObject();
        for (int i = QDBusAbstractAdaptor::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
            all.insert(QString::fromLatin1(mo->property(i).name()), mo->property(i).read(adaptor));
    }
    return message.createReply(QVariant::fromValue(all));
}

QDBusMessage ObjectDispatcher::CallMethod(const QDBusMessage &message) const
{
    QDBusAbstractAdaptor *adaptor = FindAdaptor(message.interface());
    if (!adaptor)
        return message.createErrorReply(QDBusError::UnknownInterface,
                                        u"No interface %1"_s.arg(message.interface()));
    const QList<QMetaMethod> found = FindSlots(adaptor->metaObject(), message.member(), message.signature());
    if (found.isEmpty())
        return message.createErrorReply(QDBusError::UnknownMethod,
                                        u"No method %1.%2"_s.arg(message.interface(), message.member()));
    const QMetaMethod slot = found.first();
    // The first slot is an exact match if there is one; otherwise it serves to tell the caller
    // which arguments the member takes.
    if (MethodSignature(slot) != message.signature())
        return WrongArguments(message, MethodSignature(slot));
    const QVariantList arguments = message.arguments();
    // The array below has two places, so this check also keeps the loop within its bounds.
    if (arguments.size() > 2)
        return message.createErrorReply(QDBusError::NotSupported, u"Too many arguments"_s);
    QGenericArgument generic[2];
    // The generic arguments hold bare pointers into the list, which therefore has to stay alive
    // and unchanged until the slot has returned. Places left unfilled have no type name, and
    // invoke passes over them.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        generic[i] = QGenericArgument(arguments[i].metaType().name(), arguments[i].constData());
    // Provides the storage that the slot's return value is written to. For a void slot the variant
    // is invalid, which selects the empty reply at the end.
    QVariant result(slot.returnMetaType());
    QGenericReturnArgument ret;
    if (slot.returnMetaType() != QMetaType::fromType<void>())
        ret = QGenericReturnArgument(slot.returnMetaType().name(), result.data());
    // A direct call finishes before the next line, so the result is filled in when the reply is
    // made.
    slot.invoke(adaptor, Qt::DirectConnection, ret, generic[0], generic[1]);
    return result.isValid() ? message.createReply(result) : message.createReply();
}

} // namespace hourpane

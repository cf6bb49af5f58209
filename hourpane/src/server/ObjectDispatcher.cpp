#include "ObjectDispatcher.h"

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

QString MethodSignature(const QMetaMethod &method)
{
    QString signature;
    for (int i = 0; i < method.parameterCount(); ++i) {
        const char *type = QDBusMetaType::typeToSignature(method.parameterMetaType(i));
        if (!type)
            return u"?"_s;
        signature += QString::fromLatin1(type);
    }
    return signature;
}

QMetaMethod FindSlot(const QMetaObject *mo, const QString &name, const QString &signature)
{
    for (int i = QDBusAbstractAdaptor::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        if (method.methodType() == QMetaMethod::Slot && QString::fromLatin1(method.name()) == name &&
            MethodSignature(method) == signature)
            return method;
    }
    return {};
}

QVariant Unwrap(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant()
                                                                   : value;
}

} // namespace

ObjectDispatcher::ObjectDispatcher(QList<QDBusAbstractAdaptor *> adaptors, QObject *parent) : QObject(parent)
{
    for (QDBusAbstractAdaptor *adaptor : adaptors)
        m_interfaces.append({AdaptorInterface(adaptor), adaptor});
}

QString ObjectDispatcher::Introspection() const
{
    QString xml;
    for (const Interface &entry : m_interfaces)
        xml += AdaptorXml(entry.adaptor);
    return xml;
}

QDBusMessage ObjectDispatcher::Dispatch(const QDBusMessage &message) const
{
    const QString &interface = message.interface();
    const QString &member = message.member();
    const QString signature = message.signature();
    if (interface == IntrospectableInterface && member == u"Introspect"_s && signature.isEmpty())
        return Introspect(message);
    if (interface == PropertiesInterface) {
        if (member == u"Get"_s && signature == u"ss"_s)
            return GetProperty(message);
        if (member == u"Set"_s && signature == u"ssv"_s)
            return SetProperty(message);
        if (member == u"GetAll"_s && signature == u"s"_s)
            return GetAllProperties(message);
    }
    return CallMethod(message);
}

QDBusMessage ObjectDispatcher::Introspect(const QDBusMessage &message) const
{
    const QString xml = u"<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                        u" \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"_s +
                        Introspection() + u"</node>\n"_s;
    return message.createReply(xml);
}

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
    for (const auto &[entryName, adaptor] : m_interfaces) {
        if (!interface.isEmpty() && entryName != interface)
            continue;
        const int index = adaptor->metaObject()->indexOfProperty(name.constData());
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
    for (const auto &[entryName, adaptor] : m_interfaces) {
        if (!interface.isEmpty() && entryName != interface)
            continue;
        const int index = adaptor->metaObject()->indexOfProperty(name.constData());
        if (index < 0)
            continue;
        const QMetaProperty property = adaptor->metaObject()->property(index);
        if (!property.isWritable())
            return message.createErrorReply(QDBusError::PropertyReadOnly,
                                            u"Property %1 is read-only"_s.arg(QString::fromUtf8(name)));
        if (value.metaType() != property.metaType())
            return message.createErrorReply(QDBusError::InvalidArgs,
                                            u"Wrong type for property %1"_s.arg(QString::fromUtf8(name)));
        property.write(adaptor, value);
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownProperty,
                                    u"No property %1 in %2"_s.arg(QString::fromUtf8(name), interface));
}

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
    const QMetaMethod slot =
        adaptor ? FindSlot(adaptor->metaObject(), message.member(), message.signature()) : QMetaMethod();
    if (!slot.isValid())
        return message.createErrorReply(
            QDBusError::UnknownMethod,
            u"No method %1.%2(%3)"_s.arg(message.interface(), message.member(), message.signature()));
    const QVariantList arguments = message.arguments();
    if (arguments.size() > 2)
        return message.createErrorReply(QDBusError::NotSupported, u"Too many arguments"_s);
    QGenericArgument generic[2];
    for (qsizetype i = 0; i < arguments.size(); ++i)
        generic[i] = QGenericArgument(arguments[i].metaType().name(), arguments[i].constData());
    QVariant result(slot.returnMetaType());
    QGenericReturnArgument ret;
    if (slot.returnMetaType() != QMetaType::fromType<void>())
        ret = QGenericReturnArgument(slot.returnMetaType().name(), result.data());
    slot.invoke(adaptor, Qt::DirectConnection, ret, generic[0], generic[1]);
    return result.isValid() ? message.createReply(result) : message.createReply();
}

} // namespace hourpane

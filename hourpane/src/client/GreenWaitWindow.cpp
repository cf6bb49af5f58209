#include <hourpane/GreenWaitWindow.h>

#include "ClassFactoryInterface.h"
#include "EventSink.h"
#include "GreenWaitWindowInterface.h"

#include <automation/Error.h>

#include <QPointer>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

const QString ServiceName = u"Hourpane.GreenWaitWindow"_s;
const QString FactoryPath = u"/Hourpane/GreenWaitWindow"_s;
const QString SignalInterface = u"Hourpane.GreenWaitWindow"_s;
// RPC_E_DISCONNECTED: the server of an object has gone.
constexpr std::int32_t Disconnected = static_cast<std::int32_t>(0x80010108u);

std::u16string ToU16(const QString &text)
{
    return text.toStdU16String();
}

[[noreturn]] void RaiseNotCreated(const QDBusError &error)
{
    automation::Raise(automation::errors::CannotCreateObject, ToU16(ServiceName),
                      ToU16(u"待機ウィンドウのサーバー %1 を起動できません。(%2: %3)"_s.arg(
                          ServiceName, error.name(), error.message())));
}

[[noreturn]] void RaiseDisconnected(const QDBusError &error)
{
    automation::Raise(Disconnected, ToU16(ServiceName),
                      ToU16(u"起動されたオブジェクトはクライアントから切断されました。(%1: %2)"_s.arg(
                          error.name(), error.message())));
}

// The server refused the call's arguments (a caption longer than it takes):
// the caller's error, raised as the run time raises a bad argument, with the
// server's reason. Any other failure means the server is out of reach.
[[noreturn]] void RaiseFailed(const QDBusError &error)
{
    if (error.type() == QDBusError::InvalidArgs)
        automation::Raise(automation::errors::InvalidProcedureCall, ToU16(ServiceName),
                          automation::DefaultDescription(automation::errors::InvalidProcedureCall) +
                              ToU16(u"(%1: %2)"_s.arg(error.name(), error.message())));
    RaiseDisconnected(error);
}

void Check(const QDBusPendingCall &call)
{
    QDBusPendingCall pending = call;
    pending.waitForFinished();
    if (pending.isError())
        RaiseFailed(pending.error());
}

} // namespace

struct GreenWaitWindow::Private
{
    QDBusConnection connection;
    QString server;
    QString path;
    std::unique_ptr<HourpaneGreenWaitWindowInterface> proxy;
    std::function<void()> handler;
    bool listensToSignal = false;

    QVariant Read(const char *name) const;
    void Write(const char *name, const QVariant &value) const;
};

// Properties.Get straight on the connection, as the proxy's property() would
// do, without its per-call bookkeeping: the host may poll in a tight loop.
QVariant GreenWaitWindow::Private::Read(const char *name) const
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(server, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call << proxy->interface() << QString::fromLatin1(name);
    const QDBusMessage reply = connection.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        RaiseFailed(QDBusError(reply));
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
}

void GreenWaitWindow::Private::Write(const char *name, const QVariant &value) const
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(server, path, u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    call << proxy->interface() << QString::fromLatin1(name) << QVariant::fromValue(QDBusVariant(value));
    const QDBusMessage reply = connection.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        RaiseFailed(QDBusError(reply));
}

GreenWaitWindow::GreenWaitWindow(QObject *parent) : GreenWaitWindow(QDBusConnection::sessionBus(), parent)
{
}

GreenWaitWindow::GreenWaitWindow(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(Private{connection, {}, {}, {}, {}, false}))
{
    if (!d->connection.isConnected())
        RaiseNotCreated(d->connection.lastError());
    // The factory's one call goes to the connection as it is: a proxy would
    // first ask the bus for the name's owner, a round trip before the bus can
    // even start the server, to follow an owner that this call never needs.
    const QDBusMessage create = QDBusMessage::createMethodCall(
        ServiceName, FactoryPath, QString::fromLatin1(HourpaneClassFactoryInterface::staticInterfaceName()),
        u"CreateInstance"_s);
    QDBusPendingReply<QDBusObjectPath> created = d->connection.asyncCall(create);
    created.waitForFinished();
    if (created.isError())
        RaiseNotCreated(created.error());
    d->server = created.reply().service();
    d->path = created.value().path();
    d->proxy = std::make_unique<HourpaneGreenWaitWindowInterface>(d->server, d->path, d->connection);
    if (!EventSink::Attach(d->connection, d->server, d->path, this)) {
        // Another object holds /Hourpane/Events here: take the signal instead.
        d->listensToSignal = d->connection.connect(
            d->server, d->path, SignalInterface, u"OnCancelButtonClicked"_s, this, SLOT(RaiseCancelEvent()));
    }
}

GreenWaitWindow::~GreenWaitWindow()
{
    if (d->listensToSignal)
        d->connection.disconnect(d->server, d->path, SignalInterface, u"OnCancelButtonClicked"_s, this,
                                 SLOT(RaiseCancelEvent()));
    else
        EventSink::Detach(d->connection, d->server, d->path);
    // A server that has already ended has nothing left to release.
    d->proxy->Release().waitForFinished();
}

void GreenWaitWindow::SetButtonVisible(bool value)
{
    d->Write("ButtonVisible", value);
}

bool GreenWaitWindow::ButtonVisible() const
{
    return d->Read("ButtonVisible").toBool();
}

bool GreenWaitWindow::IsCencelButtonClicked() const
{
    return d->Read("IsCencelButtonClicked").toBool();
}

void GreenWaitWindow::SetLabelCaption(const QString &value)
{
    d->Write("LabelCaption", value);
}

QString GreenWaitWindow::LabelCaption() const
{
    return d->Read("LabelCaption").toString();
}

void GreenWaitWindow::StartAnime(std::int32_t hWnd)
{
    Check(d->proxy->StartAnime(hWnd));
}

void GreenWaitWindow::StopAnime()
{
    Check(d->proxy->StopAnime());
}

void GreenWaitWindow::SetOnCancelButtonClicked(std::function<void()> handler)
{
    d->handler = std::move(handler);
}

QString GreenWaitWindow::ObjectPath() const
{
    return d->path;
}

QString GreenWaitWindow::ServerName() const
{
    return d->server;
}

void GreenWaitWindow::RaiseCancelEvent()
{
    QPointer<GreenWaitWindow> self(this);
    Q_EMIT OnCancelButtonClicked();
    if (!self || !d->handler)
        return;
    // The handler runs inside a D-Bus delivery: nothing may escape into Qt.
    try {
        std::function<void()> handler = d->handler;
        handler();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "hourpane: cancel handler failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "hourpane: cancel handler failed\n");
    }
}

} // namespace hourpane

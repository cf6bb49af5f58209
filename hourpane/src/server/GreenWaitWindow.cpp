#include "GreenWaitWindow.h"

#include "CallContext.h"
#include "GreenWaitWindowAdaptor.h"
#include "GreenWaitWindowEventsInterface.h"
#include "ObjectDispatcher.h"
#include "ObjectGuard.h"
#include "WaitForm.h"
#include "WindowApi.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QThread>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

const QString EventsPath = u"/Hourpane/Events"_s;
constexpr int EventTimeout = 5000;

} // namespace

struct GreenWaitWindow::Private
{
    QDBusConnection connection;
    QString path;
    QString client;
    std::unique_ptr<WaitForm> form;
    qint32 owner = 0;
    HourpaneGreenWaitWindowEventsInterface *events = nullptr;
    ObjectDispatcher *dispatcher = nullptr;
    ObjectGuard *guard = nullptr;
};

namespace {

// The thread that reads the bus connection, where Qt keeps the connection's
// bus interface object. The guard is correct on any thread; on this one a
// property read needs no switch to the user-interface thread and back.
QThread *BusThread(const QDBusConnection &connection)
{
    QDBusConnectionInterface *bus = connection.interface();
    return bus ? bus->thread() : QThread::currentThread();
}

} // namespace

GreenWaitWindow::GreenWaitWindow(const QDBusConnection &connection, QString path, QString client,
                                 std::unique_ptr<WaitForm> form, QObject *parent)
    : QObject(parent),
      d(std::make_unique<Private>(Private{connection, std::move(path), std::move(client),
                                          form ? std::move(form) : std::make_unique<WaitForm>()}))
{
    connect(d->form.get(), &WaitForm::OnCancelButtonClicked, this, &GreenWaitWindow::FormCancelButtonClicked);
    connect(d->form.get(), &WaitForm::OnTimer, this, &GreenWaitWindow::FormTimer);
    d->dispatcher = new ObjectDispatcher({new GreenWaitWindowAdaptor(this)}, this);
    d->guard = new ObjectGuard(d->connection, d->path, d->client, d->dispatcher);
    // The first copy, against which every later change is announced.
    d->guard->RefreshProperties();
    d->guard->moveToThread(BusThread(d->connection));
    d->connection.registerVirtualObject(d->path, d->guard);
}

GreenWaitWindow::~GreenWaitWindow()
{
    d->connection.unregisterObject(d->path);
    // Brought back to this thread first: a message being handled on the bus
    // thread finishes, the ones still queued for the guard come along and go
    // with it, and the bus thread is never left waiting for this one (Qt's
    // own hooks on the guard's destruction block the destroying thread).
    ObjectGuard *guard = d->guard;
    QThread *home = QThread::currentThread();
    if (guard->thread() != home)
        QMetaObject::invokeMethod(
            guard, [guard, home] { guard->moveToThread(home); }, Qt::BlockingQueuedConnection);
    delete guard;
    delete d->dispatcher; // drops the calls still queued for it
}

void GreenWaitWindow::SetButtonVisible(bool value)
{
    d->form->SetButtonVisible(value);
}

bool GreenWaitWindow::ButtonVisible() const
{
    return d->form->ButtonVisible();
}

bool GreenWaitWindow::IsCencelButtonClicked() const
{
    return !d->form->CancelButtonEnabled();
}

void GreenWaitWindow::SetLabelCaption(const QString &value)
{
    if (value.size() > CaptionLimit) {
        CallContext::Refuse(QDBusError::InvalidArgs,
                            u"LabelCaption holds at most %1 characters, not %2"_s.arg(
                                QString::number(CaptionLimit), QString::number(value.size())));
        return;
    }
    d->form->SetLabelCaption(value);
}

QString GreenWaitWindow::LabelCaption() const
{
    return d->form->LabelCaption();
}

const QString &GreenWaitWindow::Path() const
{
    return d->path;
}

const QString &GreenWaitWindow::Client() const
{
    return d->client;
}

WaitForm &GreenWaitWindow::Form() const
{
    return *d->form;
}

void GreenWaitWindow::StartAnime(int hWnd)
{
    d->owner = hWnd;
    d->form->ShowCentred();
    d->form->AttachOwner(static_cast<quint32>(hWnd));
    d->form->StartAnime();
    d->form->SetCancelButtonEnabled(true);
}

void GreenWaitWindow::StopAnime()
{
    d->form->StopAnime();
    d->form->hide();
}

void GreenWaitWindow::Release()
{
    Q_EMIT Released(d->path);
}

// The form has shown the cancelling message and disabled itself. The host's
// handler runs while the window stays disabled; the server keeps its event
// loop (and so the animation) running while it waits for the answer.
void GreenWaitWindow::FormCancelButtonClicked()
{
    d->form->SetCancelButtonEnabled(false);
    d->guard->RefreshProperties();
    // Made at the first press, not with the object: the proxy watches its
    // client's name on the bus, a cost every object would pay, most of them
    // never pressed, and the first window's before it is on the screen.
    if (!d->events) {
        d->events = new HourpaneGreenWaitWindowEventsInterface(d->client, EventsPath, d->connection, this);
        d->events->setTimeout(EventTimeout);
    }
    auto *watcher =
        new QDBusPendingCallWatcher(d->events->OnCancelButtonClicked(QDBusObjectPath(d->path)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        EventDelivered();
    });
}

void GreenWaitWindow::EventDelivered()
{
    d->connection.send(QDBusMessage::createTargetedSignal(d->client, d->path, u"Hourpane.GreenWaitWindow"_s,
                                                          u"OnCancelButtonClicked"_s));
    Q_EMIT OnCancelButtonClicked();
    d->form->EnableWindow();
}

void GreenWaitWindow::FormTimer()
{
    if (d->owner != 0 && !WindowApi::IsOwnerAlive(static_cast<quint32>(d->owner)))
        Q_EMIT OwnerLost(d->client);
}

} // namespace hourpane

#include "WaitForm.h"

#include "AnimationFrames.h"
#include "FormWidgets.h"
#include "WindowApi.h"

#include <controls/DesignFont.h>
#include <controls/Units.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

// Layout in twips.
constexpr int FormWidth = 5865, FormHeight = 1920;
constexpr int FrameLeft = 90, FrameTop = 90, FrameWidth = 5685, FrameHeight = 1755;
constexpr int AnimeLeft = 210, AnimeTop = 210, AnimeSize = 1500;
constexpr int MessageLeft = 2010, MessageTop = 720, MessageWidth = 3435;
constexpr int DoingHeight = 315, CancelHeight = 240;
constexpr int ButtonLeft = 2880, ButtonTop = 1350, ButtonWidth = 1725, ButtonHeight = 345;
constexpr int TimerInterval = 800;

const QColor BackColor(240, 240, 192);
const QColor FrameColor(192, 160, 96);
const QColor MessageColor(160, 128, 64);

QFont MessageFont()
{
    return controls::PGothicFont(12, true);
}

QFont ButtonFont()
{
    return controls::PGothicFont(9);
}

void SetGeometry(QWidget *widget, int left, int top, int width, int height)
{
    controls::SetGeometryTwips(widget, left, top, width, height);
}

QLabel *MakeMessage(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // A caption is the caller's text: shown as written, never read as markup,
    // which would let any client make the server open and read files (an
    // image's source) and hold every other client's window while it does.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setFont(MessageFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, MessageColor);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, MessageColor);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// What a screen reader reads of a control.
QString AccessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

struct WaitForm::Private
{
    ShapeWidget *frameShape = nullptr;
    PictureSurface *picAnime = nullptr;
    QLabel *lblDoing = nullptr;
    QLabel *lblCancel = nullptr;
    QPushButton *cmdCancel = nullptr;
    QTimer *timer1 = nullptr;
    std::unique_ptr<QWindow> owner;
    bool loaded = false;
    int frameIndex = 0;
    int messageMode = 0;
    qint64 ticks = 0;
    double messageTop = MessageTop;
};

namespace {
// Assistive technology reads the window as a dialog named by the message it
// shows: the window has no title of its own.
QAccessibleInterface *DialogFactory(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<WaitForm *>(object))
        return new QAccessibleWidget(form, QAccessible::Dialog);
    return nullptr;
}
} // namespace

WaitForm::WaitForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), d(std::make_unique<Private>())
{
    static std::once_flag accessible;
    std::call_once(accessible, [] { QAccessible::installFactory(DialogFactory); });
    setObjectName(u"WaitForm"_s);
    setFixedSize(controls::TwipsToPixels(FormWidth), controls::TwipsToPixels(FormHeight));
    // The background is painted, not set in a palette of the form's own: the
    // style keeps the button's pictures in its process-wide cache under the
    // palette's key, so a palette made for each window left a new set of
    // them behind with every window ever shown. The button and the frame
    // take the application's palette, one key for every window.
    setAttribute(Qt::WA_OpaquePaintEvent);

    d->frameShape = new ShapeWidget(FrameColor, 2, this);
    d->frameShape->setObjectName(u"FrameShape"_s);
    SetGeometry(d->frameShape, FrameLeft, FrameTop, FrameWidth, FrameHeight);

    const QRect anime = controls::TwipsToPixels(AnimeLeft, AnimeTop, AnimeSize, AnimeSize);
    d->picAnime = new PictureSurface(anime.size(), this);
    d->picAnime->setObjectName(u"picAnime"_s);
    d->picAnime->move(anime.topLeft());

    d->lblDoing = MakeMessage(u"lblDoing"_s, u"Word文章を作成中です・・・"_s, this);
    d->lblDoing->setAlignment(Qt::AlignCenter);
    SetGeometry(d->lblDoing, MessageLeft, MessageTop, MessageWidth, DoingHeight);
    d->lblCancel = MakeMessage(u"lblCancel"_s, u"処理をキャンセルしています・・・"_s, this);
    SetGeometry(d->lblCancel, MessageLeft, MessageTop, MessageWidth, CancelHeight);

    d->cmdCancel = new QPushButton(u"キャンセル"_s, this);
    d->cmdCancel->setObjectName(u"cmdCancel"_s);
    d->cmdCancel->setFont(ButtonFont());
    SetGeometry(d->cmdCancel, ButtonLeft, ButtonTop, ButtonWidth, ButtonHeight);
    connect(d->cmdCancel, &QPushButton::clicked, this, &WaitForm::CancelPressed);

    // The frame pictures sit below the visible area and are never shown;
    // every form shares the pixels of the pictures drawn once per process.
    const auto &frames = AnimationFrames::Shared();
    for (int i = 0; i < AnimationFrames::Count; ++i) {
        auto *picture = new PictureSurface(anime.size(), this);
        picture->setObjectName(u"picImages(%1)"_s.arg(i));
        picture->Surface() = frames[static_cast<std::size_t>(i)];
        controls::MoveTwips(picture, AnimeSize * i, FormHeight);
        picture->hide();
    }

    NameByShownMessage();

    d->timer1 = new QTimer(this);
    d->timer1->setObjectName(u"Timer1"_s);
    d->timer1->setInterval(TimerInterval);
    connect(d->timer1, &QTimer::timeout, this, &WaitForm::NextFrame);
}

WaitForm::~WaitForm() = default;

void WaitForm::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), BackColor);
}

void WaitForm::EnsureLoaded()
{
    if (d->loaded)
        return;
    d->loaded = true;
    Load();
}

void WaitForm::Load()
{
    WindowApi::SetTopMost(this);
    QCoreApplication::sendPostedEvents(this);
    SetMessageMode(0);
    d->frameIndex = 0;
    DrawCurrentFrame();
    // The timer waits for StartAnime: a window that is not shown has nothing
    // to animate, and a server holding many hidden windows stays idle.
}

QString WaitForm::LabelCaption()
{
    EnsureLoaded();
    return d->lblDoing->text();
}

void WaitForm::SetLabelCaption(const QString &value)
{
    EnsureLoaded();
    d->lblDoing->setText(value);
    NameByShownMessage();
}

bool WaitForm::ButtonVisible()
{
    EnsureLoaded();
    return d->cmdCancel->isVisibleTo(this);
}

void WaitForm::SetButtonVisible(bool value)
{
    EnsureLoaded();
    d->cmdCancel->setVisible(value);
    const double reference = value ? ButtonTop : FrameHeight;
    d->messageTop = std::round(reference - CancelHeight) / 2.0;
    // A top of half a twip is a pixel further down than the twip above it.
    const int top = controls::TwipsToPixels(static_cast<int>(std::lround(d->messageTop)));
    d->lblCancel->move(d->lblCancel->x(), top);
    d->lblDoing->move(d->lblDoing->x(), top);
}

bool WaitForm::CancelButtonEnabled()
{
    EnsureLoaded();
    return d->cmdCancel->isEnabledTo(this);
}

void WaitForm::SetCancelButtonEnabled(bool value)
{
    EnsureLoaded();
    d->cmdCancel->setEnabled(value);
}

void WaitForm::StartAnime()
{
    EnsureLoaded();
    // Turning on a running timer leaves it running at its pace: restarting
    // it would hold the animation (and the owner check) back for as long as
    // the host keeps calling.
    if (!d->timer1->isActive())
        d->timer1->start();
}

void WaitForm::StopAnime()
{
    EnsureLoaded();
    d->timer1->stop();
}

void WaitForm::ShowCentred()
{
    EnsureLoaded();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    // The icon shows nowhere while a wait window is on the screen (no title
    // bar, not in the task bar), only in lists of windows: it is set for the
    // application once the first window is up rather than before.
    static std::once_flag icon;
    std::call_once(icon, [] { QApplication::setWindowIcon(WindowIcon()); });
}

void WaitForm::AttachOwner(quint32 ownerId)
{
    EnsureLoaded();
    // An owner that cannot be attached leaves the last one in place; the
    // owner check of the next tick finds it gone.
    if (auto owner = WindowApi::AttachOwner(this, ownerId))
        d->owner = std::move(owner);
}

void WaitForm::EnableWindow()
{
    setEnabled(true);
}

void WaitForm::SetMessageMode(int mode)
{
    // The cancelling message is sized to its text when it is shown: measuring
    // the text loads the fonts, which a window that is only being put on the
    // screen does not need yet.
    if (mode == 1)
        d->lblCancel->resize(d->lblCancel->sizeHint().width(), d->lblCancel->height());
    d->messageMode = mode;
    d->lblDoing->setVisible(mode == 0);
    d->lblCancel->setVisible(mode == 1);
    NameByShownMessage();
}

// Assistive technology reads the window by the message it shows.
void WaitForm::NameByShownMessage()
{
    setAccessibleName((d->messageMode == 1 ? d->lblCancel : d->lblDoing)->text());
}

void WaitForm::NextFrame()
{
    d->frameIndex = d->frameIndex == AnimationFrames::Count - 1 ? 0 : d->frameIndex + 1;
    ++d->ticks;
    DrawCurrentFrame();
    Q_EMIT OnTimer();
}

void WaitForm::DrawCurrentFrame()
{
    const QSize size(controls::TwipsToPixels(AnimeSize), controls::TwipsToPixels(AnimeSize));
    WindowApi::DrawFrame(d->picAnime->Surface(), CurrentFrame(), size);
    d->picAnime->update();
}

const QImage &WaitForm::CurrentFrame() const
{
    return AnimationFrames::Shared()[static_cast<std::size_t>(d->frameIndex)];
}

void WaitForm::CancelPressed()
{
    SetMessageMode(1);
    setEnabled(false);
    Q_EMIT OnCancelButtonClicked();
}

QIcon WaitForm::WindowIcon()
{
    return QIcon(QPixmap::fromImage(AnimationFrames::Shared().back()));
}

QImage WaitForm::RenderImage()
{
    EnsureLoaded();
    return grab().toImage();
}

QVariantMap WaitForm::Diagnostics() const
{
    const QImage surface = d->picAnime->Surface().convertToFormat(QImage::Format_RGB888);
    QWindow *handle = windowHandle();
    return {
        {u"Loaded"_s, d->loaded},
        {u"FrameIndex"_s, d->frameIndex},
        {u"TickCount"_s, d->ticks},
        {u"TimerActive"_s, d->timer1->isActive()},
        {u"SurfaceMatchesFrame"_s, surface == CurrentFrame()},
        {u"MessageMode"_s, d->messageMode},
        {u"MessageTopTwips"_s, d->messageTop},
        {u"DoingTop"_s, d->lblDoing->y()},
        {u"CancelTop"_s, d->lblCancel->y()},
        {u"DoingVisible"_s, d->lblDoing->isVisibleTo(this)},
        {u"CancelVisible"_s, d->lblCancel->isVisibleTo(this)},
        {u"DoingText"_s, d->lblDoing->text()},
        {u"DoingAccessibleName"_s, AccessibleName(d->lblDoing)},
        {u"WindowVisible"_s, isVisible()},
        {u"WindowEnabled"_s, isEnabled()},
        {u"StaysOnTop"_s, windowFlags().testFlag(Qt::WindowStaysOnTopHint)},
        {u"HasOwner"_s, handle != nullptr && handle->transientParent() != nullptr},
        {u"WindowId"_s, handle != nullptr ? static_cast<qulonglong>(handle->winId()) : 0ULL},
        {u"CancelButtonVisible"_s, d->cmdCancel->isVisibleTo(this)},
        {u"CancelButtonEnabled"_s, d->cmdCancel->isEnabledTo(this)},
    };
}

} // namespace hourpane

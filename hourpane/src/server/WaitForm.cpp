#include "WaitForm.h"

#include "AnimationFrames.h"
#include "FormWidgets.h"
#include "WindowApi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

using namespace Qt::StringLiterals;

namespace hourpane {

namespace {

// Layout in twips.
constexpr double FormWidth = 5865, FormHeight = 1920;
constexpr double FrameLeft = 90, FrameTop = 90, FrameWidth = 5685, FrameHeight = 1755;
constexpr double AnimeLeft = 210, AnimeTop = 210, AnimeSize = 1500;
constexpr double MessageLeft = 2010, MessageTop = 720, MessageWidth = 3435;
constexpr double DoingHeight = 315, CancelHeight = 240;
constexpr double ButtonLeft = 2880, ButtonTop = 1350, ButtonWidth = 1725, ButtonHeight = 345;
constexpr int TimerInterval = 800;

const QColor BackColor(240, 240, 192);
const QColor FrameColor(192, 160, 96);
const QColor MessageColor(160, 128, 64);

QFont MessageFont()
{
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPixelSize(16); // 12 points at 96 dpi
    font.setBold(true);
    return font;
}

QFont ButtonFont()
{
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPixelSize(12); // 9 points at 96 dpi
    return font;
}

QLabel *MakeMessage(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(MessageFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, MessageColor);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, MessageColor);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

struct WaitForm::Private
{
    ShapeWidget *frameShape = nullptr;
    PictureSurface *picAnime = nullptr;
    QLabel *lblDoing = nullptr;
    QLabel *lblCancel = nullptr;
    QPushButton *cmdCancel = nullptr;
    std::array<QImage, AnimationFrames::Count> frames;
    QTimer *timer1 = nullptr;
    std::unique_ptr<QWindow> owner;
    bool loaded = false;
    int frameIndex = 0;
    int messageMode = 0;
    qint64 ticks = 0;
    double messageTop = MessageTop;
};

WaitForm::WaitForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), d(std::make_unique<Private>())
{
    setObjectName(u"WaitForm"_s);
    setFixedSize(WindowApi::TwipsRect(0, 0, FormWidth, FormHeight).size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BackColor);
    setPalette(palette);
    setAutoFillBackground(true);

    d->frameShape = new ShapeWidget(FrameColor, 2, this);
    d->frameShape->setObjectName(u"FrameShape"_s);
    d->frameShape->setGeometry(WindowApi::TwipsRect(FrameLeft, FrameTop, FrameWidth, FrameHeight));

    const QRect anime = WindowApi::TwipsRect(AnimeLeft, AnimeTop, AnimeSize, AnimeSize);
    d->picAnime = new PictureSurface(anime.size(), this);
    d->picAnime->setObjectName(u"picAnime"_s);
    d->picAnime->move(anime.topLeft());

    d->lblDoing = MakeMessage(u"lblDoing"_s, u"Word文章を作成中です・・・"_s, this);
    d->lblDoing->setAlignment(Qt::AlignCenter);
    d->lblDoing->setGeometry(WindowApi::TwipsRect(MessageLeft, MessageTop, MessageWidth, DoingHeight));
    d->lblCancel = MakeMessage(u"lblCancel"_s, u"処理をキャンセルしています・・・"_s, this);
    d->lblCancel->setGeometry(WindowApi::TwipsRect(MessageLeft, MessageTop, MessageWidth, CancelHeight));
    d->lblCancel->resize(d->lblCancel->sizeHint().width(), d->lblCancel->height()); // sized to its text

    d->cmdCancel = new QPushButton(u"キャンセル"_s, this);
    d->cmdCancel->setObjectName(u"cmdCancel"_s);
    d->cmdCancel->setFont(ButtonFont());
    d->cmdCancel->setGeometry(WindowApi::TwipsRect(ButtonLeft, ButtonTop, ButtonWidth, ButtonHeight));
    connect(d->cmdCancel, &QPushButton::clicked, this, &WaitForm::CancelPressed);

    // The frame pictures sit below the visible area and are never shown.
    d->frames = AnimationFrames::Draw();
    for (int i = 0; i < AnimationFrames::Count; ++i) {
        auto *picture = new QLabel(this);
        picture->setObjectName(u"picImages(%1)"_s.arg(i));
        picture->setPixmap(QPixmap::fromImage(d->frames[static_cast<std::size_t>(i)]));
        picture->setGeometry(WindowApi::TwipsRect(AnimeSize * i, FormHeight, AnimeSize, AnimeSize));
        picture->hide();
    }
    setWindowIcon(QIcon(QPixmap::fromImage(d->frames.back())));

    d->timer1 = new QTimer(this);
    d->timer1->setObjectName(u"Timer1"_s);
    d->timer1->setInterval(TimerInterval);
    connect(d->timer1, &QTimer::timeout, this, &WaitForm::NextFrame);
}

WaitForm::~WaitForm() = default;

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
    d->timer1->start();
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
    d->messageTop = std::round(reference - CancelHeight) / 2;
    const int top = WindowApi::ToPixels(d->messageTop);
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
}

void WaitForm::AttachOwner(quint32 ownerId)
{
    EnsureLoaded();
    if (ownerId != 0)
        d->owner = WindowApi::AttachOwner(this, ownerId);
}

void WaitForm::EnableWindow()
{
    setEnabled(true);
}

void WaitForm::SetMessageMode(int mode)
{
    d->messageMode = mode;
    d->lblDoing->setVisible(mode == 0);
    d->lblCancel->setVisible(mode == 1);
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
    const QSize size(WindowApi::ToPixels(AnimeSize), WindowApi::ToPixels(AnimeSize));
    WindowApi::DrawFrame(d->picAnime->Surface(), d->frames[static_cast<std::size_t>(d->frameIndex)], size);
    d->picAnime->update();
}

void WaitForm::CancelPressed()
{
    SetMessageMode(1);
    setEnabled(false);
    Q_EMIT OnCancelButtonClicked();
}

QImage WaitForm::RenderImage()
{
    EnsureLoaded();
    return grab().toImage();
}

QVariantMap WaitForm::Diagnostics() const
{
    const QImage surface = d->picAnime->Surface().toImage().convertToFormat(QImage::Format_RGB888);
    QWindow *handle = windowHandle();
    return {
        {u"Loaded"_s, d->loaded},
        {u"FrameIndex"_s, d->frameIndex},
        {u"TickCount"_s, d->ticks},
        {u"TimerActive"_s, d->timer1->isActive()},
        {u"SurfaceMatchesFrame"_s, surface == d->frames[static_cast<std::size_t>(d->frameIndex)]},
        {u"MessageMode"_s, d->messageMode},
        {u"MessageTopTwips"_s, d->messageTop},
        {u"DoingTop"_s, d->lblDoing->y()},
        {u"CancelTop"_s, d->lblCancel->y()},
        {u"DoingVisible"_s, d->lblDoing->isVisibleTo(this)},
        {u"CancelVisible"_s, d->lblCancel->isVisibleTo(this)},
        {u"DoingText"_s, d->lblDoing->text()},
        {u"WindowVisible"_s, isVisible()},
        {u"WindowEnabled"_s, isEnabled()},
        {u"StaysOnTop"_s, windowFlags().testFlag(Qt::WindowStaysOnTopHint)},
        {u"HasOwner"_s, handle != nullptr && handle->transientParent() != nullptr},
        {u"CancelButtonVisible"_s, d->cmdCancel->isVisibleTo(this)},
        {u"CancelButtonEnabled"_s, d->cmdCancel->isEnabledTo(this)},
    };
}

} // namespace hourpane

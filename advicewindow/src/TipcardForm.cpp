/*
 * Computes the advice window's layout in twips and builds the window in two stages. The
 * constructor makes the fixed parts at their design positions; BuildTipcard then creates the
 * advice control by number, moves the close button and resizes the window to fit. ShowTipcard runs
 * that second stage before it enters the modal loop. The layout kept in the private data stays all
 * zero until the first build.
 */
#include <advicewindow/TipcardForm.h>

#include "TipcardPicture.h"

#include <controls/ControlRegistry.h>
#include <controls/DesignFont.h>
#include <controls/Units.h>

#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace advicewindow {

namespace {

// Design geometry of the window, in twips.
constexpr int DesignWidth = 3975;
constexpr int DesignHeight = 2175;
constexpr int PictureLeft = 30;
constexpr int PictureTop = 30;
constexpr int PictureWidth = 510;
constexpr int PictureHeight = 555;
constexpr int CloseWidth = 975;
constexpr int CloseHeight = 435;
constexpr int MinimumWidth = 4000;
constexpr int SideMargin = 200;
constexpr int Gap = 100;

const QString TitleText = u"～ ワンポイント アドバイス ～"_s;

} // namespace

TipcardLayout TipcardLayoutFor(int controlWidth, int controlHeight)
{
    TipcardLayout layout;
    layout.controlTop = PictureTop + PictureHeight + Gap;
    // A width of 3600 gives exactly 4000 and takes the 200 margin; 3599 is centred, and integer
    // division of 401 by 2 gives 200 as well, so the control does not jump at the boundary.
    if (controlWidth + 2 * SideMargin >= MinimumWidth) {
        layout.windowWidth = controlWidth + 2 * SideMargin;
        layout.controlLeft = SideMargin;
    } else {
        layout.windowWidth = MinimumWidth;
        layout.controlLeft = (MinimumWidth - controlWidth) / 2;
    }
    // For a control 1500 high, the button goes to 685 + 1500 + 100 = 2285 and the window ends at
    // 2285 + 435 + 100 = 2820.
    layout.closeTop = layout.controlTop + controlHeight + Gap;
    layout.closeLeft = layout.windowWidth - CloseWidth - Gap;
    layout.windowHeight = layout.closeTop + CloseHeight + Gap;
    return layout;
}

class TipcardForm::Private
{
public:
    QPushButton *closeButton = nullptr;
    TipcardLayout layout;
};

TipcardForm::TipcardForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      d(std::make_unique<Private>())
{
    setObjectName(u"TipcardForm"_s);
    setWindowTitle(TitleText);
    setModal(true);
    setFont(controls::PGothicFont(9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto *picture = new TipcardPicture(this);
    picture->setObjectName(u"TipcardPicture"_s);
    controls::SetGeometryTwips(picture, PictureLeft, PictureTop, PictureWidth, PictureHeight);

    auto *title = new QLabel(TitleText, this);
    title->setObjectName(u"TitleLabel"_s);
    title->setFont(controls::PGothicFont(12));
    QPalette titlePal = title->palette();
    titlePal.setColor(QPalette::WindowText, QColor(192, 64, 0));
    title->setPalette(titlePal);
    // Sizes the label to its text, so it has to follow the change to the 12-point font.
    title->adjustSize();
    controls::MoveTwips(title, 720, 180);

    d->closeButton = new QPushButton(u"閉じる"_s, this);
    d->closeButton->setObjectName(u"CloseButton"_s);
    // A provisional place: BuildTipcard moves the button below the advice.
    controls::SetGeometryTwips(d->closeButton, 2940, 1680, CloseWidth, CloseHeight);
    connect(d->closeButton, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(controls::TwipsToPixels(DesignWidth), controls::TwipsToPixels(DesignHeight));
}

TipcardForm::~TipcardForm() = default;

QWidget *TipcardForm::BuildTipcard(std::int16_t index)
{
    const QString number = QString::number(index);
    const QString progId = u"Tipcard.Tipcard"_s + number;
    // When this throws, the stored layout, the close button and the window size are still
    // untouched.
    QWidget *control = controls::CreateControl(progId, this);
    control->setObjectName(QString(u"Tipcard"_s + number + u"A"_s));

    const QRect size = controls::GeometryTwips(control);
    d->layout = TipcardLayoutFor(size.width(), size.height());
    controls::MoveTwips(control, d->layout.controlLeft, d->layout.controlTop);
    controls::MoveTwips(d->closeButton, d->layout.closeLeft, d->layout.closeTop);
    setFixedSize(controls::TwipsToPixels(d->layout.windowWidth),
                 controls::TwipsToPixels(d->layout.windowHeight));
    // A factory may hand over a hidden control, which would stay hidden when the window itself is
    // shown.
    control->setVisible(true);
    // Assistive technology reads the window as a dialog titled like the
    // window, with the advice as its description.
    setAccessibleDescription(control->accessibleDescription());
    return control;
}

void TipcardForm::ShowTipcard(std::int16_t index)
{
    // An error leaves here, before the modal loop starts.
    BuildTipcard(index);
    exec();
}

TipcardLayout TipcardForm::Layout() const
{
    return d->layout;
}

} // namespace advicewindow

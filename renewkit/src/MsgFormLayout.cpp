/*
 * Builds the fixed window of the updater from design coordinates and changes its look as the run
 * goes on. Build creates the labels and hands back the two status labels, which start red;
 * ShowDone later turns one blue with a new text. ShowMessage is separate from the labels and
 * reports through a modal box.
 */
#include "MsgFormLayout.h"

#include <renewkit/Common.h>

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace renewkit::msgform {
namespace {

/// The window's design is in twips, 15 to a pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;

// Adding half a pixel (7 twips) before the integer division rounds to the nearest pixel: 187 gives
// 194 / 15 = 12, while 188 gives 195 / 15 = 13. The form's 3915 by 960 twips become 261 by 64
// pixels.
constexpr int Px(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

/// "ＭＳ Ｐゴシック" is drawn with IPAPGothic, which shares its metrics.
QFont DesignFont()
{
    const QString family = u"ＭＳ Ｐゴシック"_qs;
    // Substitutions are kept for the whole application and this runs once per label, so the check
    // stops the same entry from being added again.
    if (!QFont::substitutes(family).contains(u"IPAPGothic"_qs, Qt::CaseInsensitive))
        QFont::insertSubstitution(family, u"IPAPGothic"_qs);
    QFont font(family);
    font.setPointSizeF(12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QLabel *AddLabel(QWidget *form, const char16_t *name, const QString &caption, int left, int top, int width,
                 int height)
{
    // The form is the label's parent and deletes it, so the pointers Build returns are valid only
    // as long as the form lives.
    auto *label = new QLabel(caption, form);
    label->setObjectName(QString::fromUtf16(name));
    label->setFont(DesignFont());
    label->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return label;
}

} // namespace

Labels Build(QWidget *form)
{
    form->setObjectName(u"MsgForm"_qs);
    form->setWindowTitle(u"リニューキット"_qs);
    form->setFixedSize(Px(3915), Px(960));
    // The size must be set before this, since centring subtracts the middle of the form's own
    // rectangle. Without a screen the form stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form->move(screen->availableGeometry().center() - form->rect().center());
    AddLabel(form, u"lblCombiData", u"配合計算 登録値 の更新"_qs, 180, 180, 2550, 240);
    QLabel *combiStatus = AddLabel(form, u"lblCombiDataStatus", u"未処理"_qs, 3030, 180, 720, 240);
    AddLabel(form, u"lblDatabase", u"データベースの更新"_qs, 180, 570, 2010, 240);
    QLabel *dbStatus = AddLabel(form, u"lblDbStatus", u"未処理"_qs, 3030, 570, 720, 240);
    SetColor(combiStatus, Red);
    SetColor(dbStatus, Red);
    return {combiStatus, dbStatus};
}

void ShowDone(QLabel *label, const QString &text)
{
    SetColor(label, Blue);
    label->setText(text);
}

void ShowMessage(QWidget *parent, const QString &text, bool unattended)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdU16String(std::u16string(AppName)), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(u"MessageBox"_qs);
    if (unattended) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::fflush(stderr);
        // Queued before exec, which blocks: the timer fires in the box's own event loop and
        // accepts it there.
        QTimer::singleShot(0, &box, &QMessageBox::accept);
    }
    box.exec();
}

} // namespace renewkit::msgform

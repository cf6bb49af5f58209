/*
 * Builds the widget of one advice from its content. The constructor paints a white ground, stacks
 * the title label over one row per point, and gathers the same strings for the accessible
 * description as it walks the points. The labels get the card as parent, so it deletes them. The
 * size comes from the content and not from the text, so longer text doesn't make the card grow.
 */
#include "TipcardCard.h"

#include <controls/DesignFont.h>
#include <controls/Units.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace controls::tipcard {

namespace {

QLabel *TitleLabel(const TipcardContent &content, QWidget *parent)
{
    auto *title = new QLabel(QString::fromUtf16(content.title), parent);
    title->setObjectName(u"TitleLabel"_qs);
    title->setFont(PGothicFont(10.5, true));
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(pal);
    return title;
}

// Gives the bullet a column of its own, so that wrapped lines start under the text and not under
// the bullet. The row has no parent until the caller adds it to a layout.
QLayout *PointRow(const char16_t *text, int index, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    auto *bullet = new QLabel(u"・"_qs, parent);
    bullet->setFont(PGothicFont(9));
    bullet->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *label = new QLabel(QString::fromUtf16(text), parent);
    label->setObjectName(u"PointLabel(%1)"_qs.arg(index));
    label->setFont(PGothicFont(9));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(bullet, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    return row;
}

} // namespace

TipcardCard::TipcardCard(const TipcardContent &content, QWidget *parent)
    : QWidget(parent), m_number(content.number)
{
    setObjectName(u"Tipcard%1"_qs.arg(content.number));
    // Without this a plain child widget doesn't paint its Window colour, and the parent shows
    // through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(32, 32, 32));
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(TitleLabel(content, this));
    int index = 0;
    QStringList text{QString::fromUtf16(content.title)};
    for (const char16_t *point : content.points) {
        layout->addLayout(PointRow(point, index++, this));
        text.append(QString::fromUtf16(point));
    }
    // What a screen reader reads of the advice at once, the window it sits in too.
    setAccessibleName(QString::fromUtf16(content.title));
    setAccessibleDescription(text.join(u'\n'));
    layout->addStretch(1);
    setFixedSize(TwipsToPixels(content.widthTwips), TwipsToPixels(content.heightTwips));
}

} // namespace controls::tipcard

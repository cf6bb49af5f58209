#include <mixview/RefferenceCForm.h>

#include <mixview/CombinationCalcModule.h>

#include "PanelFrame.h"
#include "SiteConditionsTable.h"

#include <fixes/Fixes.h>

#include <controls/SpreadGrid.h>
#include <controls/Units.h>

#include <automation/Format.h>

#include <terracore/GreenData.h>
#include <terracore/ObservationInfo.h>
#include <terracore/SiteCondition.h>

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {

QString Formatted(automation::Currency value, std::u16string_view pattern)
{
    return QString::fromStdU16String(automation::FormatNumber(value, pattern));
}

// A text of the result box in its colour. The box has the window
// background, so its children would draw with the text colour of that
// background; they keep the colour given here instead.
void SetBoxTextColor(QLabel *label, const QColor &color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setForegroundRole(QPalette::WindowText);
}

const QColor BoxValueColor(0, 0, 0);

QLabel *BoxText(QWidget *box, const QString &name, const QString &text, int left, int top,
                const QColor &color)
{
    auto *label = new QLabel(text, box);
    label->setObjectName(name);
    SetBoxTextColor(label, color);
    label->adjustSize();
    controls::MoveTwips(label, left, top);
    return label;
}

// A value label of the box: its design width, widened when a text needs more.
class ValueLabel : public QLabel
{
public:
    ValueLabel(QWidget *parent, const QString &name, int left, int top, int width, int height)
        : QLabel(parent)
    {
        setObjectName(name);
        SetBoxTextColor(this, BoxValueColor);
        controls::SetGeometryTwips(this, left, top, width, height);
        m_designWidth = this->width();
    }

    void SetValue(const QString &text)
    {
        setText(text);
        resize(std::max(m_designWidth, sizeHint().width()), height());
    }

private:
    int m_designWidth = 0;
};

} // namespace

class RefferenceCForm::Private
{
public:
    controls::SpreadGrid *siteConditionsSpread = nullptr;
    QLabel *bookCaption = nullptr;
    ValueLabel *formulaCProcess = nullptr;
    ValueLabel *correctionC = nullptr;
    ValueLabel *slopePitch = nullptr;
    ValueLabel *soilType = nullptr;
    ValueLabel *direction = nullptr;
    ValueLabel *precipitation = nullptr;

    void BuildResultBox(QWidget *panel);
};

void RefferenceCForm::Private::BuildResultBox(QWidget *panel)
{
    auto *box = new QFrame(panel);
    box->setObjectName(u"Picture1"_s);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    controls::SetGeometryTwips(box, 7710, 1260, 3735, 3015);

    const QColor &blue = frame::SectionTitleColor;
    const QColor &black = BoxValueColor;
    BoxText(box, u"CLabel"_s, u"C"_s, 330, 240, blue);
    BoxText(box, u"EqualLabel(0)"_s, u"="_s, 570, 240, blue);
    BoxText(box, u"FormulaCLabel"_s, u"c1 × c2 × c3 × c4"_s, 750, 240, black);
    BoxText(box, u"EqualLabel(1)"_s, u"="_s, 570, 600, blue);
    formulaCProcess = new ValueLabel(box, u"FormulaCProcessLabel"_s, 750, 600, 2835, 225);
    formulaCProcess->SetValue(u"1.00"_s);
    BoxText(box, u"EqualLabel(2)"_s, u"="_s, 570, 960, blue);
    correctionC = new ValueLabel(box, u"CorrectionCLabel"_s, 750, 960, 405, 225);
    correctionC->SetValue(u"1.00"_s);

    const QString captions[] = {u"のり面勾配："_s, u"土質："_s, u"のり面方位："_s, u"降水量："_s};
    const QString names[] = {u"SlopePitchLabel"_s, u"SoilTypeLabel"_s, u"DirectionLabel"_s,
                             u"PrecipitationLabel"_s};
    ValueLabel **values[] = {&slopePitch, &soilType, &direction, &precipitation};
    for (int i = 0; i < 4; ++i) {
        const int top = 1680 + 300 * i;
        BoxText(box, u"SiteCaptionLabel(%1)"_s.arg(i), captions[i], 330, top, blue);
        *values[i] = new ValueLabel(box, names[i], 1680, top, 1890, 225);
    }
}

RefferenceCForm::RefferenceCForm(QWidget *parent) : ReferencePanel(parent), d(std::make_unique<Private>())
{
    setObjectName(u"RefferenceCForm"_s);
    frame::MakeTitle(this, u"立地条件"_s, 825, 1620)->setObjectName(u"SiteConditionsLabel"_s);
    d->siteConditionsSpread = frame::MakeGrid(this, u"SiteConditionsSpread"_s, 4, 8, 810, 1890, 5325, 1935);
    siteconditions::ApplyDesign(*d->siteConditionsSpread);
    d->bookCaption = frame::MakeCaption(this, u"SelectedBookNameLabel"_s, 780, 3870, 5340, 225);
    frame::MakeTitle(this, u"C．立地条件に対する補正率"_s, 7710, 990)
        ->setObjectName(u"CorrectionTitleLabel"_s);
    d->BuildResultBox(this);
}

RefferenceCForm::~RefferenceCForm() = default;

void RefferenceCForm::Redraw()
{
    const auto &greenData = frame::Need(GreenData());
    // The catalogue never supplies the site correction: always the book.
    d->bookCaption->setText(frame::BookTitleOf(greenData));

    const auto &site = frame::Need(greenData.SiteCondition());
    const automation::Currency angle = CombinationCalcModule::SlopeAngle(site.SlopePitch());
    d->slopePitch->SetValue(u"1:"_s + frame::PlainText(site.SlopePitch()) + u"(="_s +
                            Formatted(angle, u"0.0") + u"°)"_s);
    d->soilType->SetValue(fixes::SoilTypeName(site.SoilType()));
    d->direction->SetValue(fixes::DirectionName(site.Direction()));
    const auto &observation = frame::Need(greenData.ObservationInfo());
    d->precipitation->SetValue(frame::PlainText(observation.Precipitarion()) + u" mm"_s);

    const CombinationCalcModule::SiteCorrection c = CombinationCalcModule::CalcSiteCorrection(greenData);
    siteconditions::Mark(*d->siteConditionsSpread, c);
    d->formulaCProcess->SetValue(Formatted(c.c1, u"0.0") + u" × "_s + Formatted(c.c2, u"0.0") + u" × "_s +
                                 Formatted(c.c3, u"0.0") + u" × "_s + Formatted(c.c4, u"0.0"));
    d->correctionC->SetValue(Formatted(c.C, u"0.00"));
}

} // namespace mixview

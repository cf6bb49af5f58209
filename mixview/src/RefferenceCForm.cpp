/*
 * Shows the site correction C as a product of four factors, next to the table of site conditions
 * it is read from. The constructor lays out the table and the result box. Redraw writes the four
 * site inputs, has CombinationCalcModule work out the factors, marks them in the table and writes
 * the product and its result. Slope pitch and precipitation can be missing; two flags taken from
 * the inputs then replace the affected figures by dashes everywhere.
 */
#include "RefferenceCForm.h"

#include <mixview/CombinationCalcModule.h>

#include "FormulaBox.h"
#include "PanelFrame.h"
#include "SiteConditionsTable.h"

#include <fixes/Fixes.h>

#include <controls/SpreadGrid.h>
#include <controls/Units.h>

#include <automation/Error.h>
#include <automation/Format.h>

#include <terracore/GreenData.h>
#include <terracore/ObservationInfo.h>
#include <terracore/SiteCondition.h>

#include <QFrame>
#include <QLabel>

#include <array>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {

using formulabox::ValueLabel;
using frame::Formatted;

using automation::UnsetCurrency;

// "1:0.8(=51.3°)": the pitch and its slope angle.
QString PitchText(automation::Currency pitch)
{
    // The pitch must be a given one: the angle is computed from it without a test here, so Redraw
    // checks for the unset marker first.
    const automation::Currency angle = CombinationCalcModule::SlopeAngle(pitch);
    return u"1:"_s + frame::PlainText(pitch) + u"(="_s + Formatted(angle, u"0.0") + u"°)"_s;
}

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
    QFrame *box = formulabox::MakeBox(panel, 7710, 1260, 3735, 3015);
    const QColor &blue = frame::SectionTitleColor;
    const QColor &black = formulabox::ValueColor;
    formulabox::MakeText(box, u"CLabel"_s, u"C"_s, 330, 240, blue);
    formulabox::MakeText(box, u"EqualLabel(0)"_s, u"="_s, 570, 240, blue);
    formulabox::MakeText(box, u"FormulaCLabel"_s, u"c1 × c2 × c3 × c4"_s, 750, 240, black);
    formulabox::MakeText(box, u"EqualLabel(1)"_s, u"="_s, 570, 600, blue);
    formulaCProcess = new ValueLabel(box, u"FormulaCProcessLabel"_s, 750, 600, 2835, 225);
    // This text and the 1.00 of the result below stand until the first Redraw replaces them.
    formulaCProcess->SetValue(u"1.00"_s);
    formulabox::MakeText(box, u"EqualLabel(2)"_s, u"="_s, 570, 960, blue);
    correctionC = new ValueLabel(box, u"CorrectionCLabel"_s, 750, 960, 405, 225);
    correctionC->SetValue(u"1.00"_s);

    const QString captions[] = {u"のり面勾配："_s, u"土質："_s, u"のり面方位："_s, u"降水量："_s};
    const QString names[] = {u"SlopePitchLabel"_s, u"SoilTypeLabel"_s, u"DirectionLabel"_s,
                             u"PrecipitationLabel"_s};
    // Addresses of the members, so that the loop can store each new label in its own field. The
    // three arrays run in parallel: a reordering in one must be made in all, or a value lands
    // beside the wrong caption.
    ValueLabel **values[] = {&slopePitch, &soilType, &direction, &precipitation};
    for (int i = 0; i < 4; ++i) {
        // The rows start at 1680, 1980, 2280 and 2580 twips; the last one ends at 2805, inside the
        // box height of 3015.
        const int top = 1680 + 300 * i;
        formulabox::MakeText(box, u"SiteCaptionLabel(%1)"_s.arg(i), captions[i], 330, top, blue);
        *values[i] = new ValueLabel(box, names[i], 1680, top, 1890, 225);
    }
}

RefferenceCForm::RefferenceCForm(QWidget *parent) : ReferencePanel(parent), d(std::make_unique<Private>())
{
    QLabel *siteTitle = frame::MakeTitle(this, u"立地条件"_s, 825, 1620);
    siteTitle->setObjectName(u"SiteConditionsLabel"_s);
    d->siteConditionsSpread = frame::MakeGrid(this, u"SiteConditionsSpread"_s, 4, 8, 810, 1890, 5325, 1935);
    frame::NameByTitle(siteTitle, d->siteConditionsSpread);
    siteconditions::ApplyDesign(*d->siteConditionsSpread);
    d->bookCaption = frame::MakeCaption(this, u"SelectedBookNameLabel"_s, 780, 3870, 5340, 225);
    frame::MakeTitle(this, u"C．立地条件に対する補正率"_s, 7710, 990)
        ->setObjectName(u"CorrectionTitleLabel"_s);
    d->BuildResultBox(this);
}

RefferenceCForm::~RefferenceCForm() = default;

void RefferenceCForm::Redraw()
{
    const auto &greenData = automation::Require(GreenData());
    // The catalogue never supplies the site correction: always the book.
    d->bookCaption->setText(frame::BookTitleOf(greenData));

    const auto &site = automation::Require(greenData.SiteCondition());
    // Decides more than this line: the same flag later blanks the pitch factor and the result C.
    const bool pitchGiven = site.SlopePitch() != UnsetCurrency;
    d->slopePitch->SetValue(pitchGiven ? PitchText(site.SlopePitch()) : u"-"_s);
    d->soilType->SetValue(fixes::SoilTypeName(site.SoilType()));
    d->direction->SetValue(fixes::DirectionName(site.Direction()));
    const auto &observation = automation::Require(greenData.ObservationInfo());
    const bool precipitationGiven = observation.Precipitarion() != UnsetCurrency;
    d->precipitation->SetValue(precipitationGiven ? frame::PlainText(observation.Precipitarion()) + u" mm"_s
                                                  : u"-"_s);

    // A factor whose input was not given is neither of its alternatives: the
    // panel shows "-" for it and no C, rather than the figure an unset value
    // would give (-999 mm of rain is "dry").
    const CombinationCalcModule::SiteCorrection c = CombinationCalcModule::CalcSiteCorrection(greenData);
    // The order is that of c1 to c4: pitch, soil type, direction, precipitation. The table marks
    // and the product text both use these positions. Soil type and direction always count as
    // given.
    const std::array<bool, 4> given{pitchGiven, true, true, precipitationGiven};
    siteconditions::Mark(*d->siteConditionsSpread, c, given);
    const std::array<automation::Currency, 4> factors{c.c1, c.c2, c.c3, c.c4};
    QString process;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k > 0)
            process += u" × "_s;
        // One decimal per factor, with a dash keeping the place of a missing one: without
        // precipitation the text can read "1.0 × 0.9 × 1.0 × -".
        process += given[k] ? Formatted(factors[k], u"0.0") : u"-"_s;
    }
    d->formulaCProcess->SetValue(process);
    // One missing input is enough to withhold the result, since a product of the remaining factors
    // would look like a complete C.
    const bool allGiven = pitchGiven && precipitationGiven;
    // Taken from the calculation, not multiplied from the rounded texts above. Two decimals matter
    // for a product: 0.9 × 0.9 is 0.81.
    d->correctionC->SetValue(allGiven ? Formatted(c.C, u"0.00") : u"-"_s);
}

} // namespace mixview

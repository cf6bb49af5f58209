/*
 * Lays out the D panel once, in twips, when it is constructed, and writes the design's data into
 * it on each Redraw. The three Build methods create the works-month box, the plant table and the
 * correction tables, and leave in the private object pointers to the widgets that change later.
 * Redraw uses those pointers without a null check, so all three must have run before it. The two
 * correction tables and their sources are fixed texts that Redraw does not touch.
 */
#include "RefferenceDForm.h"

#include "CorrectionTables.h"
#include "PanelFrame.h"
#include "SeasonText.h"

#include <advicewindow/PointButton.h>

#include <fixes/Fixes.h>

#include <automation/Error.h>

#include <controls/DesignFont.h>
#include <controls/FlatButton.h>
#include <controls/SpreadGrid.h>
#include <controls/Units.h>

#include <terracore/GreenData.h>
#include <terracore/PlantProperties.h>

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {
// Both counts go to the plant grid, the centring and the row highlight, and HeaderRows also to the
// filling, so these follow a change here. The column widths and heading texts in BuildPlantSide
// are written per column and must be adapted by hand.
constexpr int HeaderRows = 1;
constexpr int PlantCols = 2;

// Changes a copy of the widget's palette and sets it back, because palette() gives read-only
// access. WindowText is the role in which a label draws its text and a plain frame its line, so
// one helper serves both.
void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}

// A source named under a correction table: 9-point, dark grey, sized to its text.
void MakeSource(QWidget *parent, const QString &name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(controls::PGothicFont(frame::CaptionPoints));
    SetTextColor(label, frame::BookCaptionColor);
    label->adjustSize();
    controls::MoveTwips(label, left, top);
}
} // namespace

class RefferenceDForm::Private
{
public:
    // These pointers do not own their widgets: each widget is a child, direct or through the box,
    // of the panel, which deletes it.
    QLabel *worksMonth = nullptr;
    controls::SpreadGrid *elementASpread = nullptr;
    QLabel *bookCaption = nullptr;
    controls::FlatButton *tipcardButton = nullptr;
    controls::FlatButton *tipcardButton2 = nullptr;
    frame::CentredColumns centred{2, PlantCols, HeaderRows};
    frame::SelectedRow selectedRow;

    void BuildWorksMonthBox(QWidget *panel);
    void BuildPlantSide(QWidget *panel);
    void BuildCorrectionSide(QWidget *panel);
};

// Children of the box are placed relative to it, so the box's origin is subtracted from panel
// coordinates: the caption lands at 4050 - 3960 = 90 and 1380 - 1290 = 90.
void RefferenceDForm::Private::BuildWorksMonthBox(QWidget *panel)
{
    auto *box = new QFrame(panel);
    box->setObjectName(u"WorksMonthBox"_s);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    box->setPalette(pal);
    // A child widget does not paint its Window colour by itself; without this the yellow would not
    // appear.
    box->setAutoFillBackground(true);
    controls::SetGeometryTwips(box, 3960, 1290, 1785, 435);
    auto *caption = new QLabel(u"施工時期"_s, box);
    caption->setObjectName(u"WorksMonthCaptionLabel"_s);
    SetTextColor(caption, frame::SectionTitleColor);
    caption->adjustSize();
    controls::MoveTwips(caption, 4050 - 3960, 1380 - 1290);
    // The month written here is a placeholder until the first Redraw replaces it.
    worksMonth = new QLabel(u"8月"_s, box);
    worksMonth->setObjectName(u"WorksMonthLabel"_s);
    SetTextColor(worksMonth, Qt::black);
    // The label starts 1200 twips into the box and takes the remaining 1785 - 1200 = 585, so it
    // ends at the right edge.
    controls::SetGeometryTwips(worksMonth, 5160 - 3960, 1380 - 1290, 1785 - (5160 - 3960), 225);
}

void RefferenceDForm::Private::BuildPlantSide(QWidget *panel)
{
    QLabel *plantTitle = frame::MakeTitle(panel, u"植物性状表"_s, 615, 1530);
    plantTitle->setObjectName(u"PlantPropertyLabel"_s);
    tipcardButton = advicewindow::MakePointButton(panel, u"TipcardButton"_s, 1800, 1500, [] { return 12; });
    elementASpread = frame::MakePlantGrid(panel, PlantCols, HeaderRows, 615, 1800, 5115, 2535);
    frame::NameByTitle(plantTitle, elementASpread);
    elementASpread->SetColWidth(1, 3285);
    elementASpread->SetColWidth(2, 1500);
    elementASpread->SetText(1, 1, u"植物名"_s);
    elementASpread->SetText(2, 1, u"播種適期（月）"_s);
    // Left without text here, since the caption depends on the design; the user-plant caption
    // beside it is set once and stays.
    bookCaption = frame::MakeCaption(panel, u"SelectedBookNameLabel"_s, 615, 4380, 5100, 225);
    frame::MakeCaption(panel, u"UserPlantLabel"_s, 3735, 4590, 1995, 180)->setText(frame::UserPlantCaption());
}

void RefferenceDForm::Private::BuildCorrectionSide(QWidget *panel)
{
    QLabel *correctionTitle = frame::MakeTitle(panel, u"不適期における補正率"_s, 7320, 1050);
    correctionTitle->setObjectName(u"CorrectionTitleLabel"_s);
    tipcardButton2 = advicewindow::MakePointButton(panel, u"TipcardButton2"_s, 9570, 1020, [] { return 13; });
    auto *outline = new QFrame(panel);
    outline->setObjectName(u"CorrectionFrame"_s);
    outline->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTextColor(outline, frame::BookCaptionColor);
    controls::SetGeometryTwips(outline, 7320, 1320, 4215, 3105);
    controls::SpreadGrid *ranges = frame::MakeGrid(panel, u"vaSpread1"_s, 3, 2, 7560, 1500, 3675, 495);
    correction::ApplyRangeDesign(*ranges);
    frame::NameByTitle(correctionTitle, ranges);
    MakeSource(panel, u"RangeSourceLabel(0)"_s, u"道路土工 のり面工・斜面安定工指針"_s, 8400, 2040);
    MakeSource(panel, u"RangeSourceLabel(1)"_s, u"新・斜面崩壊防止工事の設計と実例"_s, 8430, 2250);
    controls::SpreadGrid *months =
        frame::MakeGrid(panel, u"CorrectionSpread"_s, 3, 6, 7560, 2610, 3765, 1425);
    correction::ApplyMonthDesign(*months);
    // Both tables stand under the one title.
    months->setAccessibleName(correctionTitle->text());
    MakeSource(panel, u"CorrectionSourceLabel"_s, u"のり面保護工施工管理技術テキスト"_s, 8550, 4080);
}

RefferenceDForm::RefferenceDForm(QWidget *parent) : ReferencePanel(parent), d(std::make_unique<Private>())
{
    d->BuildWorksMonthBox(this);
    d->BuildPlantSide(this);
    d->BuildCorrectionSide(this);
}

// Defined here, where Private is a complete type, as unique_ptr needs that to delete it.
RefferenceDForm::~RefferenceDForm() = default;

// The design is required before the first widget is written, so without one this method leaves the
// panel's contents as they were.
void RefferenceDForm::Redraw()
{
    const auto &greenData = automation::Require(GreenData());
    d->bookCaption->setText(frame::PlantTableCaption(greenData));

    controls::SpreadGrid &plants = *d->elementASpread;
    frame::FillPlantTable(plants, automation::Require(PlantPropertiesList()), HeaderRows,
                          [&plants](const terracore::PlantProperties &plant, int row) {
                              // The callback writes column 2 alone, in the row that FillPlantTable
                              // hands it.
                              plants.SetText(2, row, season::SeasonText(plant));
                          });
    // Centring and highlight follow the filling, so that they work on the rows of the current
    // plants.
    d->centred.Apply(plants);
    d->selectedRow.Paint(plants, HeaderRows, ItemIndex(), PlantCols);

    const std::int16_t month = greenData.SeedingMonth();
    // An unset month gives "-"; a month of 4 gives "4月".
    d->worksMonth->setText(month == automation::UnsetValue ? u"-"_s : QString::number(month) + u"月"_s);
    const QString tip = fixes::ButtonToolTip(fixes::PointButtonToolTip);
    d->tipcardButton->SetToolTipText(tip);
    d->tipcardButton2->SetToolTipText(tip);
}

} // namespace mixview

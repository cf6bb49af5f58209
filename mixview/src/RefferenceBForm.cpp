/*
 * Shows how the factor B follows from germination depth and spray thickness, beside a table of the
 * germination depths of the plants. The constructor builds the formula box, the table and three
 * source captions. Redraw sets the captions and fills the table from the plant list, then takes
 * the selected plant's figures from the seeding-rate table and writes the formula in words, in
 * numbers and as a result. The same item index picks the seeding-rate row and the highlighted
 * plant, so both lists must run in the same order.
 */
#include "RefferenceBForm.h"

#include "FormulaBox.h"
#include "PanelFrame.h"

#include <fixes/Fixes.h>

#include <automation/Error.h>

#include <controls/SpreadGrid.h>

#include <terracore/CombinationCalcTable.h>
#include <terracore/CombinationElement.h>
#include <terracore/GreenData.h>
#include <terracore/PlantProperties.h>
#include <terracore/VegetationWorkInfo.h>

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {
using formulabox::ValueLabel;
using terracore::BookType;

constexpr int HeaderRows = 1;
constexpr int PlantCols = 2;

// Used twice: as the depth term of the formula in words, and in the line with numbers while no
// depth is known.
const QString DepthPlaceholder = u"[ 発芽深 ]"_s;

// The depth of the seeding-rate row, or the placeholder while it has none.
QString DepthText(automation::Currency depth)
{
    // Zero and negative depths count as no depth, so a negative unset marker needs no test of its
    // own. A depth of 0.5 gives 0.50.
    return depth > automation::Currency(0) ? frame::Formatted(depth, u"0.00") : DepthPlaceholder;
}

QString ThicknessText(std::int16_t thickness)
{
    // Only the unset marker turns into a dash; a thickness of 0 is still printed as 0.
    return thickness == automation::UnsetValue ? u"-"_s : frame::PlainText(thickness);
}
} // namespace

class RefferenceBForm::Private
{
public:
    ValueLabel *formulaB1 = nullptr;
    ValueLabel *formulaBProcess = nullptr;
    ValueLabel *correctionB = nullptr;
    controls::SpreadGrid *elementASpread = nullptr;
    QLabel *bookName0 = nullptr;
    QLabel *bookName1 = nullptr;
    QLabel *userPlant = nullptr;
    frame::CentredColumns centred{2, PlantCols, HeaderRows};
    frame::SelectedRow selectedRow;

    void BuildFormulaBox(QWidget *panel);
    void SetCaptions(const terracore::GreenData &greenData);
};

void RefferenceBForm::Private::BuildFormulaBox(QWidget *panel)
{
    QFrame *box = formulabox::MakeBox(panel, 400, 2310, 5475, 1455);
    const QColor &blue = frame::SectionTitleColor;
    formulabox::MakeText(box, u"BLabel"_s, u"B"_s, 150, 150, blue);
    formulabox::MakeText(box, u"EqualLabel(0)"_s, u"="_s, 360, 150, blue);
    formulaB1 = new ValueLabel(box, u"FormulaB1Label"_s, 540, 150, 4785, 225);
    formulabox::MakeText(box, u"EqualLabel(1)"_s, u"="_s, 360, 600, blue);
    formulaBProcess = new ValueLabel(box, u"FormulaBProcessLabel"_s, 540, 600, 4155, 225);
    formulabox::MakeText(box, u"EqualLabel(2)"_s, u"="_s, 360, 1050, blue);
    correctionB = new ValueLabel(box, u"CorrectionBLabel"_s, 570, 1050, 705, 225);
}

// Chooses the sources named under the table. The third caption is needed only when two books are
// quoted, since the user-plant line otherwise fits into the second one. Each case that sets texts
// also sets the visibility of the third caption, because the widgets still carry the state of the
// design shown before.
void RefferenceBForm::Private::SetCaptions(const terracore::GreenData &greenData)
{
    // The catalogue takes precedence over the book: with it in use, the book type is not looked
    // at.
    if (greenData.IsUsePelora()) {
        bookName0->setText(frame::CatalogueCaption());
        bookName1->setText(frame::UserPlantCaption());
        userPlant->hide();
        return;
    }
    switch (greenData.BookType()) {
    case BookType::Brown:
        // This book's depth figures are quoted from the other two books.
        bookName0->setText(fixes::BookTitle(BookType::Gray) + u"（引用）"_s);
        bookName1->setText(fixes::BookTitle(BookType::Green) + u"（引用）"_s);
        userPlant->show();
        break;
    case BookType::Gray:
    case BookType::Green:
        bookName0->setText(frame::BookTitleOf(greenData));
        bookName1->setText(frame::UserPlantCaption());
        userPlant->hide();
        break;
    default:
        // No depth figures of their own: the captions stay as they are.
        break;
    }
}

RefferenceBForm::RefferenceBForm(QWidget *parent) : ReferencePanel(parent), d(std::make_unique<Private>())
{
    frame::MakeTitle(this, u"B．吹付厚に対する各工法の補正率"_s, 405, 2010)->setObjectName(u"TitleLabel"_s);
    d->BuildFormulaBox(this);

    QLabel *plantTitle = frame::MakeTitle(this, u"植物性状表"_s, 6810, 990);
    plantTitle->setObjectName(u"PlantPropertyLabel"_s);
    d->elementASpread = frame::MakePlantGrid(this, PlantCols, HeaderRows, 6810, 1260, 4815, 2535);
    frame::NameByTitle(plantTitle, d->elementASpread);
    d->elementASpread->SetColWidth(1, 2985);
    d->elementASpread->SetColWidth(2, 1500);
    d->elementASpread->SetText(1, 1, u"植物名"_s);
    d->elementASpread->SetText(2, 1, u"発芽深(cm)"_s);
    d->bookName0 = frame::MakeCaption(this, u"BookNameLabel(0)"_s, 7830, 3840, 3780, 180);
    d->bookName1 = frame::MakeCaption(this, u"BookNameLabel(1)"_s, 7800, 4050, 3810, 180);
    d->userPlant = frame::MakeCaption(this, u"UserPlantLabel"_s, 9600, 4260, 1995, 180);
    d->userPlant->setText(frame::UserPlantCaption());
    d->userPlant->hide();
}

RefferenceBForm::~RefferenceBForm() = default;

void RefferenceBForm::Redraw()
{
    const auto &greenData = automation::Require(GreenData());
    d->SetCaptions(greenData);

    controls::SpreadGrid &plants = *d->elementASpread;
    frame::FillPlantTable(plants, automation::Require(PlantPropertiesList()), HeaderRows,
                          [&plants](const terracore::PlantProperties &plant, int row) {
                              frame::SetRangeCell(plants, 2, row, plant.GerminatingDepthLow(),
                                                  plant.GerminatingDepthHigh());
                          });
    d->centred.Apply(plants);

    // The seeding-rate row is a different object from the plant properties above: it holds the one
    // depth used in the calculation, whereas the table shows the Low/High range.
    const auto &element =
        automation::Require(automation::Require(greenData.CombinationCalcTable()).Item(ItemIndex()));
    const auto &work = automation::Require(greenData.VegetationWorkInfo());
    // The units are part of the fixed text, so they stay when a value is missing: depth 0.5 and
    // thickness 5 give "0.50cm ÷ 5cm", an unset thickness gives "0.50cm ÷ -cm".
    d->formulaBProcess->SetValue(DepthText(element.GerminatingDepth()) + u"cm ÷ "_s +
                                 ThicknessText(work.MaterialThickness()) + u"cm"_s);
    d->formulaB1->SetValue(DepthPlaceholder + u"cm ÷ [ 吹付厚("_s + fixes::WorkName(work.VegetationWorkID()) +
                           u") ]cm"_s);
    // An unset B leaves the result blank, so that the marker value never appears as a figure. A B
    // of 0 counts as set and shows as 0.00.
    const bool hasB = element.B() != automation::UnsetCurrency;
    d->correctionB->SetValue(hasB ? frame::Formatted(element.B(), u"0.00") : QString());
    d->selectedRow.Paint(plants, HeaderRows, ItemIndex(), PlantCols);
}

} // namespace mixview

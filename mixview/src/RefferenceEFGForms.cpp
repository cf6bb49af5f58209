// The E, F and G panels: one property table each, differing only in the
// heading and in how a plant's value is written.

#include "RefferenceEForm.h"
#include "RefferenceFForm.h"
#include "RefferenceGForm.h"

#include "PropertyTable.h"

#include <controls/DesignFont.h>
#include <controls/SpreadGrid.h>

#include <automation/Currency.h>
#include <automation/Error.h>

#include <terracore/GreenData.h>
#include <terracore/PlantProperties.h>
#include <terracore/PlantPropertiesList.h>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {
using automation::UnsetCurrency;

// Wide enough for every figure below 100 000 grains per gram.
constexpr qsizetype GrainWidth = 7;

void WriteRate(controls::SpreadGrid &grid, int row, const terracore::PlantProperties &plant)
{
    frame::SetRangeCell(grid, 2, row, plant.GerminatingRateLow(), plant.GerminatingRateHigh());
}

void WriteGrains(controls::SpreadGrid &grid, int row, const terracore::PlantProperties &plant)
{
    // A new plant record holds -1, not -999: no count of grains is negative,
    // so any negative figure is one nobody has given.
    const automation::Currency grains = plant.GrainPerGram();
    if (grains == UnsetCurrency || grains < automation::Currency(0)) {
        grid.SetText(2, row, u"-"_s);
        return;
    }
    // A figure longer than the width is written whole.
    grid.SetText(2, row, frame::Formatted(grains, u"0.0").rightJustified(GrainWidth, u' '));
}

void WritePurity(controls::SpreadGrid &grid, int row, const terracore::PlantProperties &plant)
{
    if (plant.Purity() == automation::UnsetValue)
        grid.SetText(2, row, u"-"_s);
    else
        grid.SetNumber(2, row, plant.Purity());
}

// The font of F's values, fixed pitch, so that the padded numbers line up.
const QFont &GrainFont()
{
    static const QFont font = controls::GothicFont(frame::GridPoints);
    return font;
}

void WriteGrainsFixedPitch(controls::SpreadGrid &grid, int row, const terracore::PlantProperties &plant)
{
    WriteGrains(grid, row, plant);
    grid.SetCellFont(2, row, GrainFont());
}
} // namespace

class RefferenceEForm::Private : public property::PropertyTable
{
    using PropertyTable::PropertyTable;
};

RefferenceEForm::RefferenceEForm(QWidget *parent)
    : ReferencePanel(parent), d(std::make_unique<Private>(this, u"発芽率（%）"_s))
{
}

RefferenceEForm::~RefferenceEForm() = default;

void RefferenceEForm::Redraw()
{
    d->Fill(ItemIndex(), automation::Require(GreenData()), automation::Require(PlantPropertiesList()),
            &WriteRate);
}

class RefferenceFForm::Private : public property::PropertyTable
{
    using PropertyTable::PropertyTable;
};

RefferenceFForm::RefferenceFForm(QWidget *parent)
    : ReferencePanel(parent), d(std::make_unique<Private>(this, u"単位粒数（粒/g）"_s))
{
}

RefferenceFForm::~RefferenceFForm() = default;

void RefferenceFForm::Redraw()
{
    d->Fill(ItemIndex(), automation::Require(GreenData()), automation::Require(PlantPropertiesList()),
            &WriteGrainsFixedPitch);
}

class RefferenceGForm::Private : public property::PropertyTable
{
    using PropertyTable::PropertyTable;
};

RefferenceGForm::RefferenceGForm(QWidget *parent)
    : ReferencePanel(parent), d(std::make_unique<Private>(this, u"純度（%）"_s))
{
}

RefferenceGForm::~RefferenceGForm() = default;

void RefferenceGForm::Redraw()
{
    d->Fill(ItemIndex(), automation::Require(GreenData()), automation::Require(PlantPropertiesList()),
            &WritePurity);
}

} // namespace mixview

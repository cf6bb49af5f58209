/*
 * Keeps a table of the design's plants, a row of buttons and a form in step with the design. An
 * edit in the form passes through one shared lambda, which gathers the selected plant's entries,
 * lets the field's setter write them and calls Changed. Changed redraws the table, selects a row,
 * which refills the form, and then emits DesignChanged. Filling an editor can emit the same signal
 * as a user's edit, so a shared filling flag stops those signals from writing back. Table row r
 * stands for plant r + 1, and SetDesign must have run before the list can be drawn.
 */
#include "PlantListEditor.h"

#include "FixedNames.h"
#include "HostDesign.h"
#include "PlantDatabase.h"
#include "SeedTablePrinter.h"
#include "StepWidgets.h"

#include <terracore/Terracore.h>

#include <fixes/Fixes.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace host {

using automation::Currency;
using terracore::PlantProperties;
using namespace Qt::StringLiterals;

namespace {

// The lower end decides: when it is unset the text is "-" whatever the upper end holds. With only
// the lower end set, say 60, the text is that figure alone.
QString RangeText(Currency low, Currency high)
{
    if (low == automation::UnsetCurrency)
        return u"-"_s;
    if (high == automation::UnsetCurrency)
        return FigureText(low);
    return FigureText(low) + u"～"_s + FigureText(high);
}

QString SeasonText(const PlantProperties &p)
{
    // Months are whole numbers; widening them to Currency lets them share RangeText and its test
    // for unset ends.
    const auto period = [](std::int16_t b, std::int16_t e) { return RangeText(Currency(b), Currency(e)); };
    QStringList periods;
    for (const QString &t : {period(p.SeedingSeasonBegin1(), p.SeedingSeasonEnd1()),
                             period(p.SeedingSeasonBegin2(), p.SeedingSeasonEnd2())}) {
        if (t != u"-"_s)
            periods << t;
    }
    // Periods are joined by commas and share one 月 at the end. A period without a beginning was
    // left out above, and with neither period given the result is "-" without 月.
    return periods.isEmpty() ? u"-"_s : periods.join(u", "_s) + u"月"_s;
}

QStringList PlantCells(const PlantProperties &p)
{
    // The cells follow the order of the header labels set in the constructor; a column added here
    // needs its label and the column count there. The name tables are indexed from 0: plant class
    // and saving type are shifted down by one, so class 1 reads name 0, while the used type is an
    // index already. A grain count of 0 or less, such as the −1 held for "not given", is shown as
    // unset.
    return {QString::fromStdU16String(p.PlantName()),
            FixedNameOrDash(fixes::UsedTypeName, static_cast<std::int32_t>(p.UsedType())),
            FixedNameOrDash(fixes::PlantClassName, static_cast<std::int32_t>(p.PlantClass()) - 1),
            RangeText(p.GerminatingDepthLow(), p.GerminatingDepthHigh()),
            RangeText(p.GerminatingRateLow(), p.GerminatingRateHigh()),
            FigureText(p.GrainPerGram() > Currency(0) ? p.GrainPerGram() : automation::UnsetCurrency),
            FigureText(Currency(p.Purity())),
            SeasonText(p),
            FixedNameOrDash(fixes::PlantTableName, static_cast<std::int32_t>(p.SavingType()) - 1)};
}

// A decimal value of a plant's properties that the form edits.
struct DecimalRow
{
    const char16_t *caption;
    // Looks up the accepted range in PlantPropertyFields and, behind "Plant_", names the spin box.
    // That object name is also the merge key of the field's edits.
    QLatin1StringView key;
    const char16_t *suffix;
    std::function<Currency(const PlantProperties &)> get;
    std::function<void(PlantProperties &, Currency)> set;
    /// What the plant holds when the value is not given.
    Currency unset = automation::UnsetCurrency;
};

// A whole number of a plant's properties, read and written as int.
struct WholeRow
{
    const char16_t *caption;
    QLatin1StringView key;
    const char16_t *suffix;
    std::function<int(const PlantProperties &)> get;
    std::function<void(PlantProperties &, int)> set;
};

// The constructor makes one spin box per row in this order, and ShowPlant pairs box i with row i
// again. The connected slots keep references to these rows, which works because the array lives as
// long as the program.
const DecimalRow DecimalRows[] = {
    {u"発芽深 下限", "germinatingDepthLow"_L1, u" cm", &PlantProperties::GerminatingDepthLow,
     &PlantProperties::SetGerminatingDepthLow},
    {u"発芽深 上限", "germinatingDepthHigh"_L1, u" cm", &PlantProperties::GerminatingDepthHigh,
     &PlantProperties::SetGerminatingDepthHigh},
    {u"発芽率 下限", "germinatingRateLow"_L1, u" %", &PlantProperties::GerminatingRateLow,
     &PlantProperties::SetGerminatingRateLow},
    {u"発芽率 上限", "germinatingRateHigh"_L1, u" %", &PlantProperties::GerminatingRateHigh,
     &PlantProperties::SetGerminatingRateHigh},
    {u"単位粒数", "grainPerGram"_L1, u" 粒/g", &PlantProperties::GrainPerGram,
     &PlantProperties::SetGrainPerGram, Currency(-1)},
};

// Wraps a getter and setter of a narrower type so that one kind of spin box serves them all. The
// value is cast back to the type the getter returns, so the range of the field has to fit that
// type.
template <class Get, class Set>
WholeRow Whole(const char16_t *caption, QLatin1StringView key, const char16_t *suffix, Get get, Set set)
{
    return {caption, key, suffix, [get](const PlantProperties &p) { return static_cast<int>((p.*get)()); },
            [set](PlantProperties &p, int v) { (p.*set)(static_cast<decltype(((p.*get)()))>(v)); }};
}

const std::vector<WholeRow> &WholeRows()
{
    using P = PlantProperties;
    // Built once, on the first call, and never changed afterwards: the slots of the spin boxes
    // hold references to its elements.
    static const std::vector<WholeRow> rows{
        Whole(u"純度", "purity"_L1, u" %", &P::Purity, &P::SetPurity),
        Whole(u"播種適期1 から", "seedingSeasonBegin1"_L1, u" 月", &P::SeedingSeasonBegin1,
              &P::SetSeedingSeasonBegin1),
        Whole(u"播種適期1 まで", "seedingSeasonEnd1"_L1, u" 月", &P::SeedingSeasonEnd1,
              &P::SetSeedingSeasonEnd1),
        Whole(u"播種適期2 から", "seedingSeasonBegin2"_L1, u" 月", &P::SeedingSeasonBegin2,
              &P::SetSeedingSeasonBegin2),
        Whole(u"播種適期2 まで", "seedingSeasonEnd2"_L1, u" 月", &P::SeedingSeasonEnd2,
              &P::SetSeedingSeasonEnd2),
    };
    return rows;
}

// A plant's name is kept in each of its entries.
void NamePlant(const PlantRecord &p, const QString &name)
{
    const std::u16string text = name.toStdU16String();
    // The properties and the calculation row are always there, but a plant without an entry among
    // the used plants has a null `used`.
    p.properties->SetPlantName(text);
    p.row->SetPlantName(text);
    if (p.used)
        p.used->SetPlantName(text);
}

} // namespace

class PlantListEditor::Private
{
public:
    PlantProperties *Selected() const
    {
        // currentRow is −1 when nothing is selected. The row is also checked against the design's
        // count, because the table can still show the old rows until ShowList has run. Items are
        // counted from 1, hence row + 1.
        const int row = list->currentRow();
        return host && row >= 0 && row < host->plantProperties->Count()
                   ? host->plantProperties->Item(static_cast<std::int16_t>(row + 1)).get()
                   : nullptr;
    }

    HostDesign *host = nullptr;
    // True while code, not the user, fills the widgets; the edit lambda then writes nothing and
    // ShowPlant leaves the form's values alone.
    bool filling = false;
    QTableWidget *list = nullptr;
    QPushButton *remove = nullptr, *up = nullptr, *down = nullptr;
    QWidget *form = nullptr;
    QLineEdit *name = nullptr;
    QComboBox *usedType = nullptr;
    QComboBox *plantClass = nullptr;
    // Element i belongs to DecimalRows[i], as element i of `wholes` does to WholeRows()[i].
    std::vector<QDoubleSpinBox *> decimals;
    std::vector<QSpinBox *> wholes;
};

PlantListEditor::PlantListEditor(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    // Comes before the fixed names are read for the two combo boxes below.
    fixes::InitFixes();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->list = new QTableWidget(this);
    d->list->setObjectName(u"PlantList"_s);
    d->list->setAccessibleName(u"導入植物"_s);
    d->list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->list->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A list to choose a row from: the arrows move in it, Tab goes on to the
    // buttons and the plant's fields (it would walk every cell and wrap).
    d->list->setTabKeyNavigation(false);
    d->list->verticalHeader()->setVisible(false);
    // Room for a handful of plants above the form, however low the page.
    d->list->setMinimumHeight(d->list->fontMetrics().height() * 10);
    d->list->setColumnCount(9);
    d->list->setHorizontalHeaderLabels({u"植物名"_s, u"区分"_s, u"分類"_s, u"発芽深(cm)"_s, u"発芽率(%)"_s,
                                        u"単位粒数(粒/g)"_s, u"純度(%)"_s, u"播種適期"_s, u"出典"_s});
    layout->addWidget(d->list);

    auto *buttons = new QHBoxLayout;
    QPushButton *add = Button(this, u"AddPlantButton"_s, u"追加(&A)"_s);
    QPushButton *database = Button(this, u"AddFromDatabaseButton"_s, u"植物データベースから(&B)…"_s);
    d->remove = Button(this, u"RemovePlantButton"_s, u"削除(&D)"_s);
    d->up = Button(this, u"MovePlantUpButton"_s, u"上へ(&U)"_s);
    d->down = Button(this, u"MovePlantDownButton"_s, u"下へ(&O)"_s);
    for (QPushButton *b : {add, database, d->remove, d->up, d->down})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { AddPlant(u"新しい植物"_s); });
    // The editor only passes the request on; the plants chosen come back through AddPlants.
    connect(database, &QPushButton::clicked, this, &PlantListEditor::DatabaseRequested);
    connect(d->remove, &QPushButton::clicked, this, &PlantListEditor::RemoveSelected);
    connect(d->up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(d->down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    // Also fires when code moves the current cell, so ShowPlant has to cope with being called in
    // the middle of ShowList.
    connect(d->list, &QTableWidget::currentCellChanged, this, [this] { ShowPlant(); });

    d->form = new QWidget(this);
    auto *form = new QFormLayout(d->form);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(u"植物名(&M)"_s, d->name = TextBox(d->form, u"PlantNameEdit"_s));
    form->addRow(u"区分"_s, d->usedType = Choices(d->form, u"PlantUsedTypeCombo"_s, fixes::UsedTypeName));
    d->plantClass = new QComboBox(d->form);
    d->plantClass->setObjectName(u"PlantClassCombo"_s);
    // The item data is the class value, one more than the name's index: the first item carries 1.
    // This is the reverse of the shift in PlantCells.
    for (int r = 0; r < static_cast<int>(fixes::PlantClassName.Size()); ++r)
        d->plantClass->addItem(fixes::PlantClassName(r), r + 1);
    form->addRow(u"分類"_s, d->plantClass);
    for (const DecimalRow &row : DecimalRows) {
        auto *box = DecimalBox(d->form, u"Plant_"_s + row.key, RangeOf(PlantPropertyFields(), row.key), 2,
                               QString::fromUtf16(row.suffix));
        form->addRow(QString::fromUtf16(row.caption), box);
        d->decimals.push_back(box);
    }
    for (const WholeRow &row : WholeRows()) {
        auto *box = WholeBox(d->form, u"Plant_"_s + row.key, RangeOf(PlantPropertyFields(), row.key),
                             QString::fromUtf16(row.suffix));
        form->addRow(QString::fromUtf16(row.caption), box);
        d->wholes.push_back(box);
    }
    layout->addWidget(d->form);

    // Each editor of the form writes into the selected plant.
    const auto edit = [this](const QString &what, const QString &key,
                             const std::function<void(PlantRecord &)> &apply) {
        // Without the filling test, showing a plant would write its values back and report a
        // change the user never made.
        if (d->filling || !d->Selected())
            return;
        // The three collections are read at the same index. The used plants can be fewer: with 10
        // plants and 7 used ones, plant 8 gets a null `used`. The last member stays null, as no
        // setter passed to this lambda reads it.
        const auto index = static_cast<std::int16_t>(d->list->currentRow() + 1);
        PlantRecord plant{d->host->plantProperties->Item(index).get(),
                          d->host->design->CombinationCalcTable()->Item(index).get(),
                          index <= d->host->design->UsedPlants()->Count()
                              ? d->host->design->UsedPlants()->Item(index).get()
                              : nullptr,
                          nullptr};
        apply(plant);
        // The key is the editor's object name, so a receiver can tell further edits of one field
        // from adding, removing or moving, which send an empty key.
        Changed(what, key, index);
    };
    // textEdited, unlike textChanged, is not emitted by setText, so only typing renames the plant.
    connect(d->name, &QLineEdit::textEdited, this, [edit, this](const QString &text) {
        edit(u"植物名"_s, d->name->objectName(), [&text](PlantRecord &p) { NamePlant(p, text); });
    });
    connect(d->usedType, &QComboBox::currentIndexChanged, this, [edit, this](int) {
        const auto type = static_cast<terracore::UsedType>(d->usedType->currentData().toInt());
        edit(u"区分"_s, d->usedType->objectName(), [type](PlantRecord &p) {
            // The used type is held in each of the plant's entries and must be written to all of
            // them; the plant class below goes into the properties only.
            p.properties->SetUsedType(type);
            p.row->SetUsedType(type);
            if (p.used)
                p.used->SetUsedType(type);
        });
    });
    connect(d->plantClass, &QComboBox::currentIndexChanged, this, [edit, this](int) {
        const auto value = static_cast<terracore::PlantClass>(d->plantClass->currentData().toInt());
        edit(u"分類"_s, d->plantClass->objectName(),
             [value](PlantRecord &p) { p.properties->SetPlantClass(value); });
    });
    for (std::size_t i = 0; i < d->decimals.size(); ++i) {
        QDoubleSpinBox *box = d->decimals[i];
        const DecimalRow &row = DecimalRows[i];
        connect(box, &QDoubleSpinBox::valueChanged, this, [edit, box, &row](double value) {
            // Passing the row's own unset value makes a grain count that is not given go into the
            // plant as −1 instead of UnsetCurrency. ShowPlant translates the other way.
            const Currency figure = DecimalOf(box, value, row.unset);
            edit(QString::fromUtf16(row.caption), box->objectName(),
                 [&row, figure](PlantRecord &p) { row.set(*p.properties, figure); });
        });
    }
    for (std::size_t i = 0; i < d->wholes.size(); ++i) {
        QSpinBox *box = d->wholes[i];
        const WholeRow &row = WholeRows()[i];
        connect(box, &QSpinBox::valueChanged, this, [edit, box, &row](int value) {
            const int figure = WholeOf(box, value);
            edit(QString::fromUtf16(row.caption), box->objectName(),
                 [&row, figure](PlantRecord &p) { row.set(*p.properties, figure); });
        });
    }
}

PlantListEditor::~PlantListEditor()
{
    // The child widgets are destroyed by the QWidget base, after `d` is gone. A signal sent by one
    // of them that late would run a slot that uses `d`.
    DisconnectChildren(this);
}

void PlantListEditor::SetDesign(HostDesign &host)
{
    // Read before ShowList, which can move the current row when the table shrinks. The same
    // position stays selected in the new design; with no row selected, −1 becomes plant 1.
    const int row = d->list->currentRow();
    d->host = &host;
    ShowList();
    SelectPlant(static_cast<std::int16_t>(std::max(row, 0) + 1));
}

std::int16_t PlantListEditor::SelectedPlant() const
{
    return d->Selected() ? static_cast<std::int16_t>(d->list->currentRow() + 1) : 0;
}

void PlantListEditor::SelectPlant(std::int16_t index)
{
    const int rows = d->list->rowCount();
    // An index out of range selects the nearest row: with 3 rows, index 5 gives row 2 and index 0
    // gives row 0.
    if (rows > 0)
        d->list->setCurrentCell(std::clamp(index - 1, 0, rows - 1), 0);
    // currentCellChanged is not emitted when the cell stays the same, yet the plant behind it may
    // have changed, so the form is refreshed here in any case.
    ShowPlant();
}

void PlantListEditor::AddPlant(const QString &name)
{
    if (!d->host)
        return;
    // The qualifier is needed because the member AddPlant hides the free function. The new plant
    // is the last one, so the count is its index.
    NamePlant(host::AddPlant(*d->host), name);
    Changed(u"植物の追加"_s, {}, d->host->plantProperties->Count());
}

void PlantListEditor::AddPlants(const std::vector<DatabasePlant> &plants)
{
    if (!d->host || plants.empty())
        return;
    // All plants go in before the single call of Changed, so the batch is reported as one change.
    for (const DatabasePlant &plant : plants)
        AddDatabasePlant(*d->host, plant);
    Changed(u"植物データベースからの追加"_s, {}, d->host->plantProperties->Count());
}

void PlantListEditor::RemoveSelected()
{
    const std::int16_t index = SelectedPlant();
    // Also covers an editor without a design, for which SelectedPlant gives 0.
    if (index == 0)
        return;
    RemovePlant(*d->host, index);
    // The same index now means the plant that followed the removed one; after removing the last
    // plant, SelectPlant clamps to the new last.
    Changed(u"植物の削除"_s, {}, index);
}

void PlantListEditor::MoveSelected(int by)
{
    const std::int16_t index = SelectedPlant();
    const int to = index + by;
    // Moving plant 1 up gives 0 and moving the last one down gives count + 1; both are ignored.
    if (index == 0 || to < 1 || to > d->host->plantProperties->Count())
        return;
    MovePlant(*d->host, index, static_cast<std::int16_t>(to));
    Changed(u"植物の並べ替え"_s, {}, static_cast<std::int16_t>(to));
}

void PlantListEditor::Changed(const QString &what, const QString &mergeKey, std::int16_t select)
{
    // Table, selection and form are brought up to date before the signal, so a receiver that asks
    // for SelectedPlant gets the plant just changed.
    ShowList();
    SelectPlant(select);
    Q_EMIT DesignChanged(what, mergeKey);
}

void PlantListEditor::ShowList()
{
    const auto &list = *d->host->plantProperties;
    // The earlier state is restored at the end instead of false, so a call made while filling does
    // not end it.
    const bool wasFilling = d->filling;
    d->filling = true;
    // Shrinking the table can move the current cell and so call ShowPlant, which then updates the
    // buttons but not the form. Rows that remain keep their items; new rows have none until the
    // loop creates them.
    d->list->setRowCount(list.Count());
    for (std::int16_t i = 1; i <= list.Count(); ++i) {
        const QStringList cells = PlantCells(*list.Item(i));
        for (int c = 0; c < cells.size(); ++c) {
            QTableWidgetItem *item = d->list->item(i - 1, c);
            if (!item)
                d->list->setItem(i - 1, c, item = new QTableWidgetItem);
            item->setText(cells[c]);
        }
    }
    d->list->resizeColumnsToContents();
    d->filling = wasFilling;
}

void PlantListEditor::ShowPlant()
{
    const PlantProperties *p = d->Selected();
    // The enabled states are set before the early return, so they are also right with no plant
    // selected.
    d->form->setEnabled(p != nullptr);
    const int row = d->list->currentRow();
    d->remove->setEnabled(p != nullptr);
    d->up->setEnabled(p && row > 0);
    d->down->setEnabled(p && row + 1 < d->list->rowCount());
    if (!p || d->filling)
        return;
    d->filling = true;
    // setText moves the cursor to the end. Each keystroke comes back here through Changed, so an
    // equal text is left alone to let the user type in the middle of a name.
    if (d->name->text() != QString::fromStdU16String(p->PlantName()))
        d->name->setText(QString::fromStdU16String(p->PlantName()));
    Select(d->usedType, static_cast<int>(p->UsedType()));
    Select(d->plantClass, static_cast<int>(p->PlantClass()));
    for (std::size_t i = 0; i < d->decimals.size(); ++i) {
        const Currency value = DecimalRows[i].get(*p);
        // A value equal to the row's own unset mark, such as a grain count of −1, is handed on as
        // UnsetCurrency, the one mark used for display.
        ShowDecimal(d->decimals[i], value == DecimalRows[i].unset ? automation::UnsetCurrency : value);
    }
    for (std::size_t i = 0; i < d->wholes.size(); ++i)
        ShowWhole(d->wholes[i], WholeRows()[i].get(*p));
    d->filling = false;
}

} // namespace host

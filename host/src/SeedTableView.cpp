#include "SeedTableView.h"

#include "HostDesign.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"

#include <QHeaderView>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

constexpr int NameColumn = 0;
constexpr int AColumn = 1;
constexpr int FirstFactorColumn = 2; // B; G is FirstFactorColumn + 5

QTableWidgetItem *Cell(const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

QTableWidgetItem *FactorCell(const SeedTableRow &row, Factor f)
{
    auto *item = Cell(FigureText(row.Of(f)) + (row.IsOverridden(f) ? u"*"_s : QString()), true);
    if (row.IsOverridden(f)) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setBackground(QColor(255, 255, 192));
        item->setToolTip(u"手入力の値です。空にすると設計から求めた値に戻ります。"_s);
    }
    return item;
}

} // namespace

SeedTableView::SeedTableView(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(u"SeedTable"_s);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableWidget::itemChanged, this, &SeedTableView::OnItemChanged);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (!m_filling && row != previous && row >= 0 && row < rowCount() - 1)
            Q_EMIT PlantSelected(static_cast<std::int16_t>(row + 1));
    });
}

void SeedTableView::Show(const SeedTable &table)
{
    m_filling = true;
    const int selected = currentRow();
    setColumnCount(13);
    setHorizontalHeaderLabels({u"植物名"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s,
                               u"W(g/m2)"_s, u"W(B無)"_s, u"W(g/m3)"_s, u"配合量(g)"_s + table.quantityBasis,
                               u"発注量(kg)"_s});
    const int rows = static_cast<int>(table.rows.size());
    setRowCount(rows + 1);
    for (int r = 0; r < rows; ++r) {
        const SeedTableRow &row = table.rows[static_cast<std::size_t>(r)];
        auto *name = Cell(row.plantName, false);
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setItem(r, NameColumn, name);
        setItem(r, AColumn, Cell(FigureText(row.A), true));
        for (const Factor f : DerivedFactors)
            setItem(r, FirstFactorColumn + static_cast<int>(f), FactorCell(row, f));
        setItem(r, 8, Cell(QuantityText(row.wm2), false));
        setItem(r, 9, Cell(QuantityText(row.wm2WithoutDepth), false));
        setItem(r, 10, Cell(QuantityText(row.wm3), false));
        setItem(r, 11, Cell(QuantityText(row.mixQuantity), false));
        setItem(r, 12, Cell(QuantityText(row.orderKg), false));
    }
    const QStringList totals{u"合計"_s,
                             FigureText(table.totalA),
                             {},
                             {},
                             {},
                             {},
                             {},
                             {},
                             QuantityText(table.totalWm2),
                             QuantityText(table.totalWm2WithoutDepth),
                             QuantityText(table.totalWm3),
                             QuantityText(table.totalMixQuantity),
                             QuantityText(table.totalOrderKg)};
    for (int c = 0; c < totals.size(); ++c) {
        auto *item = Cell(totals[c], false);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        setItem(rows, c, item);
    }
    resizeColumnsToContents();
    if (rows > 0)
        setCurrentCell(std::clamp(selected, 0, rows - 1), NameColumn);
    m_filling = false;
}

std::int16_t SeedTableView::SelectedPlant() const
{
    const int row = currentRow();
    return static_cast<std::int16_t>(row >= 0 && row < rowCount() - 1 ? row + 1 : 1);
}

void SeedTableView::OnItemChanged(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    const auto index = static_cast<std::int16_t>(item->row() + 1);
    QString text = item->text().trimmed();
    text.remove(u'*');
    if (text == u"-"_s)
        text.clear();
    if (!text.isEmpty() && !ParseFigure(text)) {
        Q_EMIT EntryRejected();
        return;
    }
    if (item->column() == AColumn)
        Q_EMIT ExpectedCountEdited(index, text);
    else if (item->column() >= FirstFactorColumn && item->column() < FirstFactorColumn + 6)
        Q_EMIT FactorEdited(index, item->column() - FirstFactorColumn, text);
}

} // namespace host

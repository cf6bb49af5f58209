/*
 * Shows a SeedTable as an editable grid and reports what the user does, without changing the
 * design itself. Show refills the cells; A and the factors can be edited, and OnItemChanged passes
 * the typed text through Emit as a signal. Filling also changes cells and the current row, so
 * m_filling is up during Show and keeps those changes from being taken for the user's. Rows count
 * from 0, plants from 1, and the last row holds the totals.
 */
#include "SeedTableView.h"

#include "HostDesign.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace host {

using namespace Qt::StringLiterals;

namespace {

constexpr int NameColumn = 0;
constexpr int AColumn = 1;
constexpr int FirstFactorColumn = 2; // B; G is FirstFactorColumn + 5
// The name, A, six factors and five quantities; the titles and the totals must both have this many
// entries.
constexpr int ColumnCount = 13;

void Emphasise(QTableWidgetItem &item, bool bold)
{
    QFont font = item.font();
    font.setBold(bold);
    item.setFont(font);
}

} // namespace

SeedTableView::SeedTableView(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(u"SeedTable"_s);
    setAccessibleName(u"播種量計算表"_s);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    setColumnCount(ColumnCount);
    connect(this, &QTableWidget::itemChanged, this, &SeedTableView::OnItemChanged);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // The totals row is no plant and gives no signal, and neither does a move within one row.
        if (!m_filling && row != previous && row >= 0 && row < rowCount() - 1)
            Q_EMIT PlantSelected(static_cast<std::int16_t>(row + 1));
    });
}

// Lets Tab walk the cells but leave the table at its last cell, and Shift+Tab at its first,
// instead of wrapping round. Other moves keep Qt's behaviour.
QModelIndex SeedTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (action == MoveNext || action == MovePrevious)) {
        const bool atEnd = action == MoveNext
                               ? current.row() == rowCount() - 1 && current.column() == columnCount() - 1
                               : current.row() == 0 && current.column() == 0;
        // Not moving makes the view pass the key on, and the focus goes on.
        if (atEnd || (modifiers & Qt::ControlModifier))
            return current;
    }
    return QTableWidget::moveCursor(action, modifiers);
}

void SeedTableView::keyPressEvent(QKeyEvent *event)
{
    const bool controlTab = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                            (event->modifiers() & Qt::ControlModifier);
    if (!controlTab) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // Qt moves the focus on Tab only without Ctrl; here Ctrl+Tab leaves the
    // table, as it leaves a text box.
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    // The call goes past QAbstractItemView's own version, which refuses to move the focus while
    // Tab walks the cells.
    QAbstractScrollArea::focusNextPrevChild(forward);
    event->accept();
}

// Creates a cell at first use and reuses it afterwards; setItem gives it to the table, which
// deletes it. The alignment is set before that, while the cell cannot yet signal a change.
QTableWidgetItem *SeedTableView::CellAt(int row, int column)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, cell);
    }
    return cell;
}

// Both setText and setFlags can emit itemChanged, so this is to be called with m_filling up.
void SeedTableView::SetCell(int row, int column, const QString &text, bool editable)
{
    QTableWidgetItem *cell = CellAt(row, column);
    cell->setText(text);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsEditable;
    cell->setFlags(flags);
}

void SeedTableView::ShowHeader(const SeedTable &table)
{
    const QStringList titles{u"植物名"_s,    u"A"_s,      u"B"_s,       u"C"_s,
                             u"D"_s,         u"E"_s,      u"F"_s,       u"G"_s,
                             u"W(g/m2)"_s,   u"W(B無)"_s, u"W(g/m3)"_s, u"配合量(g)"_s + table.quantityBasis,
                             u"発注量(kg)"_s};
    for (int c = 0; c < ColumnCount; ++c) {
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem);
        horizontalHeaderItem(c)->setText(titles[c]);
    }
}

void SeedTableView::Show(const SeedTable &table)
{
    m_filling = true;
    ShowHeader(table);
    const int rows = static_cast<int>(table.rows.size());
    setRowCount(rows + 1);
    for (int r = 0; r < rows; ++r) {
        const SeedTableRow &row = table.rows[static_cast<std::size_t>(r)];
        SetCell(r, NameColumn, row.plantName, false);
        CellAt(r, NameColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetCell(r, AColumn, FigureText(row.A), true);
        for (const Factor f : DerivedFactors) {
            const int column = FirstFactorColumn + static_cast<int>(f);
            const bool byHand = row.IsOverridden(f);
            SetCell(r, column, FigureText(row.Of(f)) + (byHand ? u"*"_s : QString()), true);
            QTableWidgetItem *cell = CellAt(r, column);
            // Bold, background and tip are set both ways because the cell is reused: a factor back
            // at its derived value must lose them.
            Emphasise(*cell, byHand);
            cell->setBackground(byHand ? QBrush(QColor(255, 255, 192)) : QBrush());
            cell->setToolTip(byHand ? u"手入力の値です。空にすると設計から求めた値に戻ります。"_s
                                    : QString());
        }
        // Columns 8 to 12 follow the six factors, which take 2 to 7.
        SetCell(r, 8, QuantityText(row.wm2), false);
        SetCell(r, 9, QuantityText(row.wm2WithoutDepth), false);
        SetCell(r, 10, QuantityText(row.wm3), false);
        SetCell(r, 11, QuantityText(row.mixQuantity), false);
        SetCell(r, 12, QuantityText(row.orderKg), false);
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
        SetCell(rows, c, totals[c], false);
        Emphasise(*CellAt(rows, c), true);
    }
    resizeColumnsToContents();
    // A current cell that is missing or on the totals row goes to the first plant. This runs
    // before m_filling is lowered, so no PlantSelected follows.
    if (rows > 0 && (currentRow() < 0 || currentRow() >= rows))
        setCurrentCell(0, NameColumn);
    m_filling = false;
}

// Falls back to 1 when no row or the totals row is current; otherwise row 2, counted from 0, is
// plant 3.
std::int16_t SeedTableView::SelectedPlant() const
{
    const int row = currentRow();
    return static_cast<std::int16_t>(row >= 0 && row < rowCount() - 1 ? row + 1 : 1);
}

void SeedTableView::OnItemChanged(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    // Undoes the display marks: 0.85* gives 0.85, and a dash gives empty text, the same as a
    // cleared cell.
    QString text = item->text().trimmed();
    text.remove(u'*');
    if (text == u"-"_s)
        text.clear();
    // Row and column are taken now and copied into the queued call, as the item may have changed
    // when it runs. Being bound to this, the call is dropped if the view is gone.
    const int row = item->row();
    const int column = item->column();
    // An editor hands its value over while it is still open, and Tab then
    // moves to the next cell. The table and its figures change only after
    // that, so that the next cell's editor is not taken from under the user.
    if (state() == QAbstractItemView::EditingState)
        QMetaObject::invokeMethod(
            this, [this, row, column, text] { Emit(row, column, text); }, Qt::QueuedConnection);
    else
        Emit(row, column, text);
}

// Column 4 gives factor 2, which is D, as B is 0. The name and the quantities are not editable and
// give no signal.
void SeedTableView::Emit(int row, int column, const QString &text)
{
    const auto index = static_cast<std::int16_t>(row + 1);
    if (column == AColumn)
        Q_EMIT ExpectedCountEdited(index, text);
    else if (column >= FirstFactorColumn && column < FirstFactorColumn + 6)
        Q_EMIT FactorEdited(index, column - FirstFactorColumn, text);
}

} // namespace host

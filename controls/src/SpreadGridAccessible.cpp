/*
 * Presents a SpreadGrid to assistive technology as a Qt accessible table. Three ways of addressing
 * meet here: sheet cells (col, row) counted from 1, table rows and columns counted from 0 with the
 * heading rows left out, and child indexes counted from 0 in reading order with a span counted
 * once. Lookups by any of them are turned into a sheet cell and go through Cell, which makes cell
 * interfaces on demand and records their ids in m_cells. The change notifications consult that map
 * so as not to create cells, and ForgetCells empties it on a model change or when the table goes.
 */
#include "SpreadGridAccessible.h"

#include "SpreadCellAccessible.h"

#include <controls/SpreadGrid.h>

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace controls {

namespace {

// Qt tries an object's own class name first and then those of its base classes, so a class derived
// from SpreadGrid is served here too. Null lets Qt go on to its other factories.
QAccessibleInterface *GridFactory(const QString &className, QObject *object)
{
    if (className == u"controls::SpreadGrid"_s && object->isWidgetType())
        return new SpreadGridAccessible(static_cast<SpreadGrid *>(object));
    return nullptr;
}

/// The texts of headers listed nearest first, in reading order and joined
/// by spaces: what a screen reader says of several headers at once.
QString JoinedNames(const QList<QAccessibleInterface *> &headers)
{
    // Prepending turns nearest-first into reading order: "寒冷地", "発生期待本数" becomes "発生期待本数 寒冷地".
    QStringList names;
    for (const QAccessibleInterface *header : headers)
        names.prepend(header->text(QAccessible::Name));
    return names.join(u' ');
}

} // namespace

SpreadGridAccessible::SpreadGridAccessible(SpreadGrid *grid) : QAccessibleWidget(grid, QAccessible::Table)
{
}

SpreadGridAccessible::~SpreadGridAccessible()
{
    // The cells sit in Qt's cache, not in this object, and would outlive the table without this.
    ForgetCells();
}

void SpreadGridAccessible::InstallFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(GridFactory); });
}

SpreadGridAccessible *SpreadGridAccessible::Of(SpreadGrid *grid)
{
    // This test must come first, because the query below creates the interface when there is none
    // yet.
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<SpreadGridAccessible *>(QAccessible::queryAccessibleInterface(grid));
}

void SpreadGridAccessible::SheetChanged(SpreadGrid *grid)
{
    if (!Of(grid))
        return;
    // Qt hands the event to the table's modelChange before the listeners.
    QAccessibleTableModelChangeEvent event(grid, QAccessibleTableModelChangeEvent::ModelReset);
    // modelChange drops the kept cells, so a listener that answers the reset by asking again gets
    // newly made ones.
    QAccessible::updateAccessibility(&event);
}

// A change anywhere in a span is reported for its top-left cell: with a span over columns 2 to 4
// of row 1, a change at (3, 1) looks up the key (2, 1).
void SpreadGridAccessible::CellChanged(int col, int row)
{
    const QRect span = Grid()->CellSpan(col, row);
    const auto known = m_cells.find({span.x(), span.y()});
    if (known == m_cells.end())
        return; // nobody has read the cell yet
    QAccessibleEvent event(QAccessible::accessibleInterface(known->second), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Both arguments are sheet rows, compared with the row in the cell's key. Going from 5 to 7, the
// known cells of row 5 get SelectionRemove and those of row 7 SelectionAdd; cells nobody has read
// get no event.
void SpreadGridAccessible::MarkedRowChanged(int before, int after)
{
    // Listeners hear of a cell's selection as a selection event (the
    // platform bridges turn it into the cell's "selected" state).
    for (const auto &[cell, id] : m_cells) {
        if (cell.second != before && cell.second != after)
            continue;
        QAccessibleEvent event(QAccessible::accessibleInterface(id), cell.second == after
                                                                         ? QAccessible::SelectionAdd
                                                                         : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
    // Sent once for the table as a whole, even when no cell of either row is known.
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface *SpreadGridAccessible::Cell(int col, int row) const
{
    const QRect span = Grid()->CellSpan(col, row);
    // Positions under one span share the key of its top-left cell, and so share one interface.
    // Comparing pointers is therefore enough elsewhere to list a span once.
    const std::pair key{span.x(), span.y()};
    auto known = m_cells.find(key);
    if (known == m_cells.end()) {
        // Qt's cache owns the cell from here on; ForgetCells gives it back.
        const QAccessible::Id id =
            QAccessible::registerAccessibleInterface(new SpreadCellAccessible(Grid(), key.first, key.second));
        known = m_cells.emplace(key, id).first;
    }
    return QAccessible::accessibleInterface(known->second);
}

void *SpreadGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table interface is a second base class. The caller gets a bare void pointer and casts it
    // back unadjusted, so the cast here has to select that base.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int SpreadGridAccessible::childCount() const
{
    const SpreadGrid *grid = Grid();
    // Heading rows count as children although rowCount leaves them out. A 4 by 4 sheet with one
    // span of 3 by 1 cells has 16 - 2 = 14 children.
    int count = grid->MaxCols() * grid->MaxRows();
    // A span stands for one cell however many it covers; spans never overlap.
    for (const QRect &span : grid->CellSpans())
        count -= span.width() * span.height() - 1;
    return count;
}

std::optional<QPoint> SpreadGridAccessible::ChildCell(int index) const
{
    const SpreadGrid *grid = Grid();
    // A sheet without columns has no children, so this also keeps the modulo below from dividing
    // by zero.
    if (index < 0 || index >= childCount())
        return std::nullopt;
    // With 4 columns, index 5 is column 5 % 4 + 1 = 2 of row 5 / 4 + 1 = 2.
    if (grid->CellSpans().isEmpty())
        return QPoint(index % grid->MaxCols() + 1, index / grid->MaxCols() + 1);
    // Only small tables have spans: counting the cells is cheap there.
    for (int row = 1, seen = 0; row <= grid->MaxRows(); ++row)
        for (int col = 1; col <= grid->MaxCols(); ++col)
            if (grid->CellSpan(col, row).topLeft() == QPoint(col, row) && seen++ == index)
                return QPoint(col, row);
    return std::nullopt;
}

// The inverse of ChildCell: the index is the number of cells that precede this one in reading
// order, leaving out those covered by a span.
int SpreadGridAccessible::ChildIndex(QPoint cell) const
{
    const SpreadGrid *grid = Grid();
    if (grid->CellSpans().isEmpty())
        return (cell.y() - 1) * grid->MaxCols() + cell.x() - 1;
    int index = 0;
    // With 4 columns and a span over (1, 1) and (2, 1), the cell (1, 2) follows columns 1, 3 and 4
    // of the first row, so its index is 3.
    for (int row = 1; row <= cell.y(); ++row)
        for (int col = 1; col <= grid->MaxCols() && (row < cell.y() || col < cell.x()); ++col)
            if (grid->CellSpan(col, row).topLeft() == QPoint(col, row))
                ++index;
    return index;
}

QAccessibleInterface *SpreadGridAccessible::child(int index) const
{
    const std::optional<QPoint> cell = ChildCell(index);
    return cell ? Cell(cell->x(), cell->y()) : nullptr;
}

int SpreadGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only the cells this table made are its children.
    for (const auto &[cell, id] : m_cells)
        if (QAccessible::accessibleInterface(id) == child)
            return ChildIndex(QPoint(cell.first, cell.second));
    return -1;
}

QAccessibleInterface *SpreadGridAccessible::childAt(int x, int y) const
{
    const SpreadGrid *grid = Grid();
    // Qt passes screen coordinates, while the grid looks cells up by viewport position.
    const QPoint cell = grid->CellAt(grid->viewport()->mapFromGlobal(QPoint(x, y)));
    return cell.x() > 0 ? Cell(cell.x(), cell.y()) : nullptr;
}

QAccessibleInterface *SpreadGridAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *SpreadGridAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *SpreadGridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // The table names the row first and the sheet the column. With 2 heading rows, row 0, column 0
    // is the sheet cell (1, 3).
    return Cell(column + 1, Grid()->HeaderRows() + row + 1);
}

int SpreadGridAccessible::selectedCellCount() const
{
    // A span counts once, so this can be less than columnCount.
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface *> SpreadGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    // A span covering several columns of the row comes back from cellAt once per column; the
    // contains test keeps the first.
    if (const int row = MarkedTableRow(); row >= 0)
        for (int column = 0; column < columnCount(); ++column)
            if (QAccessibleInterface *cell = cellAt(row, column); !cells.contains(cell))
                cells.append(cell);
    return cells;
}

QList<QAccessibleInterface *> SpreadGridAccessible::Headers(int count,
                                                            const std::function<QPoint(int)> &at) const
{
    QList<QAccessibleInterface *> headers;
    // Counting down puts the heading next to the cells first. With 3 heading rows of which 2 and 3
    // are merged, the list holds the merged cell and then row 1.
    for (int i = count; i >= 1; --i)
        if (QAccessibleInterface *header = Cell(at(i).x(), at(i).y()); !headers.contains(header))
            headers.append(header);
    return headers;
}

QList<QAccessibleInterface *> SpreadGridAccessible::ColumnHeaders(int col) const
{
    // The heading count may exceed the size of the sheet; the smaller number keeps Headers inside
    // it.
    return Headers(std::min(Grid()->HeaderRows(), Grid()->MaxRows()),
                   [col](int row) { return QPoint(col, row); });
}

QList<QAccessibleInterface *> SpreadGridAccessible::RowHeaders(int row) const
{
    return Headers(std::min(Grid()->HeaderCols(), Grid()->MaxCols()),
                   [row](int col) { return QPoint(col, row); });
}

// Read from the sheet rather than from a cell: a cell of the row (column)
// may be a span that begins in another one.
QString SpreadGridAccessible::columnDescription(int column) const
{
    return column >= 0 && column < columnCount() ? JoinedNames(ColumnHeaders(column + 1)) : QString();
}

QString SpreadGridAccessible::rowDescription(int row) const
{
    return row >= 0 && row < rowCount() ? JoinedNames(RowHeaders(Grid()->HeaderRows() + row + 1)) : QString();
}

int SpreadGridAccessible::selectedColumnCount() const
{
    return 0;
}

int SpreadGridAccessible::selectedRowCount() const
{
    return MarkedTableRow() >= 0 ? 1 : 0;
}

int SpreadGridAccessible::columnCount() const
{
    return Grid()->MaxCols();
}

int SpreadGridAccessible::rowCount() const
{
    // With more heading rows than sheet rows the difference is negative, and the table has no
    // rows.
    return std::max(0, Grid()->MaxRows() - Grid()->HeaderRows());
}

QList<int> SpreadGridAccessible::selectedColumns() const
{
    return {};
}

QList<int> SpreadGridAccessible::selectedRows() const
{
    if (const int row = MarkedTableRow(); row >= 0)
        return {row};
    return {};
}

bool SpreadGridAccessible::isColumnSelected(int) const
{
    return false;
}

bool SpreadGridAccessible::isRowSelected(int row) const
{
    // MarkedTableRow answers -1 for no row, so without the first test row -1 would count as
    // selected.
    return row >= 0 && row == MarkedTableRow();
}

// The marked row is the panel's to choose: assistive technology only reads it.
bool SpreadGridAccessible::selectRow(int)
{
    return false;
}

bool SpreadGridAccessible::selectColumn(int)
{
    return false;
}

bool SpreadGridAccessible::unselectRow(int)
{
    return false;
}

bool SpreadGridAccessible::unselectColumn(int)
{
    return false;
}

void SpreadGridAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // Any kind of model change drops all the cells; the event's details are not looked at.
    ForgetCells();
}

SpreadGrid *SpreadGridAccessible::Grid() const
{
    // The constructor takes nothing but a SpreadGrid, which is what the cast relies on.
    return static_cast<SpreadGrid *>(widget());
}

int SpreadGridAccessible::MarkedTableRow() const
{
    // Marked sheet row 5 under 2 heading rows is table row 2. A marked row of 0, or one among the
    // headings, comes out negative and yields -1.
    const int row = Grid()->MarkedRow() - Grid()->HeaderRows() - 1;
    return row >= 0 && row < rowCount() ? row : -1;
}

void SpreadGridAccessible::ForgetCells()
{
    // This destroys the interfaces, so pointers obtained from Cell earlier must not be used
    // afterwards. Clearing the map keeps a later call from deleting the same ids again.
    for (const auto &[cell, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

} // namespace controls

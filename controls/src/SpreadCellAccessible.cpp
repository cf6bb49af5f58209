/*
 * Answers assistive technology about one cell by asking the grid anew at each call; it holds just
 * a guarded pointer and the cell's column and row, counted from 1. The grid may be destroyed or
 * its sheet cut while a client still holds the cell, so the methods test the pointer or isValid()
 * before they read. Cells in the heading rows appear as column headers without the table cell
 * interface. The others offer it and get their headers from the grid's own accessible object
 * through Table().
 */
#include "SpreadCellAccessible.h"

#include "SpreadGridAccessible.h"

#include <controls/SpreadGrid.h>

#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace controls {

SpreadCellAccessible::SpreadCellAccessible(SpreadGrid *grid, int col, int row)
    : m_grid(grid), m_col(col), m_row(row)
{
}

// The QPointer turns null when the grid is destroyed. A cell of row 5 also becomes invalid when
// the sheet is cut to 4 rows, and valid again if it grows back. There is no lower bound test, so
// column and row must be given from 1.
bool SpreadCellAccessible::isValid() const
{
    return m_grid && m_col <= m_grid->MaxCols() && m_row <= m_grid->MaxRows();
}

// A cell is no QObject, so window() is what ties it to a place on the screen.
QObject *SpreadCellAccessible::object() const
{
    return nullptr;
}

QWindow *SpreadCellAccessible::window() const
{
    return m_grid ? m_grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *SpreadCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *SpreadCellAccessible::parent() const
{
    return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
}

QAccessibleInterface *SpreadCellAccessible::child(int) const
{
    return nullptr;
}

int SpreadCellAccessible::childCount() const
{
    return 0;
}

int SpreadCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString SpreadCellAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return QString();
    // The whole text, also where the cell shows it cut; a cell's line breaks
    // are the platform's CR LF.
    QString name = m_grid->Text(m_col, m_row);
    name.replace(u"\r\n"_s, u"\n"_s);
    return name;
}

void SpreadCellAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect SpreadCellAccessible::rect() const
{
    if (!isValid())
        return QRect();
    // The rectangle comes in viewport coordinates, with scrolling applied and the whole span
    // covered; accessibility clients expect screen coordinates.
    const QRect cell = m_grid->VisualCellRect(m_col, m_row);
    return QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role SpreadCellAccessible::role() const
{
    return IsHeading() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State SpreadCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    if (!IsHeading()) {
        state.selectable = true;
        state.selected = isSelected();
    }
    // A hidden grid makes the cell invisible, a scrolled-away cell is offscreen. A cell that is
    // partly in the viewport counts as on screen.
    if (!m_grid->isVisible())
        state.invisible = true;
    else if (!m_grid->viewport()->rect().intersects(m_grid->VisualCellRect(m_col, m_row)))
        state.offscreen = true;
    return state;
}

// The cast is needed because the result is a void pointer: the table cell interface is the second
// base class, and its address differs from that of the object.
void *SpreadCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface && !IsHeading())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

// Selection goes by row, so each cell of the marked row is selected. A marked row of 0 matches no
// cell, since rows count from 1.
bool SpreadCellAccessible::isSelected() const
{
    return isValid() && m_grid->MarkedRow() == m_row;
}

QList<QAccessibleInterface *> SpreadCellAccessible::columnHeaderCells() const
{
    const SpreadGridAccessible *table = Table();
    return table && !IsHeading() ? table->ColumnHeaders(m_col) : QList<QAccessibleInterface *>();
}

QList<QAccessibleInterface *> SpreadCellAccessible::rowHeaderCells() const
{
    const SpreadGridAccessible *table = Table();
    return table && !IsHeading() ? table->RowHeaders(m_row) : QList<QAccessibleInterface *>();
}

int SpreadCellAccessible::columnIndex() const
{
    return m_col - 1;
}

// Table rows count from 0 below the headings: with 2 heading rows, sheet row 3 is table row 0.
// columnIndex takes off no header columns.
int SpreadCellAccessible::rowIndex() const
{
    return m_grid ? m_row - 1 - m_grid->HeaderRows() : -1;
}

int SpreadCellAccessible::columnExtent() const
{
    return isValid() ? m_grid->CellSpan(m_col, m_row).width() : 1;
}

int SpreadCellAccessible::rowExtent() const
{
    return isValid() ? m_grid->CellSpan(m_col, m_row).height() : 1;
}

QAccessibleInterface *SpreadCellAccessible::table() const
{
    return parent();
}

bool SpreadCellAccessible::IsHeading() const
{
    return m_grid && m_row <= m_grid->HeaderRows();
}

// Null when the grid's interface is of another class; the header lists are then empty.
SpreadGridAccessible *SpreadCellAccessible::Table() const
{
    return m_grid ? dynamic_cast<SpreadGridAccessible *>(parent()) : nullptr;
}

} // namespace controls

#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPoint>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace controls {

class SpreadGrid;

/// How assistive technology reads a SpreadGrid: a table of the sheet's
/// cells. Its rows are the rows below the heading rows, its columns all
/// columns; a span reads as one cell at its top-left corner. The cells, the
/// heading cells first, are its children in reading order.
class SpreadGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit SpreadGridAccessible(SpreadGrid *grid);
    ~SpreadGridAccessible() override;

    /// Makes Qt ask this library for the interfaces of its grids; once per
    /// process, however often it is called.
    static void InstallFactory();
    /// The interface of `grid` while assistive technology listens; null
    /// otherwise, so that a grid nobody reads pays nothing.
    static SpreadGridAccessible *Of(SpreadGrid *grid);
    /// Tells listeners that the sheet's size, spans or headings changed.
    static void SheetChanged(SpreadGrid *grid);

    /// Tells listeners that the text of a cell changed.
    void CellChanged(int col, int row);
    /// Tells listeners that the cells of two rows are no longer, or now,
    /// selected.
    void MarkedRowChanged(int before, int after);

    /// The interface of the sheet cell (col, row), or of the span's cell that
    /// covers it; made on first use and kept until the sheet changes.
    QAccessibleInterface *Cell(int col, int row) const;

    /// The headers of the sheet's column `col` (row `row`), the nearest to
    /// the cells first: the most particular heading ("寒冷地") before the
    /// one it stands under ("発生期待本数"); a span once.
    QList<QAccessibleInterface *> ColumnHeaders(int col) const;
    QList<QAccessibleInterface *> RowHeaders(int row) const;

    // QAccessibleInterface
    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    SpreadGrid *Grid() const;
    /// The sheet cell of child `index`, counting only the cells that are not
    /// covered by another cell's span.
    std::optional<QPoint> ChildCell(int index) const;
    /// The child index of the sheet cell `cell`, the top-left one of its span.
    int ChildIndex(QPoint cell) const;
    /// The marked row as a row of the table, or -1.
    int MarkedTableRow() const;
    /// The cells at(count) down to at(1), a span once.
    QList<QAccessibleInterface *> Headers(int count, const std::function<QPoint(int)> &at) const;
    void ForgetCells();

    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

} // namespace controls

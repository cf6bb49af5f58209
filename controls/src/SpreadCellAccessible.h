#pragma once

#include <QAccessible>
#include <QPointer>

namespace controls {

class SpreadGrid;
class SpreadGridAccessible;

/// One cell of a SpreadGrid as assistive technology reads it: its whole
/// text as its name; a cell of a heading row is a column header, any other
/// cell a table cell with its headers, its place and its span.
class SpreadCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    /// The cell (col, row) of the sheet, the top-left one of its span.
    SpreadCellAccessible(SpreadGrid *grid, int col, int row);

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

private:
    bool IsHeading() const;
    SpreadGridAccessible *Table() const;

    QPointer<SpreadGrid> m_grid;
    int m_col;
    int m_row;
};

} // namespace controls

#pragma once

#include <controls/ControlsExport.h>

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

namespace automation {
class Currency;
}

namespace controls {

/// The grid of the reference panels: a sheet of cells addressed by 1-based
/// column and row. There are no separate header cells: a table's headings are
/// its first ordinary rows, filled and coloured like any other cell.
///
/// A cell holds nothing, a text or a number; a number is shown in plain
/// decimal form (2, 0.8, 18.6667). Widths and heights are in twips (15 twips
/// per pixel); rows are 225 twips (15 pixels) high and columns 1200 twips
/// wide unless set otherwise. Rows and columns that do not fit scroll; the
/// frozen rows at the top (a table's headings) stay in place while the rows
/// below them scroll. A text wider than its cell ends in "…" and shows
/// whole as the cell's tool tip. Writing beyond the last row or column grows
/// the sheet, so a table may be filled first and given its row count
/// afterwards; reading beyond it gives an empty cell. A column outside 1 to
/// 1024 or a row outside 1 to 65 536 raises "subscript out of range".
///
/// Assistive technology reads the grid as a table: the heading rows and
/// columns (SetHeaders) are the column and row headers of the other cells,
/// and the cells of the marked row (SetMarkedRow) read as selected.
class CONTROLS_EXPORT SpreadGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /// What a cell holds.
    enum class CellKind : std::int32_t { Empty = 0, Text = 1, Number = 2 };

    explicit SpreadGrid(QWidget *parent = nullptr);
    ~SpreadGrid() override;

    // Sheet size. Shrinking drops the cells (and spans) outside the new size;
    // growing adds empty cells with the default colours.
    int MaxCols() const;
    void SetMaxCols(int count);
    int MaxRows() const;
    void SetMaxRows(int count);

    // Content. Writing a cell beyond the sheet grows the sheet to hold it;
    // reading one gives an empty cell (see the class comment for the limits).
    void SetText(int col, int row, const QString &text);
    void SetNumber(int col, int row, std::int32_t value);
    void SetNumber(int col, int row, double value);
    void SetNumber(int col, int row, automation::Currency value);
    void ClearCell(int col, int row);
    CellKind Kind(int col, int row) const;
    /// The text shown in the cell (the plain decimal form of a number).
    QString Text(int col, int row) const;
    /// The number of a number cell; 0 for other cells.
    double Number(int col, int row) const;

    // Colours. Defaults: white background, black text.
    void SetBackColor(int col, int row, const QColor &color);
    /// Paints the block from (col1, row1) to (col2, row2), both corners included.
    void SetBlockBackColor(int col1, int row1, int col2, int row2, const QColor &color);
    QColor BackColor(int col, int row) const;
    void SetForeColor(int col, int row, const QColor &color);
    void SetBlockForeColor(int col1, int row1, int col2, int row2, const QColor &color);
    QColor ForeColor(int col, int row) const;

    // Merged cells. A span is anchored at its top-left cell, whose content and
    // colours fill the whole rectangle. A new span replaces the spans it overlaps.
    void AddCellSpan(int col, int row, int numCols, int numRows);
    void RemoveCellSpan(int col, int row);
    void ClearSpans();
    /// The span that covers the cell as (col, row, numCols, numRows), or the
    /// cell alone (col, row, 1, 1) when no span covers it.
    QRect CellSpan(int col, int row) const;
    /// Every span as (col, row, numCols, numRows).
    QList<QRect> CellSpans() const;

    // Column widths and row heights in twips.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    /// Width and height given to columns and rows that have none of their own.
    int DefaultColWidth() const;
    void SetDefaultColWidth(int twips);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int twips);

    // Fonts and alignment; a cell without its own font uses the grid's font().
    void SetCellFont(int col, int row, const QFont &font);
    void SetBlockFont(int col1, int row1, int col2, int row2, const QFont &font);
    QFont CellFont(int col, int row) const;
    void SetAlignment(int col, int row, Qt::Alignment alignment);
    void SetBlockAlignment(int col1, int row1, int col2, int row2, Qt::Alignment alignment);
    Qt::Alignment Alignment(int col, int row) const;
    /// A wrapping cell breaks its text into as many lines as its width needs
    /// (a heading in a tall row); other cells keep their lines as given.
    void SetBlockWordWrap(int col1, int row1, int col2, int row2, bool wrap);
    bool WordWrap(int col, int row) const;

    // Frozen rows and scrolling.
    /// The number of rows at the top that stay in place while the rest
    /// scrolls (0 at first); a negative count raises "invalid procedure call".
    int FrozenRows() const;
    void SetFrozenRows(int count);
    /// Scrolls the rows below the frozen ones as little as needed to show
    /// `row` whole (as much of it as fits when it is higher than the view).
    /// A frozen row or a row outside the sheet scrolls nothing.
    void ShowRow(int row);
    /// True when the whole row is inside the visible part of the grid.
    bool IsRowVisible(int row) const;

    // Headings and the marked row, as assistive technology reads them.
    /// The rows at the top and the columns at the left that head the table
    /// (none at first). A cell below the heading rows reads the cells of its
    /// column in them as its column headers, and the cells of its row in the
    /// heading columns left of it as its row headers; the heading rows are
    /// not counted among the table's rows. Negative counts raise "invalid
    /// procedure call".
    int HeaderRows() const;
    int HeaderCols() const;
    void SetHeaders(int rows, int cols);
    /// The row that stands out as the chosen one (a panel's selected
    /// plant), 0 for none; its cells read as selected. Colours are the
    /// caller's to set.
    int MarkedRow() const;
    void SetMarkedRow(int row);

    // Where cells are drawn.
    /// The rectangle of the cell, or of the span that covers it, on the
    /// viewport as it is scrolled now.
    QRect VisualCellRect(int col, int row) const;
    /// The cell drawn at a point of the viewport as (col, row); (0, 0) where
    /// no cell is drawn.
    QPoint CellAt(QPoint viewportPos) const;

    // Texts that do not fit.
    /// The text as the cell draws it: its own text, wrapped when the cell
    /// wraps, each line that is too wide for the cell (or its span) and the
    /// last line that fits its height cut and ended in "…".
    QString ShownText(int col, int row) const;
    /// The tool tip of a cell: its whole text when the cell shows it cut,
    /// otherwise empty.
    QString CellToolTip(int col, int row) const;

    // Grid lines.
    bool GridShowLines() const;
    void SetGridShowLines(bool show);
    QColor GridColor() const;
    void SetGridColor(const QColor &color);
    /// Colour of the area right of the last column and below the last row.
    QColor GrayAreaColor() const;
    void SetGrayAreaColor(const QColor &color);

    // Position and size on the parent, in twips.
    int LeftTwips() const;
    int TopTwips() const;
    int WidthTwips() const;
    int HeightTwips() const;
    void SetGeometryTwips(int left, int top, int width, int height);
    void SetHeightTwips(int height);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void UpdateScrollBars();
    /// The viewport's size with the scroll bars the content needs, also
    /// before the grid was ever shown.
    QSize ViewSize() const;
    void Changed();

    class CONTROLS_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

} // namespace controls

#pragma once

#include <controls/SpreadGrid.h>

#include <QList>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace controls {

struct SpreadCell
{
    SpreadGrid::CellKind kind = SpreadGrid::CellKind::Empty;
    QString text;
    double number = 0;
    QColor back = Qt::white;
    QColor fore = Qt::black;
    std::optional<QFont> font;
    std::optional<Qt::Alignment> alignment;
    bool wrap = false;
};

class SpreadGrid::Private
{
public:
    // Limits that keep a wrong index from allocating without bound.
    static constexpr int MaxColLimit = 1024;
    static constexpr int MaxRowLimit = 65536;

    int cols = 4;
    int rows = 4;
    std::vector<SpreadCell> cells = std::vector<SpreadCell>(16);
    std::vector<int> colWidths = std::vector<int>(4, -1);  // twips, -1 = default
    std::vector<int> rowHeights = std::vector<int>(4, -1); // twips, -1 = default
    QList<QRect> spans;                                    // (col, row, numCols, numRows)
    int frozenRows = 0;
    int headerRows = 0;
    int headerCols = 0;
    int markedRow = 0;
    bool sheetChanged = false; // size or spans changed since assistive technology was told
    int defaultColWidth = 1200;
    int defaultRowHeight = 225;
    bool showLines = true;
    bool layoutDirty = true; // sizes changed since the scroll bars were set
    QColor gridColor = QColor(192, 192, 192);
    QColor grayArea = QColor(240, 240, 240);

    static void CheckIndex(int col, int row);
    /// A cell's own alignment, or numbers right and texts left, centred vertically.
    static Qt::Alignment AlignmentOf(const SpreadCell &cell)
    {
        if (cell.alignment)
            return *cell.alignment;
        return (cell.kind == SpreadGrid::CellKind::Number ? Qt::AlignRight : Qt::AlignLeft) |
               Qt::AlignVCenter;
    }
    void Resize(int newCols, int newRows);
    /// Grows the sheet so that (col, row) is inside it.
    void Cover(int col, int row);
    SpreadCell &At(int col, int row);
    const SpreadCell *Find(int col, int row) const;
    void ClipSpans();

    int ColPixels(int col) const;
    int RowPixels(int row) const;
    int ContentWidth() const;
    int ContentHeight() const;
    /// Pixel offset of the top edge of `row` (of the left edge of `col`) in the sheet.
    int RowTop(int row) const;
    int ColLeft(int col) const;
    /// Height of the frozen rows in pixels.
    int FrozenHeight() const;
    /// The pixel rectangle of the cell or of the span that covers it, in the
    /// sheet (not scrolled).
    QRect SheetRect(int col, int row) const;
    /// The cell under a viewport position when the body is scrolled by
    /// (dx, dy) pixels, as (col, row); (0, 0) outside the sheet.
    QPoint CellAt(QPoint pos, int dx, int dy) const;
    /// The text of `cell` as drawn in a text rectangle of `size` pixels;
    /// `cut` tells whether any of it had to be left out.
    static QString ShownText(const SpreadCell &cell, const QFont &font, QSize size, bool *cut = nullptr);
    /// Where a cell's text goes inside the cell's rectangle.
    static QRect TextRect(const QRect &cellRect) { return cellRect.adjusted(2, 0, -3, -1); }
    /// A cell's own font, or the grid's.
    static const QFont &FontOf(const SpreadCell &cell, const QFont &gridFont)
    {
        return cell.font ? *cell.font : gridFont;
    }

    /// Applies `apply` to every cell of the block, growing the sheet to hold it.
    template <class F> void ForBlock(int col1, int row1, int col2, int row2, F apply)
    {
        const int c1 = std::min(col1, col2), c2 = std::max(col1, col2);
        const int r1 = std::min(row1, row2), r2 = std::max(row1, row2);
        CheckIndex(c1, r1);
        Cover(c2, r2);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                apply(At(c, r));
    }

    /// Draws the sheet, scrolled by (dx, dy) pixels, on a viewport of `size`;
    /// the frozen rows are not scrolled vertically.
    void Paint(QPainter &painter, const QFont &gridFont, QSize size, int dx, int dy) const;

private:
    struct Layout;
    /// A cell's text as it was last drawn: laid out once for as long as the
    /// text, its font, its alignment and its cell's size stay the same.
    struct DrawnText
    {
        QString source;
        QFont font;
        QSize size;
        Qt::Alignment alignment;
        bool wrap = false;
        QStaticText shown;
        QPoint offset; // of the text's top-left corner in the text rectangle
    };
    /// The laid-out text of cell `index` (its place in `cells`) for a text
    /// rectangle of `size`, from the last painting when it still holds.
    const DrawnText &Drawn(std::size_t index, const SpreadCell &cell, const QFont &font, QSize size) const;
    // The texts of the cells drawn by the last painting, and those of the
    // one under way: only the cells in view are kept.
    mutable std::unordered_map<std::size_t, DrawnText> drawn;
    mutable std::unordered_map<std::size_t, DrawnText> drawing;

    /// Draws rows firstRow to lastRow (and the spans anchored in them).
    void PaintRows(QPainter &painter, const QFont &gridFont, const Layout &layout, QSize size, int firstRow,
                   int lastRow) const;
};

} // namespace controls

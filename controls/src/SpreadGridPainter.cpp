/*
 * Paints the visible part of the sheet: Paint adds up the column and row edges, then has PaintRows
 * draw the scrolling body and after it the frozen rows. PaintRows fills plain cells first and
 * spans last, taking laid-out texts from Drawn. Those texts pass from one painting to the next
 * through the maps drawn and drawing, which change even though the methods are const, so two
 * paintings of one grid must not overlap.
 */
#include "SpreadGridPrivate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

/// Pixel offsets of the edges: edges[i] is where column (or row) i + 1 starts.
template <class Size> std::vector<int> Edges(int count, Size size)
{
    // Sizes 10, 20, 30 give 0, 10, 30, 60. The extra entry is the total, so a band's far edge can
    // be read for the last one too.
    std::vector<int> edges(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        edges[static_cast<std::size_t>(i)] = edges[static_cast<std::size_t>(i - 1)] + size(i);
    return edges;
}

/// The first index whose band reaches past `pos`, or count + 1.
int FirstVisible(const std::vector<int> &edges, int pos)
{
    // The search starts at the far edge of band 1. With edges 0, 10, 30, 60, position 10 gives 2,
    // since band 1 ends there, and 60 gives 4, past the last band.
    const auto it = std::upper_bound(edges.begin() + 1, edges.end(), pos);
    return static_cast<int>(it - edges.begin());
}

} // namespace

// Holds references to the edges computed in Paint, so it must not outlive that call.
struct SpreadGrid::Private::Layout
{
    const std::vector<int> &xs;
    const std::vector<int> &ys;
    int dx;
    int dy;

    QRect CellRect(int col, int row, int numCols = 1, int numRows = 1) const
    {
        // With edges 0, 10, 30, 60 and dx 5, two columns from column 2 start at 5 and are 60 - 5 -
        // 5 = 50 wide.
        const int left = xs[static_cast<std::size_t>(col - 1)] - dx;
        const int top = ys[static_cast<std::size_t>(row - 1)] - dy;
        return QRect(left, top, xs[static_cast<std::size_t>(col - 1 + numCols)] - dx - left,
                     ys[static_cast<std::size_t>(row - 1 + numRows)] - dy - top);
    }
};

// The returned reference survives later additions, because unordered_map does not move its
// elements when it grows.
const SpreadGrid::Private::DrawnText &SpreadGrid::Private::Drawn(std::size_t index, const SpreadCell &cell,
                                                                 const QFont &font, QSize size) const
{
    const Qt::Alignment alignment = AlignmentOf(cell);
    // Entries in drawing were checked or made during this painting, so they are returned without
    // comparing.
    if (const auto kept = drawing.find(index); kept != drawing.end())
        return kept->second;
    if (auto last = drawn.find(index); last != drawn.end()) {
        const DrawnText &text = last->second;
        // After a resize the index may belong to another cell. Comparing everything the layout
        // depends on makes reuse right even then. The entry moved from is not read again, as
        // drawing answers first.
        if (text.source == cell.text && text.size == size && text.alignment == alignment &&
            text.wrap == cell.wrap && text.font == font)
            return drawing.emplace(index, std::move(last->second)).first->second;
    }
    // A static text breaks its lines at line separators only.
    QString lines = ShownText(cell, font, size);
    lines.replace(u'\n', QChar::LineSeparator);
    DrawnText text{cell.text, font, size, alignment, cell.wrap, QStaticText(lines), QPoint()};
    // Otherwise Qt would guess the format, and a text that looks like markup would be shown as
    // rich text.
    text.shown.setTextFormat(Qt::PlainText);
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    // The width set below serves alignment; it must not add line breaks of its own.
    option.setWrapMode(QTextOption::NoWrap);
    text.shown.setTextOption(option);
    // The lines are aligned across the rectangle's width, the block of them
    // within its height.
    text.shown.setTextWidth(size.width());
    // Lays the text out with the cell's font, which the size read next depends on.
    text.shown.prepare(QTransform(), font);
    // In a height of 20, a text 12.4 high leaves 7 pixels: offset 7 at the bottom, 3 centred. A
    // text that is too tall gives a negative number and starts above the rectangle, where the
    // cell's clip cuts it.
    const int free = size.height() - static_cast<int>(std::ceil(text.shown.size().height()));
    text.offset = QPoint(0, alignment & Qt::AlignBottom ? free : alignment & Qt::AlignVCenter ? free / 2 : 0);
    return drawing.emplace(index, std::move(text)).first->second;
}

void SpreadGrid::Private::Paint(QPainter &painter, const QFont &gridFont, QSize size, int dx, int dy) const
{
    // After the last swap this map holds texts of an older painting, which Drawn would return
    // unchecked.
    drawing.clear();
    painter.fillRect(QRect(QPoint(0, 0), size), grayArea);
    const std::vector<int> xs = Edges(cols, [this](int c) { return ColPixels(c); });
    const std::vector<int> ys = Edges(rows, [this](int r) { return RowPixels(r); });
    // More frozen rows than rows would index past the end of ys.
    const int frozen = std::min(frozenRows, rows);
    const int frozenHeight = ys[static_cast<std::size_t>(frozen)];

    // The body scrolls under the frozen rows, which are drawn last over it.
    painter.save();
    painter.setClipRect(QRect(0, frozenHeight, size.width(), size.height() - frozenHeight));
    PaintRows(painter, gridFont, Layout{xs, ys, dx, dy}, size, frozen + 1, rows);
    painter.restore();
    if (frozen > 0) {
        painter.save();
        painter.setClipRect(QRect(0, 0, size.width(), frozenHeight));
        // Frozen rows follow sideways scrolling but not vertical, hence dx with 0.
        PaintRows(painter, gridFont, Layout{xs, ys, dx, 0}, size, 1, frozen);
        painter.restore();
    }
    // The texts used now become those the next painting may reuse; those of cells out of view are
    // left behind.
    drawn.swap(drawing);
}

void SpreadGrid::Private::PaintRows(QPainter &painter, const QFont &gridFont, const Layout &layout,
                                    QSize size, int firstRow, int lastRow) const
{
    const QRect view(QPoint(0, 0), size);
    auto drawCell = [&](std::size_t index, const QRect &rect) {
        const SpreadCell &cell = cells[index];
        // Columns or rows of no size leave nothing to draw, not even lines.
        if (rect.isEmpty())
            return;
        painter.fillRect(rect, cell.back);
        if (!cell.text.isEmpty()) {
            const QFont &font = FontOf(cell, gridFont);
            const QRect textRect = TextRect(rect);
            const DrawnText &text = Drawn(index, cell, font, textRect.size());
            painter.save();
            // Intersecting keeps the clip set by Paint, so text of a half-scrolled row stays off
            // the frozen rows. The last pixel column and row are left to the grid lines.
            painter.setClipRect(rect.adjusted(0, 0, -1, -1), Qt::IntersectClip);
            painter.setFont(font);
            painter.setPen(cell.fore);
            painter.drawStaticText(textRect.topLeft() + text.offset, text.shown);
            painter.restore();
        }
        if (showLines) {
            painter.setPen(gridColor);
            // Right and bottom edges suffice, as the neighbours before a cell draw the other two.
            painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
            painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        }
    };
    auto spanned = [this](int col, int row) {
        return std::any_of(spans.begin(), spans.end(), [&](const QRect &s) { return s.contains(col, row); });
    };

    const int firstCol = FirstVisible(layout.xs, layout.dx);
    // When scrolled, the first rows taken may lie wholly under the frozen ones; the clip hides
    // them.
    const int top = std::max(firstRow, FirstVisible(layout.ys, layout.dy));
    for (int r = top; r <= lastRow && layout.ys[static_cast<std::size_t>(r - 1)] - layout.dy < size.height();
         ++r) {
        for (int c = firstCol;
             c <= cols && layout.xs[static_cast<std::size_t>(c - 1)] - layout.dx < size.width(); ++c) {
            // The span's top-left cell is skipped too, as the loop over spans draws it at full
            // size.
            if (spanned(c, r))
                continue;
            drawCell(static_cast<std::size_t>(r - 1) * cols + (c - 1), layout.CellRect(c, r));
        }
    }
    // Spans are gone through apart from the visible cells, because one may begin out of view and
    // still reach into it.
    for (const QRect &span : spans) {
        // The row of its top-left cell decides which of the two passes draws a span.
        if (span.y() < firstRow || span.y() > lastRow)
            continue;
        const QRect rect = layout.CellRect(span.x(), span.y(), span.width(), span.height());
        if (rect.intersects(view))
            drawCell(static_cast<std::size_t>(span.y() - 1) * cols + (span.x() - 1), rect);
    }
}

} // namespace controls

#include "SpreadGridPrivate.h"

#include <QPainter>

#include <algorithm>

namespace controls {

namespace {

/// Pixel offsets of the edges: edges[i] is where column (or row) i + 1 starts.
template <class Size> std::vector<int> Edges(int count, Size size)
{
    std::vector<int> edges(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        edges[static_cast<std::size_t>(i)] = edges[static_cast<std::size_t>(i - 1)] + size(i);
    return edges;
}

/// The first index whose band reaches past `pos`, or count + 1.
int FirstVisible(const std::vector<int> &edges, int pos)
{
    const auto it = std::upper_bound(edges.begin() + 1, edges.end(), pos);
    return static_cast<int>(it - edges.begin());
}

struct Layout
{
    std::vector<int> xs;
    std::vector<int> ys;
    int dx;
    int dy;

    QRect CellRect(int col, int row, int numCols = 1, int numRows = 1) const
    {
        const int left = xs[static_cast<std::size_t>(col - 1)] - dx;
        const int top = ys[static_cast<std::size_t>(row - 1)] - dy;
        return QRect(left, top, xs[static_cast<std::size_t>(col - 1 + numCols)] - dx - left,
                     ys[static_cast<std::size_t>(row - 1 + numRows)] - dy - top);
    }
};

QString DisplayText(const QString &text)
{
    // Cells take the platform's CR LF line breaks as they are given.
    QString shown = text;
    shown.replace(u"\r\n"_qs, u"\n"_qs);
    shown.replace(u'\r', u'\n');
    return shown;
}

} // namespace

void SpreadGrid::Private::Paint(QPainter &painter, const QFont &gridFont, QSize size, int dx, int dy) const
{
    painter.fillRect(QRect(QPoint(0, 0), size), grayArea);
    const Layout layout{Edges(cols, [this](int c) { return ColPixels(c); }),
                        Edges(rows, [this](int r) { return RowPixels(r); }), dx, dy};
    const QRect view(QPoint(0, 0), size);

    auto drawCell = [&](const SpreadCell &cell, const QRect &rect, Qt::Alignment align) {
        if (rect.isEmpty())
            return;
        painter.fillRect(rect, cell.back);
        if (!cell.text.isEmpty()) {
            painter.save();
            painter.setClipRect(rect.adjusted(0, 0, -1, -1));
            painter.setFont(cell.font ? *cell.font : gridFont);
            painter.setPen(cell.fore);
            painter.drawText(rect.adjusted(2, 0, -3, -1), static_cast<int>(align), DisplayText(cell.text));
            painter.restore();
        }
        if (showLines) {
            painter.setPen(gridColor);
            painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
            painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        }
    };
    auto spanned = [this](int col, int row) {
        return std::any_of(spans.begin(), spans.end(), [&](const QRect &s) { return s.contains(col, row); });
    };

    const int firstCol = FirstVisible(layout.xs, dx);
    const int firstRow = FirstVisible(layout.ys, dy);
    for (int r = firstRow; r <= rows && layout.ys[static_cast<std::size_t>(r - 1)] - dy < size.height();
         ++r) {
        for (int c = firstCol; c <= cols && layout.xs[static_cast<std::size_t>(c - 1)] - dx < size.width();
             ++c) {
            if (spanned(c, r))
                continue;
            const SpreadCell &cell = cells[static_cast<std::size_t>(r - 1) * cols + (c - 1)];
            drawCell(cell, layout.CellRect(c, r), AlignmentOf(cell));
        }
    }
    for (const QRect &span : spans) {
        const QRect rect = layout.CellRect(span.x(), span.y(), span.width(), span.height());
        if (!rect.intersects(view))
            continue;
        const SpreadCell &cell = cells[static_cast<std::size_t>(span.y() - 1) * cols + (span.x() - 1)];
        drawCell(cell, rect, AlignmentOf(cell));
    }
}

} // namespace controls

/*
 * Keeps a sheet of cells addressed by column and row from 1, lays it out in pixels from sizes held
 * in twips, and shows it in a scroll area whose first rows can stay in place. Writing to a cell
 * grows the sheet to reach it, while reading past its end, within the fixed limits, gives
 * defaults. Setters of cells, spans and cell sizes change Private, flag layoutDirty or
 * sheetChanged where needed, and finish with Changed(), which updates the scroll bars, asks for a
 * repaint and informs accessibility. Hit testing and visible rectangles both leave the frozen rows
 * out of vertical scrolling and must go on agreeing.
 */
#include "SpreadGridPrivate.h"

#include "SpreadGridAccessible.h"

#include <controls/Units.h>

#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Format.h>

#include <QEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace controls {

namespace {
/// Tells assistive technology that the text of a cell changed.
void TellCellChanged(SpreadGrid *grid, int col, int row)
{
    // Without an accessible object for the grid there is nobody to tell.
    if (SpreadGridAccessible *accessible = SpreadGridAccessible::Of(grid))
        accessible->CellChanged(col, row);
}
} // namespace

// Tests against the fixed limits and not the present size, so a cell past the end of the sheet
// passes. Callers that read the vectors must still compare with cols and rows, as Find does, or
// grow the sheet, as At does.
void SpreadGrid::Private::CheckIndex(int col, int row)
{
    if (col < 1 || row < 1 || col > MaxColLimit || row > MaxRowLimit)
        automation::Raise(automation::errors::SubscriptOutOfRange, u"SpreadGrid");
}

void SpreadGrid::Private::Resize(int newCols, int newRows)
{
    if (newCols < 0 || newRows < 0 || newCols > MaxColLimit || newRows > MaxRowLimit)
        automation::Raise(automation::errors::InvalidProcedureCall, u"SpreadGrid");
    // Widened before multiplying, so that the product is not computed in int.
    const std::size_t count = static_cast<std::size_t>(newCols) * static_cast<std::size_t>(newRows);
    if (newCols == cols) {
        // Rows come and go at the end: a panel grows its table row by row.
        cells.resize(count);
    } else {
        // Cells lie row after row, so another column count moves them: cell (2, 2) is at index 4
        // with 3 columns and at index 6 with 5. They are moved one by one into a new vector, and
        // those outside the new size are dropped.
        std::vector<SpreadCell> next(count);
        for (int r = 0; r < std::min(rows, newRows); ++r)
            for (int c = 0; c < std::min(cols, newCols); ++c)
                next[static_cast<std::size_t>(r) * newCols + c] =
                    std::move(cells[static_cast<std::size_t>(r) * cols + c]);
        cells = std::move(next);
    }
    // -1 marks a size that was never set. Such columns and rows follow the default, also when it
    // changes later.
    colWidths.resize(static_cast<std::size_t>(newCols), -1);
    rowHeights.resize(static_cast<std::size_t>(newRows), -1);
    // The flag gathers changes until Changed() reports and clears it, so an earlier true must not
    // be overwritten.
    sheetChanged = sheetChanged || newCols != cols || newRows != rows;
    cols = newCols;
    rows = newRows;
    layoutDirty = true;
    // Needs the new cols and rows, so it comes after they are stored.
    ClipSpans();
}

// Grows the sheet and never shrinks it: covering (6, 3) on a sheet of 4 columns and 10 rows gives
// 6 columns and 10 rows.
void SpreadGrid::Private::Cover(int col, int row)
{
    CheckIndex(col, row);
    if (col > cols || row > rows)
        Resize(std::max(col, cols), std::max(row, rows));
}

// The cell is created if the sheet does not reach it yet. The reference holds only until the sheet
// is next resized, which may move the cells in memory.
SpreadCell &SpreadGrid::Private::At(int col, int row)
{
    Cover(col, row);
    return cells[static_cast<std::size_t>(row - 1) * cols + (col - 1)];
}

// The reading counterpart of At: null for a cell past the end of the sheet, which stays as it is.
// An index outside the fixed limits raises an error here too.
const SpreadCell *SpreadGrid::Private::Find(int col, int row) const
{
    CheckIndex(col, row);
    if (col > cols || row > rows)
        return nullptr;
    return &cells[static_cast<std::size_t>(row - 1) * cols + (col - 1)];
}

// Fits the spans to a sheet that may have shrunk. A span that loses its top-left cell goes, as
// does one cut down to a single cell. A span of one row over columns 3 to 5 keeps two columns on a
// sheet of 4, and is dropped on a sheet of 3.
void SpreadGrid::Private::ClipSpans()
{
    const QRect sheet(1, 1, cols, rows);
    QList<QRect> kept;
    for (const QRect &span : std::as_const(spans)) {
        const QRect clipped = span.intersected(sheet);
        if (clipped.topLeft() == span.topLeft() && clipped.width() * clipped.height() > 1)
            kept.append(clipped);
    }
    sheetChanged = sheetChanged || kept != spans;
    spans = kept;
}

// Each column is rounded to whole pixels by itself. Offsets add up these pixels and not the twips,
// so a cell's right edge is exactly its neighbour's left edge.
int SpreadGrid::Private::ColPixels(int col) const
{
    const int w = colWidths[static_cast<std::size_t>(col - 1)];
    return TwipsToPixels(w < 0 ? defaultColWidth : w);
}

int SpreadGrid::Private::RowPixels(int row) const
{
    const int h = rowHeights[static_cast<std::size_t>(row - 1)];
    return TwipsToPixels(h < 0 ? defaultRowHeight : h);
}

int SpreadGrid::Private::ContentWidth() const
{
    int w = 0;
    for (int c = 1; c <= cols; ++c)
        w += ColPixels(c);
    return w;
}

int SpreadGrid::Private::ContentHeight() const
{
    int h = 0;
    for (int r = 1; r <= rows; ++r)
        h += RowPixels(r);
    return h;
}

// Adds up the rows before this one, so rows + 1 is allowed and gives the bottom edge of the sheet.
// ColLeft does the same for columns.
int SpreadGrid::Private::RowTop(int row) const
{
    int top = 0;
    for (int r = 1; r < row; ++r)
        top += RowPixels(r);
    return top;
}

int SpreadGrid::Private::ColLeft(int col) const
{
    int left = 0;
    for (int c = 1; c < col; ++c)
        left += ColPixels(c);
    return left;
}

// More rows may be frozen than the sheet has; the minimum keeps RowTop within the stored heights.
// With 2 frozen rows the result is the top of row 3.
int SpreadGrid::Private::FrozenHeight() const
{
    return RowTop(std::min(frozenRows, rows) + 1);
}

// The place in the unscrolled sheet. A cell inside a span gives the rectangle of the whole span;
// AddCellSpan lets no two spans overlap, so at most one matches.
QRect SpreadGrid::Private::SheetRect(int col, int row) const
{
    QRect span(col, row, 1, 1);
    for (const QRect &s : spans)
        if (s.contains(col, row))
            span = s;
    const int left = ColLeft(span.x());
    const int top = RowTop(span.y());
    // Right and bottom are where the next column and row begin, which for a span at the sheet's
    // edge is cols + 1 or rows + 1.
    return QRect(left, top, ColLeft(span.x() + span.width()) - left, RowTop(span.y() + span.height()) - top);
}

// Finds the cell under a viewport point, with (0, 0) for none. Frozen rows scroll sideways but not
// up or down: with a frozen height of 40 and dy of 100, y 30 stays 30 while y 50 becomes 150.
QPoint SpreadGrid::Private::CellAt(QPoint pos, int dx, int dy) const
{
    const int frozenHeight = FrozenHeight();
    const int y = pos.y() < frozenHeight ? pos.y() : pos.y() + dy;
    const int x = pos.x() + dx;
    if (x < 0 || y < 0)
        return QPoint(0, 0);
    // Walks on while a column ends at or before x, which also steps over columns of no width: with
    // widths 50, 0 and 50, x 50 is in column 3.
    int col = 1;
    for (int left = 0; col <= cols && left + ColPixels(col) <= x; ++col)
        left += ColPixels(col);
    int row = 1;
    for (int top = 0; row <= rows && top + RowPixels(row) <= y; ++row)
        top += RowPixels(row);
    if (col > cols || row > rows)
        return QPoint(0, 0);
    return QPoint(col, row);
}

namespace {
/// The lines of `line` broken where a text `width` pixels wide must break.
QStringList WrappedLines(const QString &line, const QFont &font, int width)
{
    QTextLayout layout(line, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        // The width decides where this line ends, so it must be set before the line's length is
        // read and the next line is created.
        l.setLineWidth(width);
        // The blank at a break would otherwise count in the line's width and shift centred or
        // right-aligned text.
        lines.append(line.mid(l.textStart(), l.textLength()).trimmed());
    }
    layout.endLayout();
    // A text that yields no line still takes up one, so that blank lines keep their place.
    return lines.isEmpty() ? QStringList{line} : lines;
}
} // namespace

// Breaks the text into lines, drops wrapped lines that do not fit the height, then shortens lines
// that are too wide. If `cut` is given, it tells whether anything was left out, which is what
// CellToolTip needs.
QString SpreadGrid::Private::ShownText(const SpreadCell &cell, const QFont &font, QSize size, bool *cut)
{
    if (cut)
        *cut = false;
    // Cells take the platform's CR LF line breaks as they are given.
    QString shown = cell.text;
    shown.replace(u"\r\n"_qs, u"\n"_qs);
    shown.replace(u'\r', u'\n');
    if (shown.isEmpty())
        return shown;
    const QFontMetrics metrics(font);
    const int width = std::max(0, size.width());
    QStringList lines;
    for (const QString &line : shown.split(u'\n'))
        lines += cell.wrap ? WrappedLines(line, font, width) : QStringList{line};
    // A height of 50 with a line spacing of 16 has room for 3 lines. At least one line is kept
    // however low the cell is, and the inner maximum rules out a division by zero.
    const int fit = std::max(1, size.height() / std::max(1, metrics.lineSpacing()));
    bool shortened = false;
    // Lines are dropped only in wrapping cells; a cell that does not wrap keeps all lines of its
    // own.
    if (cell.wrap && lines.size() > fit) {
        lines = lines.mid(0, fit);
        lines.last() += u'…';
        shortened = true;
    }
    // Must follow the cut in height, since the ellipsis added there can make the last line too
    // wide.
    for (QString &line : lines) {
        if (metrics.horizontalAdvance(line) > width) {
            line = metrics.elidedText(line, Qt::ElideRight, width);
            shortened = true;
        }
    }
    if (cut)
        *cut = shortened;
    return lines.join(u'\n');
}

SpreadGrid::SpreadGrid(QWidget *parent) : QAbstractScrollArea(parent), d(std::make_unique<Private>())
{
    // Done before the grid can be asked for its accessible object, which the factory has to
    // supply.
    SpreadGridAccessible::InstallFactory();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette pal = palette();
    // A plain frame is drawn in the WindowText colour, so this is what makes the border grey.
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    setPalette(pal);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt does not fill the background first; painting the viewport is left to paintEvent.
    viewport()->setAutoFillBackground(false);
}

SpreadGrid::~SpreadGrid() = default;

int SpreadGrid::MaxCols() const
{
    return d->cols;
}
int SpreadGrid::MaxRows() const
{
    return d->rows;
}

// Cells beyond the new count are lost, and growing again brings back blank ones.
void SpreadGrid::SetMaxCols(int count)
{
    d->Resize(count, d->rows);
    Changed();
}

void SpreadGrid::SetMaxRows(int count)
{
    d->Resize(d->cols, count);
    Changed();
}

void SpreadGrid::SetText(int col, int row, const QString &text)
{
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Text;
    cell.text = text;
    // Text is not read as a number: after setting the text 12, Number gives 0.
    cell.number = 0;
    TellCellChanged(this, col, row);
    Changed();
}

void SpreadGrid::SetNumber(int col, int row, std::int32_t value)
{
    // A whole number's plain decimal form is its digits.
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Number;
    cell.number = value;
    cell.text = QString::number(value);
    TellCellChanged(this, col, row);
    Changed();
}

void SpreadGrid::SetNumber(int col, int row, double value)
{
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Number;
    cell.number = value;
    cell.text = QString::fromStdU16String(automation::ToText(value));
    TellCellChanged(this, col, row);
    Changed();
}

void SpreadGrid::SetNumber(int col, int row, automation::Currency value)
{
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Number;
    // The text is made from the currency itself and not from this double, so it does not pass
    // through binary rounding.
    cell.number = value.ToDouble();
    cell.text = QString::fromStdU16String(automation::ToText(value));
    TellCellChanged(this, col, row);
    Changed();
}

// Takes away the content only; colours, font, alignment and wrapping stay. Like other writes, it
// grows the sheet to reach the cell.
void SpreadGrid::ClearCell(int col, int row)
{
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Empty;
    cell.text.clear();
    cell.number = 0;
    TellCellChanged(this, col, row);
    Changed();
}

SpreadGrid::CellKind SpreadGrid::Kind(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return cell ? cell->kind : CellKind::Empty;
}

QString SpreadGrid::Text(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return cell ? cell->text : QString();
}

double SpreadGrid::Number(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return cell ? cell->number : 0.0;
}

void SpreadGrid::SetBackColor(int col, int row, const QColor &color)
{
    d->At(col, row).back = color;
    Changed();
}

void SpreadGrid::SetBlockBackColor(int col1, int row1, int col2, int row2, const QColor &color)
{
    d->ForBlock(col1, row1, col2, row2, [&](SpreadCell &cell) { cell.back = color; });
    Changed();
}

QColor SpreadGrid::BackColor(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return cell ? cell->back : QColor(Qt::white);
}

void SpreadGrid::SetForeColor(int col, int row, const QColor &color)
{
    d->At(col, row).fore = color;
    Changed();
}

void SpreadGrid::SetBlockForeColor(int col1, int row1, int col2, int row2, const QColor &color)
{
    d->ForBlock(col1, row1, col2, row2, [&](SpreadCell &cell) { cell.fore = color; });
    Changed();
}

QColor SpreadGrid::ForeColor(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return cell ? cell->fore : QColor(Qt::black);
}

// A new span replaces each span it touches, wholly and not just where they overlap. A span of one
// cell is not stored, so adding one merely removes the span lying there.
void SpreadGrid::AddCellSpan(int col, int row, int numCols, int numRows)
{
    Private::CheckIndex(col, row);
    if (numCols < 1 || numRows < 1)
        automation::Raise(automation::errors::InvalidProcedureCall, u"SpreadGrid");
    // The far corner is covered first, because the layout code expects spans to lie inside the
    // sheet: 3 columns and 2 rows from (2, 3) reach to (4, 4).
    d->Cover(col + numCols - 1, row + numRows - 1);
    const QRect span(col, row, numCols, numRows);
    // removeIf has to stand on the left of the ||: behind a flag that is already true it would not
    // run, and the old spans would remain.
    d->sheetChanged =
        d->spans.removeIf([&](const QRect &other) { return other.intersects(span); }) > 0 || d->sheetChanged;
    if (numCols * numRows > 1) {
        d->spans.append(span);
        d->sheetChanged = true;
    }
    Changed();
}

// A span is found by its top-left cell only; naming another of its cells removes nothing.
void SpreadGrid::RemoveCellSpan(int col, int row)
{
    Private::CheckIndex(col, row);
    if (d->spans.removeIf([&](const QRect &span) { return span.topLeft() == QPoint(col, row); }) > 0)
        d->sheetChanged = true;
    Changed();
}

void SpreadGrid::ClearSpans()
{
    d->sheetChanged = d->sheetChanged || !d->spans.isEmpty();
    d->spans.clear();
    Changed();
}

// The result counts cells, not pixels: x and y are the first column and row, width and height the
// numbers of columns and rows. A cell outside any span is a span of one by one.
QRect SpreadGrid::CellSpan(int col, int row) const
{
    Private::CheckIndex(col, row);
    for (const QRect &span : std::as_const(d->spans))
        if (span.contains(col, row))
            return span;
    return QRect(col, row, 1, 1);
}

QList<QRect> SpreadGrid::CellSpans() const
{
    return d->spans;
}

int SpreadGrid::ColWidth(int col) const
{
    Private::CheckIndex(col, 1);
    if (col > d->cols)
        return d->defaultColWidth;
    const int w = d->colWidths[static_cast<std::size_t>(col - 1)];
    return w < 0 ? d->defaultColWidth : w;
}

// Grows the sheet if needed; on an empty sheet that also creates row 1. Negative widths become 0,
// since a stored negative would mean the default width.
void SpreadGrid::SetColWidth(int col, int twips)
{
    d->Cover(col, 1);
    d->colWidths[static_cast<std::size_t>(col - 1)] = std::max(0, twips);
    d->layoutDirty = true;
    Changed();
}

int SpreadGrid::RowHeight(int row) const
{
    Private::CheckIndex(1, row);
    if (row > d->rows)
        return d->defaultRowHeight;
    const int h = d->rowHeights[static_cast<std::size_t>(row - 1)];
    return h < 0 ? d->defaultRowHeight : h;
}

void SpreadGrid::SetRowHeight(int row, int twips)
{
    d->Cover(1, row);
    d->rowHeights[static_cast<std::size_t>(row - 1)] = std::max(0, twips);
    d->layoutDirty = true;
    Changed();
}

int SpreadGrid::DefaultColWidth() const
{
    return d->defaultColWidth;
}
int SpreadGrid::DefaultRowHeight() const
{
    return d->defaultRowHeight;
}

// Reaches just the columns whose width was never set, while those given a width keep it.
void SpreadGrid::SetDefaultColWidth(int twips)
{
    d->defaultColWidth = std::max(0, twips);
    d->layoutDirty = true;
    Changed();
}

void SpreadGrid::SetDefaultRowHeight(int twips)
{
    d->defaultRowHeight = std::max(0, twips);
    d->layoutDirty = true;
    Changed();
}

void SpreadGrid::SetCellFont(int col, int row, const QFont &font)
{
    d->At(col, row).font = font;
    Changed();
}

void SpreadGrid::SetBlockFont(int col1, int row1, int col2, int row2, const QFont &font)
{
    d->ForBlock(col1, row1, col2, row2, [&](SpreadCell &cell) { cell.font = font; });
    Changed();
}

// A cell without a font of its own follows the widget's font, also when that changes later.
QFont SpreadGrid::CellFont(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return cell && cell->font ? *cell->font : font();
}

void SpreadGrid::SetAlignment(int col, int row, Qt::Alignment alignment)
{
    d->At(col, row).alignment = alignment;
    Changed();
}

void SpreadGrid::SetBlockAlignment(int col1, int row1, int col2, int row2, Qt::Alignment alignment)
{
    d->ForBlock(col1, row1, col2, row2, [&](SpreadCell &cell) { cell.alignment = alignment; });
    Changed();
}

Qt::Alignment SpreadGrid::Alignment(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return Private::AlignmentOf(cell ? *cell : SpreadCell{});
}

int SpreadGrid::FrozenRows() const
{
    return d->frozenRows;
}

// The count may exceed the rows of the sheet. It is kept as given and takes hold as rows are
// added.
void SpreadGrid::SetFrozenRows(int count)
{
    if (count < 0 || count > Private::MaxRowLimit)
        automation::Raise(automation::errors::InvalidProcedureCall, u"SpreadGrid");
    d->frozenRows = count;
    d->layoutDirty = true;
    Changed();
}

// Scrolls no further than needed to bring the row into view. Frozen rows are in place already, and
// rows past the end of the sheet are ignored.
void SpreadGrid::ShowRow(int row)
{
    Private::CheckIndex(1, row);
    if (row <= d->frozenRows || row > d->rows)
        return;
    // The grid may have been resized while hidden, which sends no event.
    UpdateScrollBars();
    const int top = d->RowTop(row);
    const int bottom = top + d->RowPixels(row);
    const int view = ViewSize().height() + 1;
    const int frozenHeight = d->FrozenHeight();
    QScrollBar *bar = verticalScrollBar();
    int value = bar->value();
    // The bottom is tested first and the top last, so a row higher than the free space ends with
    // its top showing. With a view of 101 and a frozen height of 20, a row from 200 to 220 moves
    // the value from 0 to 119; a row starting at 60 moves it from 100 back to 40.
    if (bottom - value > view)
        value = bottom - view;
    if (top - value < frozenHeight)
        value = top - frozenHeight;
    bar->setValue(value);
}

bool SpreadGrid::IsRowVisible(int row) const
{
    Private::CheckIndex(1, row);
    if (row > d->rows)
        return false;
    // A row whose bottom grid line alone falls under the frame counts as shown.
    const int view = ViewSize().height() + 1;
    if (row <= d->frozenRows)
        return d->RowTop(row + 1) <= view;
    const int value = verticalScrollBar()->value();
    const int top = d->RowTop(row) - value;
    // Counts only a row shown in full: one partly under the frozen rows or past the lower edge is
    // not visible.
    return top >= d->FrozenHeight() && top + d->RowPixels(row) <= view;
}

int SpreadGrid::HeaderRows() const
{
    return d->headerRows;
}

int SpreadGrid::HeaderCols() const
{
    return d->headerCols;
}

// Describes the sheet to accessibility. It neither freezes the heading rows nor grows the sheet.
void SpreadGrid::SetHeaders(int rows, int cols)
{
    if (rows < 0 || cols < 0 || rows > Private::MaxRowLimit || cols > Private::MaxColLimit)
        automation::Raise(automation::errors::InvalidProcedureCall, u"SpreadGrid");
    d->sheetChanged = d->sheetChanged || rows != d->headerRows || cols != d->headerCols;
    d->headerRows = rows;
    d->headerCols = cols;
    Changed();
}

int SpreadGrid::MarkedRow() const
{
    return d->markedRow;
}

// Row 0 means that no row is marked. No repaint is asked for here.
void SpreadGrid::SetMarkedRow(int row)
{
    if (row != 0)
        Private::CheckIndex(1, row);
    if (row == d->markedRow)
        return;
    // The new row is stored before the notice goes out, so a client that asks back sees the new
    // state. The old row is passed on as well, since its cells are no longer selected.
    const int before = std::exchange(d->markedRow, row);
    if (SpreadGridAccessible *accessible = SpreadGridAccessible::Of(this))
        accessible->MarkedRowChanged(before, row);
}

// Where the cell now lies in the viewport, spans included, whether or not it is in view. A cell
// outside the sheet gives an empty rectangle.
QRect SpreadGrid::VisualCellRect(int col, int row) const
{
    Private::CheckIndex(col, row);
    if (col > d->cols || row > d->rows)
        return QRect();
    const QRect span = CellSpan(col, row);
    // The first row of the span decides: a span that begins in the frozen rows does not scroll
    // vertically, even if it reaches below them.
    const int dy = span.y() <= d->frozenRows ? 0 : verticalScrollBar()->value();
    return d->SheetRect(col, row).translated(-horizontalScrollBar()->value(), -dy);
}

QPoint SpreadGrid::CellAt(QPoint viewportPos) const
{
    const QPoint cell = d->CellAt(viewportPos, horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Any cell of a span answers with the span's top-left cell. The (0, 0) for no cell is passed
    // on as it is, because CellSpan raises an error for it.
    return cell.x() > 0 ? CellSpan(cell.x(), cell.y()).topLeft() : cell;
}

QString SpreadGrid::ShownText(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    if (!cell)
        return QString();
    const QSize size = Private::TextRect(d->SheetRect(col, row)).size();
    return Private::ShownText(*cell, Private::FontOf(*cell, font()), size);
}

// Gives the whole text if the cell shows it cut, otherwise nothing. It runs the same layout as
// ShownText, for the top-left cell of the span, whose text stands for the whole span.
QString SpreadGrid::CellToolTip(int col, int row) const
{
    const QRect span = CellSpan(col, row);
    const SpreadCell *cell = d->Find(span.x(), span.y());
    if (!cell)
        return QString();
    const QFont &cellFont = Private::FontOf(*cell, font());
    const QSize size = Private::TextRect(d->SheetRect(span.x(), span.y())).size();
    bool cut = false;
    Private::ShownText(*cell, cellFont, size, &cut);
    return cut ? cell->text : QString();
}

void SpreadGrid::SetBlockWordWrap(int col1, int row1, int col2, int row2, bool wrap)
{
    d->ForBlock(col1, row1, col2, row2, [&](SpreadCell &cell) { cell.wrap = wrap; });
    Changed();
}

bool SpreadGrid::WordWrap(int col, int row) const
{
    const SpreadCell *cell = d->Find(col, row);
    return cell && cell->wrap;
}

bool SpreadGrid::GridShowLines() const
{
    return d->showLines;
}

void SpreadGrid::SetGridShowLines(bool show)
{
    d->showLines = show;
    Changed();
}

QColor SpreadGrid::GridColor() const
{
    return d->gridColor;
}

void SpreadGrid::SetGridColor(const QColor &color)
{
    d->gridColor = color;
    Changed();
}

QColor SpreadGrid::GrayAreaColor() const
{
    return d->grayArea;
}

void SpreadGrid::SetGrayAreaColor(const QColor &color)
{
    d->grayArea = color;
    Changed();
}

int SpreadGrid::LeftTwips() const
{
    return PixelsToTwips(x());
}
int SpreadGrid::TopTwips() const
{
    return PixelsToTwips(y());
}
int SpreadGrid::WidthTwips() const
{
    return PixelsToTwips(width());
}
int SpreadGrid::HeightTwips() const
{
    return PixelsToTwips(height());
}

void SpreadGrid::SetGeometryTwips(int left, int top, int width, int height)
{
    setGeometry(TwipsToPixels(left, top, width, height));
}

void SpreadGrid::SetHeightTwips(int height)
{
    resize(width(), TwipsToPixels(height));
}

// Room for the entire sheet and its frame, so that nothing needs to scroll.
QSize SpreadGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(d->ContentWidth() + frame, d->ContentHeight() + frame);
}

void SpreadGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    d->Paint(painter, font(), viewport()->size(), horizontalScrollBar()->value(),
             verticalScrollBar()->value());
}

void SpreadGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

bool SpreadGrid::viewportEvent(QEvent *event)
{
    // A scroll bar that comes or goes changes the viewport, not the grid.
    if (event->type() == QEvent::Resize)
        UpdateScrollBars();
    // The position is in viewport coordinates, as CellAt expects. Over a cell without a tip the
    // old one is hidden, or it would linger from the cell before.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QPoint cell = CellAt(help->pos());
        const QString tip = cell.x() > 0 ? CellToolTip(cell.x(), cell.y()) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QSize SpreadGrid::ViewSize() const
{
    // The viewport itself is laid out only once the grid is shown; a panel
    // is filled (and scrolls to its selected row) before that.
    QSize view = maximumViewportSize();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool vertical = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const bool horizontal = horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    // Each bar takes room from the other direction. With a view of 200 by 100, bars of 16 and a
    // content of 250 by 95, the height fits at first; the horizontal bar then leaves 84, so the
    // vertical bar is needed too and 184 by 84 remains. A further round would change nothing, as a
    // needed horizontal bar stays needed in a narrower view.
    bool needV = vertical && d->ContentHeight() > view.height() + 1;
    bool needH = horizontal && d->ContentWidth() > view.width() - (needV ? extent : 0) + 1;
    needV = vertical && d->ContentHeight() > view.height() - (needH ? extent : 0) + 1;
    return view - QSize(needV ? extent : 0, needH ? extent : 0);
}

void SpreadGrid::UpdateScrollBars()
{
    d->layoutDirty = false;
    // The last grid line may fall under the frame: that alone needs no scrolling.
    const QSize view = ViewSize() + QSize(1, 1);
    // The range is what does not fit: a content of 500 in a view of 301 scrolls from 0 to 199. A
    // value beyond the new range is pulled back by the scroll bar.
    horizontalScrollBar()->setRange(0, std::max(0, d->ContentWidth() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, d->ContentHeight() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    // One step of the wheel or arrow is based on the default row height, even where rows have
    // heights of their own.
    verticalScrollBar()->setSingleStep(TwipsToPixels(d->defaultRowHeight));
}

// The common end of the setters. Scroll bars are recomputed only after a change of layout, as that
// adds up all rows and columns. They come before the accessibility notice, so a client that asks
// for rectangles gets the new scroll position.
void SpreadGrid::Changed()
{
    if (d->layoutDirty)
        UpdateScrollBars();
    viewport()->update();
    // The flag is cleared as it is read, so each change of the sheet's structure is reported once,
    // and a plain change of text or colour is not reported as one.
    if (std::exchange(d->sheetChanged, false))
        SpreadGridAccessible::SheetChanged(this);
}

} // namespace controls

#include "SpreadGridPrivate.h"

#include <controls/Units.h>

#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Format.h>

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace controls {

void SpreadGrid::Private::CheckIndex(int col, int row)
{
    if (col < 1 || row < 1 || col > MaxColLimit || row > MaxRowLimit)
        automation::Raise(automation::errors::SubscriptOutOfRange, u"SpreadGrid");
}

void SpreadGrid::Private::Resize(int newCols, int newRows)
{
    if (newCols < 0 || newRows < 0 || newCols > MaxColLimit || newRows > MaxRowLimit)
        automation::Raise(automation::errors::InvalidProcedureCall, u"SpreadGrid");
    const std::size_t count = static_cast<std::size_t>(newCols) * static_cast<std::size_t>(newRows);
    if (newCols == cols) {
        // Rows come and go at the end: a panel grows its table row by row.
        cells.resize(count);
    } else {
        std::vector<SpreadCell> next(count);
        for (int r = 0; r < std::min(rows, newRows); ++r)
            for (int c = 0; c < std::min(cols, newCols); ++c)
                next[static_cast<std::size_t>(r) * newCols + c] =
                    std::move(cells[static_cast<std::size_t>(r) * cols + c]);
        cells = std::move(next);
    }
    colWidths.resize(static_cast<std::size_t>(newCols), -1);
    rowHeights.resize(static_cast<std::size_t>(newRows), -1);
    cols = newCols;
    rows = newRows;
    layoutDirty = true;
    ClipSpans();
}

void SpreadGrid::Private::Cover(int col, int row)
{
    CheckIndex(col, row);
    if (col > cols || row > rows)
        Resize(std::max(col, cols), std::max(row, rows));
}

SpreadCell &SpreadGrid::Private::At(int col, int row)
{
    Cover(col, row);
    return cells[static_cast<std::size_t>(row - 1) * cols + (col - 1)];
}

const SpreadCell *SpreadGrid::Private::Find(int col, int row) const
{
    CheckIndex(col, row);
    if (col > cols || row > rows)
        return nullptr;
    return &cells[static_cast<std::size_t>(row - 1) * cols + (col - 1)];
}

void SpreadGrid::Private::ClipSpans()
{
    const QRect sheet(1, 1, cols, rows);
    QList<QRect> kept;
    for (const QRect &span : std::as_const(spans)) {
        const QRect clipped = span.intersected(sheet);
        if (clipped.topLeft() == span.topLeft() && clipped.width() * clipped.height() > 1)
            kept.append(clipped);
    }
    spans = kept;
}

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

SpreadGrid::SpreadGrid(QWidget *parent) : QAbstractScrollArea(parent), d(std::make_unique<Private>())
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    setPalette(pal);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    cell.number = 0;
    Changed();
}

void SpreadGrid::SetNumber(int col, int row, std::int32_t value)
{
    SetNumber(col, row, static_cast<double>(value));
}

void SpreadGrid::SetNumber(int col, int row, double value)
{
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Number;
    cell.number = value;
    cell.text = QString::fromStdU16String(automation::ToText(value));
    Changed();
}

void SpreadGrid::SetNumber(int col, int row, automation::Currency value)
{
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Number;
    cell.number = value.ToDouble();
    cell.text = QString::fromStdU16String(automation::ToText(value));
    Changed();
}

void SpreadGrid::ClearCell(int col, int row)
{
    SpreadCell &cell = d->At(col, row);
    cell.kind = CellKind::Empty;
    cell.text.clear();
    cell.number = 0;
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

void SpreadGrid::AddCellSpan(int col, int row, int numCols, int numRows)
{
    Private::CheckIndex(col, row);
    if (numCols < 1 || numRows < 1)
        automation::Raise(automation::errors::InvalidProcedureCall, u"SpreadGrid");
    d->Cover(col + numCols - 1, row + numRows - 1);
    const QRect span(col, row, numCols, numRows);
    d->spans.removeIf([&](const QRect &other) { return other.intersects(span); });
    if (numCols * numRows > 1)
        d->spans.append(span);
    Changed();
}

void SpreadGrid::RemoveCellSpan(int col, int row)
{
    Private::CheckIndex(col, row);
    d->spans.removeIf([&](const QRect &span) { return span.topLeft() == QPoint(col, row); });
    Changed();
}

void SpreadGrid::ClearSpans()
{
    d->spans.clear();
    Changed();
}

QRect SpreadGrid::CellSpan(int col, int row) const
{
    Private::CheckIndex(col, row);
    for (const QRect &span : std::as_const(d->spans))
        if (span.contains(col, row))
            return span;
    return QRect(col, row, 1, 1);
}

int SpreadGrid::ColWidth(int col) const
{
    Private::CheckIndex(col, 1);
    if (col > d->cols)
        return d->defaultColWidth;
    const int w = d->colWidths[static_cast<std::size_t>(col - 1)];
    return w < 0 ? d->defaultColWidth : w;
}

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
    return QAbstractScrollArea::viewportEvent(event);
}

void SpreadGrid::UpdateScrollBars()
{
    d->layoutDirty = false;
    // The last grid line may fall under the frame: that alone needs no scrolling.
    const QSize view = viewport()->size() + QSize(1, 1);
    horizontalScrollBar()->setRange(0, std::max(0, d->ContentWidth() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, d->ContentHeight() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(TwipsToPixels(d->defaultRowHeight));
}

void SpreadGrid::Changed()
{
    if (d->layoutDirty)
        UpdateScrollBars();
    viewport()->update();
}

} // namespace controls

/*
 * Holds what the panels have in common: captions, number and range texts, the making of titles and
 * grids, and the upkeep of a plant table between two fills. CentredColumns and SelectedRow each
 * remember what they did to a sheet last time, so that a refill touches only the rows that need
 * it. Both read the sheet's current row count, so the rows must be set before they are called.
 */
#include "PanelFrame.h"

#include <fixes/Fixes.h>

#include <controls/DesignFont.h>
#include <controls/SpreadGrid.h>
#include <controls/Units.h>

#include <automation/Format.h>

#include <terracore/GreenData.h>

#include <QLabel>

#include <algorithm>
#include <charconv>

using namespace Qt::StringLiterals;

namespace mixview::frame {

QString CatalogueCaption()
{
    return u"ペローラ種苗カタログ"_s;
}

QString UserPlantCaption()
{
    return u"および ユーザー登録植物"_s;
}

QString BookTitleOf(const terracore::GreenData &greenData)
{
    return fixes::BookTitle(greenData.BookType());
}

QString PlantTableCaption(const terracore::GreenData &greenData)
{
    return greenData.IsUsePelora() ? CatalogueCaption() : BookTitleOf(greenData);
}

QString PlainText(std::int32_t value)
{
    return QString::number(value);
}

QString PlainText(automation::Currency value)
{
    return QString::fromStdU16String(automation::ToText(value));
}

QString Formatted(automation::Currency value, std::u16string_view pattern)
{
    return QString::fromStdU16String(automation::FormatNumber(value, pattern));
}

namespace {
constexpr char16_t WaveDash = u'～';

// Whole numbers are written straight into the text: a table of 32 767
// plants builds twice as many range texts per call.
void AppendNumber(QString &text, std::int32_t value)
{
    // The longest value, -2147483648, has 11 characters, so the conversion cannot run out of room.
    // to_chars writes no terminator, hence the explicit length below.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(QLatin1StringView(digits, end - digits));
}
} // namespace

QString RangeText(std::int32_t low, std::int32_t high)
{
    // The low value decides: without it the text is "-", even when a high value is given.
    if (low == automation::UnsetValue)
        return u"-"_s;
    QString text;
    // Enough for two values of 11 characters and the dash, so the text is allocated once.
    text.reserve(24);
    AppendNumber(text, low);
    if (high != automation::UnsetValue) {
        text.append(WaveDash);
        AppendNumber(text, high);
    }
    return text;
}

QString RangeText(automation::Currency low, automation::Currency high)
{
    if (low == automation::UnsetCurrency)
        return u"-"_s;
    if (high == automation::UnsetCurrency)
        return PlainText(low);
    return PlainText(low) + WaveDash + PlainText(high);
}

void SetRangeCell(controls::SpreadGrid &grid, int col, int row, std::int32_t low, std::int32_t high)
{
    // A single value goes in as a number, everything else as text: (100, unset) is the number 100,
    // (50, 100) the text "50～100", (unset, 200) the text "-".
    if (low != automation::UnsetValue && high == automation::UnsetValue)
        grid.SetNumber(col, row, low);
    else
        grid.SetText(col, row, RangeText(low, high));
}

void SetRangeCell(controls::SpreadGrid &grid, int col, int row, automation::Currency low,
                  automation::Currency high)
{
    if (low != automation::UnsetCurrency && high == automation::UnsetCurrency)
        grid.SetNumber(col, row, low);
    else
        grid.SetText(col, row, RangeText(low, high));
}

void SetupPanel(QWidget *panel)
{
    // Substitutions come before the font that is meant to use them. The panel may grow but not
    // shrink below its design size.
    controls::ApplyFontSubstitutions();
    panel->setFont(controls::PGothicFont(PanelPoints));
    controls::ResizeTwips(panel, PanelWidth, PanelHeight);
    panel->setMinimumSize(panel->size());
}

namespace {
void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}
} // namespace

void NameByTitle(QLabel *title, controls::SpreadGrid *grid)
{
    // As its buddy, the grid is announced by assistive technology under the title's text.
    title->setBuddy(grid);
}

QLabel *MakeTitle(QWidget *parent, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    SetTextColor(label, SectionTitleColor);
    // Sized in the font the parent has now; a font set on the parent later would not resize the
    // label.
    label->adjustSize();
    controls::MoveTwips(label, left, top);
    return label;
}

QLabel *MakeCaption(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(controls::PGothicFont(CaptionPoints));
    // The text is set later by the panel, so the label has a fixed box and the text ends at its
    // right edge.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColor(label, BookCaptionColor);
    controls::SetGeometryTwips(label, left, top, width, height);
    return label;
}

controls::SpreadGrid *MakeGrid(QWidget *parent, const QString &name, int cols, int rows, int left, int top,
                               int width, int height)
{
    auto *grid = new controls::SpreadGrid(parent);
    grid->setObjectName(name);
    grid->setFont(controls::PGothicFont(GridPoints));
    grid->SetMaxCols(cols);
    grid->SetMaxRows(rows);
    grid->SetGeometryTwips(left, top, width, height);
    return grid;
}

controls::SpreadGrid *MakePlantGrid(QWidget *parent, int cols, int headerRows, int left, int top, int width,
                                    int height)
{
    // Starts with the heading rows alone; the plant rows come when the row count is raised.
    auto *grid = MakeGrid(parent, u"ElementASpread"_s, cols, headerRows, left, top, width, height);
    grid->SetDefaultRowHeight(225);
    grid->SetFrozenRows(headerRows);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->SetBlockBackColor(1, 1, cols, headerRows, HeaderColor);
    grid->SetBlockAlignment(1, 1, cols, headerRows, Qt::AlignCenter);
    // A plant's row is read with its name, each value with its heading.
    grid->SetHeaders(headerRows, 1);
    return grid;
}

void FixedSheet(controls::SpreadGrid &grid)
{
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CentredColumns::Apply(controls::SpreadGrid &grid)
{
    // If the sheet was cut, the dropped rows no longer count as centred. After 12 rows, a sheet of
    // 8 sets this to 8, and growth to 20 then centres rows 9 to 20. Call this after every change
    // of the row count: a cut and regrowth between two calls would go unnoticed.
    m_rows = std::min(m_rows, grid.MaxRows());
    if (grid.MaxRows() > m_rows)
        grid.SetBlockAlignment(m_firstCol, m_rows + 1, m_lastCol, grid.MaxRows(), Qt::AlignCenter);
    m_rows = grid.MaxRows();
}

void SelectedRow::Paint(controls::SpreadGrid &grid, int headerRows, int itemIndex, int lastCol)
{
    // The data rows are all white but the highlighted one (rows the sheet
    // adds are white), so whitening that one row whitens them all.
    const int lastRow = grid.MaxRows();
    // The old row may have gone with a shorter list, and a heading row must keep its own colour.
    if (m_row > headerRows && m_row <= lastRow)
        grid.SetBlockBackColor(1, m_row, lastCol, m_row, DataColor);
    m_row = 0;
    // An index outside the list names no data row; nothing is highlighted then.
    const int row = headerRows + itemIndex;
    // With 2 heading rows and 5 rows in all, item 3 is row 5; item 4 would be row 6 and is not
    // highlighted.
    if (itemIndex >= 1 && row <= lastRow) {
        grid.SetBlockBackColor(1, row, lastCol, row, SelectedRowColor);
        grid.ShowRow(row);
        m_row = row;
    }
    // Passes 0 when no row is highlighted, so the mark of the previous call does not stay.
    grid.SetMarkedRow(m_row);
}

} // namespace mixview::frame

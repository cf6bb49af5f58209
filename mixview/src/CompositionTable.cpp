/*
 * Writes the composition table in one of two forms, chosen by IsGrassMode: woody with three
 * composition groups, or grass with two. Each form first runs ApplyDesign, which resets spans, row
 * count, fixed texts and colours, and then sets the height, the caption position and the ranges of
 * the book. The same table can therefore be filled again and again with designs of either mode.
 */
#include "CompositionTable.h"

#include "PanelFrame.h"

#include <fixes/Fixes.h>

#include <controls/SpreadGrid.h>
#include <controls/Units.h>

#include <terracore/GreenData.h>

#include <QLabel>

#include <array>

using namespace Qt::StringLiterals;

namespace mixview::composition {

namespace {

using terracore::BookType;
using terracore::TargetType;

// The heading row plus one row per composition group; grass mode leaves out the last group.
constexpr int WoodyRows = 4;
constexpr int GrassRows = 3;

struct Range
{
    int minimum;
    int maximum;
};

QString RangeCellText(Range range)
{
    // Has blanks around the dash, unlike frame::RangeText, and knows no unset value: {50, 100}
    // reads "50 ～ 100".
    return frame::PlainText(range.minimum) + u" ～ "_s + frame::PlainText(range.maximum);
}

// Main, complementary and herbaceous totals of a woody target per book.
std::array<Range, 3> WoodyRanges(BookType book)
{
    switch (book) {
    case BookType::Brown:
        return {{{50, 100}, {50, 100}, {100, 200}}};
    case BookType::Gray:
        return {{{100, 200}, {100, 200}, {100, 200}}};
    case BookType::Green:
        return {{{20, 50}, {10, 50}, {100, 200}}};
    default:
        return {{{0, 0}, {0, 0}, {0, 0}}};
    }
}

void SetWoodyForm(controls::SpreadGrid &table, QLabel &caption, BookType book)
{
    ApplyDesign(table, WoodyRows);
    // Set on each call, because an earlier grass design leaves the table shorter and the caption
    // higher.
    table.SetHeightTwips(TableHeight);
    controls::MoveTwips(&caption, CaptionLeft, CaptionTop);
    table.AddCellSpan(1, 2, 1, 3);
    const auto ranges = WoodyRanges(book);
    for (int i = 0; i < 3; ++i)
        table.SetText(3, i + 2, RangeCellText(ranges[static_cast<std::size_t>(i)]));
}

void SetGrassForm(controls::SpreadGrid &table, QLabel &caption, BookType book)
{
    ApplyDesign(table, GrassRows);
    table.SetHeightTwips(controls::PixelsToTwips(GrassTablePixels));
    // Read after the height is set. With the table at TableTop and 15 twips to the pixel, this is
    // 420 + 690 + 30 = 1140, against 1350 in woody form.
    const int captionTop = table.TopTwips() + table.HeightTwips() + controls::PixelsToTwips(2);
    controls::MoveTwips(&caption, CaptionLeft, captionTop);
    table.AddCellSpan(1, 2, 1, 2);
    switch (book) {
    case BookType::Brown:
    case BookType::Gray:
        table.SetText(3, 2, RangeCellText({1000, 2000}));
        table.SetText(3, 3, RangeCellText({200, 500}));
        break;
    case BookType::Green:
        // One range holds for both groups, so its cell covers both rows; the cell beneath is
        // cleared so that it keeps no figure of another book.
        table.AddCellSpan(3, 2, 1, 2);
        table.SetText(3, 2, RangeCellText({1000, 3000}));
        table.ClearCell(3, 3);
        break;
    default:
        // No recommendation for other books: the cells stay empty rather
        // than keep the figures of an earlier design.
        table.ClearCell(3, 2);
        table.ClearCell(3, 3);
        break;
    }
}

QString TargetCellText(const terracore::GreenData &greenData)
{
    QString text = fixes::TargetTypeName(greenData.TargetType());
    // A tree target under natural succession shows its own name with the grassland name in
    // brackets below; a grassland target is not named twice.
    if (greenData.IsNaturalSuccession() && greenData.TargetType() != TargetType::Grass)
        text += u"\r\n("_s + fixes::TargetTypeName(TargetType::Grass) + u")"_s;
    return text;
}

} // namespace

bool IsGrassMode(const terracore::GreenData &greenData)
{
    return greenData.IsNaturalSuccession() || greenData.TargetType() == TargetType::Grass;
}

void ApplyDesign(controls::SpreadGrid &table, int rows)
{
    // Spans differ between the forms and must go first, or a merged cell of the last design would
    // cover rows of this one.
    table.ClearSpans();
    table.SetMaxRows(rows);
    table.SetText(1, 1, u"緑化目標"_s);
    table.SetText(2, 1, u"構成"_s);
    table.SetText(3, 1, u"発生期待本数（本/m^2）"_s);
    const std::array<QString, 3> groups{u"主構成種"_s, u"補全種"_s, u"草本類"_s};
    // There are three group names, so `rows` may be at most 4.
    for (int row = 2; row <= rows; ++row)
        table.SetText(2, row, groups[static_cast<std::size_t>(row - 2)]);
    table.SetBlockBackColor(1, 1, 3, 1, frame::HeaderColor);
    table.SetBlockBackColor(1, 2, 1, rows, frame::HeaderColor);
    table.SetBlockBackColor(2, 2, 3, rows, frame::DataColor);
    table.SetBlockAlignment(1, 1, 3, rows, Qt::AlignCenter);
    // A range is read with its target and its composition group.
    table.SetHeaders(1, 2);
}

void Fill(controls::SpreadGrid &table, QLabel &caption, const terracore::GreenData &greenData)
{
    // Natural succession takes the grass form even when the target is a woody one.
    if (IsGrassMode(greenData))
        SetGrassForm(table, caption, greenData.BookType());
    else
        SetWoodyForm(table, caption, greenData.BookType());
    table.SetText(1, 2, TargetCellText(greenData));
}

} // namespace mixview::composition

/*
 * Exercises SpreadGrid through its public calls: what a cell stores and reads back, spans and row
 * counts, twip geometry, frozen rows and scrolling, and finally painting, shortened texts and tool
 * tips. Cells are addressed column first, then row, both counted from 1. Nearly every test builds
 * its own grid through MakeGrid or LongTable, so no grid is shared between tests. The drawing
 * tests render into an image and look at single pixels, so their coordinates depend on the widget
 * size, row height and column width set just before.
 */
#include <controls/SpreadGrid.h>

#include <automation/Currency.h>
#include <automation/Error.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QToolTip>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <functional>

using controls::SpreadGrid;
using Kind = controls::SpreadGrid::CellKind;

namespace {

// Takes columns before rows, like the cell calls. The grid has no parent widget, so the caller
// owns it; the tests put it into a unique_ptr at once.
SpreadGrid *MakeGrid(int cols, int rows)
{
    auto *grid = new SpreadGrid;
    grid->SetMaxCols(cols);
    grid->SetMaxRows(rows);
    return grid;
}

// One way of filling cell (2, 3), with the kind, text and number that the cell must then report. A
// text or empty cell is expected to read as number 0.
struct ValueCase
{
    const char *name;
    std::function<void(SpreadGrid &)> set;
    Kind kind;
    const char16_t *text;
    double number;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.name;
}

// "50～100" starts with digits yet must stay a text with number 0. The Currency case works in
// ten-thousandths: raw 186667 reads back as 18.6667. -999 is stored like any other number and does
// not empty the cell.
const ValueCase kValueCases[] = {
    {"Text", [](SpreadGrid &g) { g.SetText(2, 3, u"ヤマハギ"_qs); }, Kind::Text, u"ヤマハギ", 0},
    {"FullWidthRange", [](SpreadGrid &g) { g.SetText(2, 3, u"50～100"_qs); }, Kind::Text, u"50～100", 0},
    {"Integer", [](SpreadGrid &g) { g.SetNumber(2, 3, 80); }, Kind::Number, u"80", 80},
    {"Double", [](SpreadGrid &g) { g.SetNumber(2, 3, 0.80); }, Kind::Number, u"0.8", 0.8},
    {"Currency", [](SpreadGrid &g) { g.SetNumber(2, 3, automation::Currency::FromRaw(186667)); },
     Kind::Number, u"18.6667", 18.6667},
    {"Unset", [](SpreadGrid &g) { g.SetNumber(2, 3, -999); }, Kind::Number, u"-999", -999},
    {"Cleared",
     [](SpreadGrid &g) {
         // The text is written first so that ClearCell has something to remove; an untouched cell
         // would be empty anyway.
         g.SetText(2, 3, u"x"_qs);
         g.ClearCell(2, 3);
     },
     Kind::Empty, u"", 0},
    {"NumberOverText",
     [](SpreadGrid &g) {
         g.SetText(2, 3, u"x"_qs);
         g.SetNumber(2, 3, 2);
     },
     Kind::Number, u"2", 2},
};

class SpreadGridValueTest : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(SpreadGridValueTest, CellReadsBackWhatWasSet)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(3, 4));
    GetParam().set(*grid);
    EXPECT_EQ(grid->Kind(2, 3), GetParam().kind);
    EXPECT_EQ(grid->Text(2, 3).toStdU16String(), std::u16string(GetParam().text));
    EXPECT_DOUBLE_EQ(grid->Number(2, 3), GetParam().number);
    // The neighbour in the next column must stay empty, so a setter that writes too far is
    // noticed.
    EXPECT_EQ(grid->Kind(3, 3), Kind::Empty);
}

// The case name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cells, SpreadGridValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SpreadGrid, NumbersAlignRightAndTextsLeft)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 2));
    grid->SetNumber(1, 1, 3);
    grid->SetText(2, 1, u"a"_qs);
    // The result is a set of flags; masking checks the horizontal part alone and leaves the
    // vertical part open.
    EXPECT_TRUE(grid->Alignment(1, 1) & Qt::AlignRight);
    EXPECT_TRUE(grid->Alignment(2, 1) & Qt::AlignLeft);
    // An explicit alignment replaces the one derived from the cell kind, here left for a text.
    grid->SetAlignment(2, 1, Qt::AlignCenter);
    EXPECT_EQ(grid->Alignment(2, 1), Qt::AlignCenter);
}

TEST(SpreadGrid, BlockBackgroundCoversExactlyTheBlock)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(3, 6));
    const QColor blue(208, 224, 255);
    // Row 1 is left out of the block, yet the loop below expects white there too, which makes
    // white the default background.
    grid->SetBlockBackColor(1, 2, 3, 6, Qt::white);
    grid->SetBlockBackColor(3, 4, 1, 4, blue); // corners in any order
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(grid->BackColor(col, row), row == 4 ? blue : QColor(Qt::white)) << col << "," << row;
}

TEST(SpreadGrid, ForegroundOfOneCell)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(4, 8));
    grid->SetForeColor(3, 5, QColor(96, 96, 96));
    EXPECT_EQ(grid->ForeColor(3, 5), QColor(96, 96, 96));
    EXPECT_EQ(grid->ForeColor(4, 5), QColor(Qt::black));
}

TEST(SpreadGrid, SpanCoversItsRectangleAndNewSpanReplacesOverlaps)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(3, 4));
    grid->AddCellSpan(1, 2, 1, 3);
    // Asking for any cell inside a span gives the whole span as (column, row, columns, rows). A
    // cell outside every span gives itself with size 1 by 1, as (2, 3) does below.
    EXPECT_EQ(grid->CellSpan(1, 3), QRect(1, 2, 1, 3));
    EXPECT_EQ(grid->CellSpan(1, 4), QRect(1, 2, 1, 3));
    EXPECT_EQ(grid->CellSpan(2, 3), QRect(2, 3, 1, 1));

    grid->AddCellSpan(1, 2, 1, 2); // grass form: rows 2 and 3 only
    EXPECT_EQ(grid->CellSpan(1, 4), QRect(1, 4, 1, 1));
    EXPECT_EQ(grid->CellSpan(1, 3), QRect(1, 2, 1, 2));

    // Removing the span by its top left cell makes the cells it covered stand alone again.
    grid->RemoveCellSpan(1, 2);
    EXPECT_EQ(grid->CellSpan(1, 3), QRect(1, 3, 1, 1));
}

TEST(SpreadGrid, ShrinkingRowsDropsCellsAndClipsSpans)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(3, 4));
    grid->SetText(3, 4, u"1000 ～ 3000"_qs);
    grid->SetBackColor(3, 4, Qt::red);
    grid->AddCellSpan(1, 2, 1, 3);
    // This span lies wholly in row 4, so shrinking to three rows removes it, while the span above,
    // rows 2 to 4, is only cut to rows 2 and 3.
    grid->AddCellSpan(2, 4, 2, 1);

    grid->SetMaxRows(3);
    EXPECT_EQ(grid->MaxRows(), 3);
    EXPECT_EQ(grid->CellSpan(1, 2), QRect(1, 2, 1, 2));

    // Growing again must not bring back old content: text, colour and span of row 4 were dropped,
    // not hidden.
    grid->SetMaxRows(4);
    EXPECT_EQ(grid->Kind(3, 4), Kind::Empty);
    EXPECT_EQ(grid->BackColor(3, 4), QColor(Qt::white));
    EXPECT_EQ(grid->CellSpan(2, 4), QRect(2, 4, 1, 1));
}

TEST(SpreadGrid, RowCountKeepsTheRowsThatStay)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 1));
    grid->SetText(1, 1, u"植物名"_qs);
    // Plant rows are written first and the row count is set afterwards.
    for (int i = 1; i <= 5; ++i)
        grid->SetText(1, i + 1, u"p%1"_qs.arg(i));
    // Writing below the last row extends the grid: it starts with 1 row, and the last write goes
    // to row 5 + 1 = 6.
    EXPECT_EQ(grid->MaxRows(), 6);
    grid->SetMaxRows(3);
    EXPECT_EQ(grid->Text(1, 1), u"植物名"_qs);
    EXPECT_EQ(grid->Text(1, 3), u"p2"_qs);
    // Reading past the last row gives an empty text, whereas row 0 raises an error, as the next
    // test shows.
    EXPECT_EQ(grid->Text(1, 4), QString()); // outside: empty
}

TEST(SpreadGrid, BadIndexRaisesSubscriptOutOfRange)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 2));
    // Each call has an index below 1, except the row of ten million: writing extends the grid only
    // up to a limit and raises beyond it.
    const std::function<void()> calls[] = {
        [&] { grid->SetText(0, 1, u"x"_qs); },
        [&] { grid->SetNumber(1, -999, 1); },
        [&] { (void)grid->Text(1, 0); },
        [&] { grid->SetBlockBackColor(0, 1, 2, 2, Qt::white); },
        [&] { grid->SetText(1, 10'000'000, u"x"_qs); },
        [&] { grid->AddCellSpan(0, 1, 2, 1); },
    };
    for (const auto &call : calls)
        testsupport::ExpectError(call, automation::errors::SubscriptOutOfRange);
    // The refused writes must not have extended the grid on the way.
    EXPECT_EQ(grid->MaxRows(), 2);
}

TEST(SpreadGrid, SizesAndGeometryInTwips)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(3, 4));
    grid->SetColWidth(2, 1500);
    grid->SetRowHeight(3, 480);
    EXPECT_EQ(grid->ColWidth(2), 1500);
    // A column without a width of its own reports the default width.
    EXPECT_EQ(grid->ColWidth(1), grid->DefaultColWidth());
    EXPECT_EQ(grid->RowHeight(3), 480);
    // 15 twips make one pixel: 60, 420, 4305 and 915 become 4, 28, 287 and 61.
    grid->SetGeometryTwips(60, 420, 4305, 915);
    EXPECT_EQ(grid->geometry(), QRect(4, 28, 287, 61));
    EXPECT_EQ(grid->TopTwips(), 420);
    grid->SetHeightTwips(46 * 15);
    EXPECT_EQ(grid->height(), 46);
    EXPECT_EQ(grid->HeightTwips(), 690);
}

TEST(SpreadGrid, DesignTablesFitWithoutScrolling)
{
    // Four rows in 915 twips, three rows in 46 pixels.
    std::unique_ptr<SpreadGrid> grid(MakeGrid(3, 4));
    grid->SetGeometryTwips(60, 420, 4305, 915);
    grid->SetColWidth(1, 1400);
    // A scroll bar maximum of 0 means there is nothing to scroll.
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    grid->SetMaxRows(3);
    grid->SetHeightTwips(46 * 15);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    // A long plant list scrolls.
    grid->SetMaxRows(40);
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 0);
}

TEST(SpreadGrid, PaintsCellColoursAndText)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 3));
    grid->SetDefaultColWidth(1500);
    grid->SetBlockBackColor(1, 1, 2, 1, QColor(224, 224, 224));
    grid->SetBackColor(1, 2, QColor(208, 224, 255));
    grid->SetText(1, 1, u"植物名"_qs);
    grid->AddCellSpan(1, 3, 2, 1);
    grid->SetBackColor(1, 3, QColor(255, 0, 0));
    // Two columns of 1500 twips, 100 px each, plus 1 px of frame on both sides give the width of
    // 202.
    grid->resize(202, 50);
    // grab() renders the widget without it having to be shown.
    const QImage image = grid->grab().toImage();
    // Inside row 2, column 1 (frame 1 px, rows 16 px, columns 100 px).
    EXPECT_EQ(image.pixelColor(90, 24), QColor(208, 224, 255));
    EXPECT_EQ(image.pixelColor(150, 24), QColor(Qt::white));
    // The span paints across the column boundary without a grid line.
    EXPECT_EQ(image.pixelColor(101, 40), QColor(255, 0, 0));
    // The header text put dark pixels into row 1.
    bool dark = false;
    // The grey behind the text has lightness 224, far above the limit of 100, so the background
    // cannot count as dark. The scan starts at 2 to stay off the frame.
    for (int x = 2; x < 60; ++x)
        for (int y = 2; y < 16; ++y)
            dark = dark || image.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(dark);
}

// A plant table of 40 plants under two heading rows, 5 rows high on screen.
std::unique_ptr<SpreadGrid> LongTable()
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 2));
    grid->SetText(1, 1, u"植物名"_qs);
    grid->SetText(1, 2, u"寒冷地"_qs);
    grid->SetBlockBackColor(1, 1, 2, 2, QColor(224, 224, 224));
    // Plant i goes to row i + 2, so the plants fill rows 3 to 42 and extend the two-row grid.
    for (int i = 1; i <= 40; ++i)
        grid->SetText(1, i + 2, u"p%1"_qs.arg(i));
    grid->SetFrozenRows(2);
    // Frame 1 px at each side, rows of 15 px: 7 rows fit exactly.
    grid->resize(202, 7 * 15 + 2);
    return grid;
}

TEST(SpreadGrid, FrozenRowsStayWhileTheBodyScrolls)
{
    auto grid = LongTable();
    EXPECT_EQ(grid->FrozenRows(), 2);
    // A negative count raises a different error from a bad cell index and leaves the old count in
    // place.
    testsupport::ExpectError([&] { grid->SetFrozenRows(-1); }, automation::errors::InvalidProcedureCall);
    EXPECT_EQ(grid->FrozenRows(), 2);
    grid->ShowRow(37);
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(grid->IsRowVisible(1));
    EXPECT_TRUE(grid->IsRowVisible(2));
    EXPECT_TRUE(grid->IsRowVisible(37));
    // Five body rows fit below the two frozen ones, so with row 37 in view row 3 has scrolled out.
    EXPECT_FALSE(grid->IsRowVisible(3));
    const QImage image = grid->grab().toImage();
    // The heading rows are still drawn at the top in their grey.
    EXPECT_EQ(image.pixelColor(150, 5), QColor(224, 224, 224));
    // With rows of 15 px after the 1 px frame, y = 5 lies in row 1, y = 20 in row 2 and y = 40 in
    // the first body row.
    EXPECT_EQ(image.pixelColor(150, 20), QColor(224, 224, 224));
    EXPECT_EQ(image.pixelColor(150, 40), QColor(Qt::white));
}

TEST(SpreadGrid, ShowRowScrollsAsLittleAsNeeded)
{
    auto grid = LongTable();
    grid->ShowRow(5); // rows 3 to 7 are in view already
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    grid->ShowRow(42); // the last row: at the bottom
    EXPECT_TRUE(grid->IsRowVisible(42));
    // With row 42 at the bottom the five body rows are 38 to 42, so 37 is just out of view.
    EXPECT_FALSE(grid->IsRowVisible(37));
    grid->ShowRow(10); // back up: row 10 right under the heading rows
    EXPECT_TRUE(grid->IsRowVisible(10));
    EXPECT_FALSE(grid->IsRowVisible(9));
    const int before = grid->verticalScrollBar()->value();
    grid->ShowRow(1); // a frozen row scrolls nothing
    // A row beyond the last one is ignored: no error and no scrolling.
    grid->ShowRow(99);
    EXPECT_EQ(grid->verticalScrollBar()->value(), before);
}

TEST(SpreadGrid, ShowRowWorksBeforeTheGridIsShown)
{
    QWidget parent;
    // The parent widget deletes this grid, so it must not go into a unique_ptr as well.
    auto *grid = new SpreadGrid(&parent);
    grid->SetMaxCols(2);
    for (int i = 1; i <= 40; ++i)
        grid->SetText(1, i + 1, u"p%1"_qs.arg(i));
    grid->SetFrozenRows(1);
    grid->SetGeometryTwips(0, 0, 5115, 2535);
    // The grid is 2535 / 15 = 169 px high, too low for 41 rows. The scroll range must therefore be
    // right before any show event, and showing the parent must not reset the position.
    grid->ShowRow(41);
    EXPECT_TRUE(grid->IsRowVisible(41));
    parent.show();
    EXPECT_TRUE(grid->IsRowVisible(41));
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
}

TEST(SpreadGrid, ATextThatDoesNotFitEndsInAnEllipsisWithItsToolTip)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 2));
    grid->setFont(QFont(u"IPAPGothic"_qs, 9));
    grid->SetColWidth(1, 1500); // 100 px
    const QString name = u"クリーピングレッドフェスク（ペンクロス）"_qs;
    grid->SetText(1, 2, name);
    grid->SetText(2, 2, u"ヨモギ"_qs);
    const QString shown = grid->ShownText(1, 2);
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    // Without its last character, the ellipsis, the shown text must be an unchanged beginning of
    // the full one.
    EXPECT_TRUE(name.startsWith(shown.chopped(1)));
    EXPECT_EQ(grid->CellToolTip(1, 2), name);
    // A text that fits is drawn whole and has no tool tip.
    EXPECT_EQ(grid->ShownText(2, 2), u"ヨモギ"_qs);
    EXPECT_EQ(grid->CellToolTip(2, 2), QString());
    // A wider column shows it whole again.
    grid->SetColWidth(1, 6000);
    EXPECT_EQ(grid->ShownText(1, 2), name);
    EXPECT_EQ(grid->CellToolTip(1, 2), QString());
}

TEST(SpreadGrid, ToolTipEventShowsTheWholeText)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 3));
    grid->SetColWidth(1, 1500);
    const QString name = u"クリーピングレッドフェスク（ペンクロス）"_qs;
    grid->SetText(1, 3, name);
    grid->SetFrozenRows(1);
    grid->resize(202, 60);
    grid->show();
    // Row 3 starts 30 px down the viewport.
    QHelpEvent event(QEvent::ToolTip, QPoint(20, 35), grid->viewport()->mapToGlobal(QPoint(20, 35)));
    // sendEvent delivers at once, so the tool tip can be read on the next line. The point (20, 35)
    // falls into column 1 of row 3.
    QCoreApplication::sendEvent(grid->viewport(), &event);
    EXPECT_EQ(QToolTip::text(), name);
    // The tool tip belongs to the whole application, so it is hidden rather than left for later
    // tests.
    QToolTip::hideText();
}

TEST(SpreadGrid, WrappingHeadingBreaksIntoLines)
{
    std::unique_ptr<SpreadGrid> grid(MakeGrid(2, 1));
    grid->setFont(QFont(u"IPAPGothic"_qs, 9));
    grid->SetColWidth(1, 1425);
    // 450 twips are 30 px, room for two lines; the 225 twips further down are 15 px, room for one.
    grid->SetRowHeight(1, 450);
    const QString heading = u"発生期待本数（本／m2）"_qs;
    grid->SetText(1, 1, heading);
    EXPECT_TRUE(grid->CellToolTip(1, 1).isEmpty() == false); // one line is too narrow
    grid->SetBlockWordWrap(1, 1, 1, 1, true);
    EXPECT_TRUE(grid->WordWrap(1, 1));
    const QString shown = grid->ShownText(1, 1);
    // One line break means two lines, and taking it out must give back the heading with no
    // character lost.
    EXPECT_EQ(shown.count(u'\n'), 1) << shown.toStdString();
    EXPECT_EQ(QString(shown).remove(u'\n'), heading);
    EXPECT_EQ(grid->CellToolTip(1, 1), QString());
    // Too low for two lines: the one line that fits ends in "…".
    grid->SetRowHeight(1, 225);
    EXPECT_TRUE(grid->ShownText(1, 1).endsWith(u'…'));
    EXPECT_EQ(grid->CellToolTip(1, 1), heading);
}

} // namespace

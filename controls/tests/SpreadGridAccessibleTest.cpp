// The grid as assistive technology reads it: a table of its cells with
// their headers, spans read as one cell, the marked row selected, and what
// listeners are told when the sheet changes.

#include <controls/SpreadGrid.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using controls::SpreadGrid;

/// A plant table: two heading rows, the plant names heading the rows.
std::unique_ptr<SpreadGrid> PlantTable()
{
    auto grid = std::make_unique<SpreadGrid>();
    grid->SetMaxCols(3);
    grid->SetMaxRows(4);
    const QStringList texts = {u"植物名"_s, u"発生期待本数"_s, u"発生期待本数"_s, u"木本群落"_s, u"寒冷地"_s,
                               u"温暖地"_s, u"ヤマハギ"_s,     u"50～100"_s,      u"30"_s,       u"ススキ"_s,
                               u"-"_s,      u"100"_s};
    for (int i = 0; i < texts.size(); ++i)
        grid->SetText(i % 3 + 1, i / 3 + 1, texts[i]);
    grid->SetHeaders(2, 1);
    return grid;
}

QStringList Names(const QList<QAccessibleInterface *> &cells)
{
    QStringList names;
    for (QAccessibleInterface *cell : cells)
        names.append(cell->text(QAccessible::Name));
    return names;
}

TEST(SpreadGridAccessible, ReadsAsATableOfTheRowsBelowTheHeadings)
{
    auto grid = PlantTable();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface *rows = table->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->columnCount(), 3);
    QAccessibleInterface *cell = rows->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), u"50～100"_s);
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 0);
    EXPECT_EQ(place->columnIndex(), 1);
    // The nearest heading first: the one that tells the columns apart.
    EXPECT_EQ(Names(place->columnHeaderCells()), (QStringList{u"寒冷地"_s, u"発生期待本数"_s}));
    EXPECT_EQ(Names(place->rowHeaderCells()), QStringList{u"ヤマハギ"_s});
    EXPECT_EQ(place->table(), table);
    EXPECT_EQ(rows->columnDescription(2), u"発生期待本数 温暖地"_s);
    EXPECT_EQ(rows->rowDescription(1), u"ススキ"_s);
    // The same cell is the same interface each time it is asked for.
    EXPECT_EQ(rows->cellAt(0, 1), cell);
    EXPECT_EQ(rows->cellAt(2, 0), nullptr);
}

TEST(SpreadGridAccessible, TheCellsAreItsChildrenHeadingsFirst)
{
    auto grid = PlantTable();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid.get());
    ASSERT_EQ(table->childCount(), 12);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), u"植物名"_s);
    EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->child(11)->text(QAccessible::Name), u"100"_s);
    for (int i = 0; i < table->childCount(); ++i) {
        EXPECT_EQ(table->indexOfChild(table->child(i)), i);
        EXPECT_EQ(table->child(i)->parent(), table);
    }
    EXPECT_EQ(table->child(12), nullptr);
}

// The composition table of panel A: one merged target cell heads three
// rows, and two rows of the range column form one cell.
TEST(SpreadGridAccessible, ASpanReadsAsOneCellAtItsCorner)
{
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(4);
    grid.SetText(1, 2, u"草地型"_s);
    grid.SetText(2, 2, u"主構成種"_s);
    grid.SetText(2, 3, u"補全種"_s);
    grid.SetText(2, 4, u"草本類"_s);
    grid.SetText(3, 2, u"1000 ～ 3000"_s);
    grid.AddCellSpan(1, 2, 1, 3);
    grid.AddCellSpan(3, 2, 1, 2);
    grid.SetHeaders(1, 2);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface *rows = table->tableInterface();
    EXPECT_EQ(table->childCount(), 12 - 2 - 1);
    QAccessibleInterface *range = rows->cellAt(1, 2);
    EXPECT_EQ(range, rows->cellAt(0, 2));
    EXPECT_EQ(range->text(QAccessible::Name), u"1000 ～ 3000"_s);
    EXPECT_EQ(range->tableCellInterface()->rowExtent(), 2);
    EXPECT_EQ(Names(rows->cellAt(0, 2)->tableCellInterface()->rowHeaderCells()),
              (QStringList{u"主構成種"_s, u"草地型"_s}));
    EXPECT_EQ(Names(rows->cellAt(2, 2)->tableCellInterface()->rowHeaderCells()),
              (QStringList{u"草本類"_s, u"草地型"_s}));
    // Every cell of a row gives the row's headers, a heading cell too.
    EXPECT_EQ(Names(rows->cellAt(1, 1)->tableCellInterface()->rowHeaderCells()),
              (QStringList{u"補全種"_s, u"草地型"_s}));
    EXPECT_EQ(rows->rowDescription(1), u"草地型 補全種"_s);
    for (int i = 0; i < table->childCount(); ++i)
        EXPECT_EQ(table->indexOfChild(table->child(i)), i);
}

TEST(SpreadGridAccessible, TheMarkedRowIsSelected)
{
    auto grid = PlantTable();
    QAccessibleTableInterface *rows = QAccessible::queryAccessibleInterface(grid.get())->tableInterface();
    EXPECT_EQ(rows->selectedRowCount(), 0);
    grid->SetMarkedRow(4);
    EXPECT_EQ(rows->selectedRows(), QList<int>{1});
    EXPECT_TRUE(rows->isRowSelected(1));
    EXPECT_TRUE(rows->cellAt(1, 2)->state().selected);
    EXPECT_FALSE(rows->cellAt(0, 2)->state().selected);
    EXPECT_EQ(Names(rows->selectedCells()), (QStringList{u"ススキ"_s, u"-"_s, u"100"_s}));
    // The reader only reads the mark; the panel sets it.
    EXPECT_FALSE(rows->selectRow(0));
    grid->SetMarkedRow(0);
    EXPECT_EQ(rows->selectedCellCount(), 0);
}

TEST(SpreadGridAccessible, ReadsTheSheetAsItIsNow)
{
    auto grid = PlantTable();
    QAccessibleTableInterface *rows = QAccessible::queryAccessibleInterface(grid.get())->tableInterface();
    QAccessibleInterface *susuki = rows->cellAt(1, 0);
    grid->SetText(2, 3, u"60～120"_s);
    EXPECT_EQ(rows->cellAt(0, 1)->text(QAccessible::Name), u"60～120"_s);
    grid->SetMaxRows(5);
    EXPECT_EQ(rows->rowCount(), 3);
    grid->SetMaxRows(3);
    EXPECT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->cellAt(1, 0), nullptr);
    // A cell read before that the sheet no longer has says so.
    EXPECT_FALSE(susuki->isValid());
}

} // namespace

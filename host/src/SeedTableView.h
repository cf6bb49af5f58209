#pragma once

#include <QTableWidget>

#include <cstdint>

namespace host {

struct SeedTable;

/// The seeding-rate table on screen: one row per plant with A to G, the seed
/// per m² with and without B, per m³, per quantity basis and to order, and
/// a totals row. A and the factors B to G can be edited; a factor entered
/// by hand is marked ("*", bold) and an emptied cell goes back to the
/// derived figure.
class SeedTableView : public QTableWidget
{
    Q_OBJECT

public:
    explicit SeedTableView(QWidget *parent = nullptr);

    /// Shows `table`. The cells are updated where they are, so that the cell
    /// the user is in, its editor and the selected plant stay.
    void Show(const SeedTable &table);
    /// The selected plant, 1-based; 1 when nothing is selected.
    std::int16_t SelectedPlant() const;

Q_SIGNALS:
    /// The user typed `text` for A of plant `index` (1-based), as typed: the
    /// window checks it (TableEntry.h); an empty text clears it.
    void ExpectedCountEdited(std::int16_t index, const QString &text);
    /// The user typed `text` for factor `factor` (a host::Factor) of plant
    /// `index`; an empty text goes back to the derived figure.
    void FactorEdited(std::int16_t index, int factor, const QString &text);
    void PlantSelected(std::int16_t index);

protected:
    /// Tab walks the cells and leaves the table after the last one, Shift+Tab
    /// before the first; Ctrl+Tab leaves from any cell. Without this the
    /// keyboard could never get past the table.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OnItemChanged(QTableWidgetItem *item);
    void Emit(int row, int column, const QString &text);
    /// The item at (row, column), made when the cell has none yet.
    QTableWidgetItem *CellAt(int row, int column);
    void SetCell(int row, int column, const QString &text, bool editable);
    void ShowHeader(const SeedTable &table);
    bool m_filling = false;
};

} // namespace host

#pragma once

// What the reference panels share: colours, fonts, sizes, the book caption,
// the range text of a Low/High pair and the plant table rules.

#include <automation/Currency.h>

#include <QColor>
#include <QString>

#include <cstdint>
#include <string_view>

class QLabel;
class QWidget;

namespace controls {
class SpreadGrid;
}

namespace terracore {
class GreenData;
class PlantPropertiesList;
} // namespace terracore

namespace mixview::frame {

// Design size of every panel, in twips.
inline constexpr int PanelWidth = 12390;
inline constexpr int PanelHeight = 4905;

// Point sizes of the panel font and of the book captions.
inline constexpr double PanelPoints = 11.25;
inline constexpr double CaptionPoints = 9;
inline constexpr double GridPoints = 9;

inline const QColor SectionTitleColor{0, 0, 128};
inline const QColor BookCaptionColor{64, 64, 64};
inline const QColor HeaderColor{224, 224, 224};
inline const QColor DataColor{255, 255, 255};
inline const QColor SelectedRowColor{208, 224, 255};

/// The catalogue named under the plant tables when a design uses it.
QString CatalogueCaption();
/// "および ユーザー登録植物", the caption below the book caption.
QString UserPlantCaption();

/// Short title of the design's reference book.
QString BookTitleOf(const terracore::GreenData &greenData);
/// The source named under a plant table: the catalogue when the design uses
/// it, otherwise the short title of its book.
QString PlantTableCaption(const terracore::GreenData &greenData);

/// Plain decimal text of a number: no trailing zeros, no grouping.
QString PlainText(std::int32_t value);
QString PlainText(automation::Currency value);

/// A number in a format pattern ("0.0", "0.00").
QString Formatted(automation::Currency value, std::u16string_view pattern);

/// The text of a Low/High pair: "-" without Low, Low alone without High,
/// otherwise Low～High.
QString RangeText(std::int32_t low, std::int32_t high);
QString RangeText(automation::Currency low, automation::Currency high);

/// Puts a Low/High pair into a grid cell: Low alone goes in as a number,
/// the other forms as their range text.
void SetRangeCell(controls::SpreadGrid &grid, int col, int row, std::int32_t low, std::int32_t high);
void SetRangeCell(controls::SpreadGrid &grid, int col, int row, automation::Currency low,
                  automation::Currency high);

/// Size and font of a panel.
void SetupPanel(QWidget *panel);

/// A section title: dark blue, in the panel font, sized to its text.
QLabel *MakeTitle(QWidget *parent, const QString &text, int left, int top);
/// Makes the section title above a grid (its sibling) the grid's name, as
/// assistive technology reads it.
void NameByTitle(QLabel *title, controls::SpreadGrid *grid);
/// A right-aligned, dark grey 9-point caption (book captions and the
/// user-plant caption).
QLabel *MakeCaption(QWidget *parent, const QString &name, int left, int top, int width, int height);

/// A grid in the panel's look, placed by a geometry in twips.
controls::SpreadGrid *MakeGrid(QWidget *parent, const QString &name, int cols, int rows, int left, int top,
                               int width, int height);

/// The plant table of a panel, "ElementASpread": its heading rows stay in
/// place while the plant rows scroll, and it scrolls only vertically. The
/// heading rows and the plant names head the cells for assistive technology.
controls::SpreadGrid *MakePlantGrid(QWidget *parent, int cols, int headerRows, int left, int top, int width,
                                    int height);

/// A grid whose whole content fits its design size: no scroll bars.
void FixedSheet(controls::SpreadGrid &grid);

/// Writes the plant names of the list into column 1 from row headerRows + 1
/// on and calls fill(item, row) for the panel's own columns of each plant;
/// then sets the row count to headerRows + the number of plants.
template <class Fill>
void FillPlantTable(controls::SpreadGrid &grid, const terracore::PlantPropertiesList &list, int headerRows,
                    Fill fill);

/// The value columns of a plant table, centred like their headings.
class CentredColumns
{
public:
    CentredColumns(int firstCol, int lastCol, int headerRows)
        : m_firstCol(firstCol), m_lastCol(lastCol), m_rows(headerRows)
    {
    }

    /// Centres the rows added since the last call: rows keep their
    /// alignment until the sheet drops them.
    void Apply(controls::SpreadGrid &grid);

private:
    int m_firstCol;
    int m_lastCol;
    int m_rows;
};

/// The highlight of the selected plant in a plant table.
class SelectedRow
{
public:
    /// Makes every data row white and the row of plant `itemIndex` light
    /// blue, across columns 1 to lastCol, scrolls that row into view and
    /// marks it as the grid's chosen row.
    /// The table's data rows are painted by this object only.
    void Paint(controls::SpreadGrid &grid, int headerRows, int itemIndex, int lastCol);

private:
    int m_row = 0;
};

} // namespace mixview::frame

#include "PanelFrame.inl"

// Renders a sample grid, a flat button and every advice control to PNG files
// in the directory given on the command line.

#include <controls/Controls.h>

#include <automation/Currency.h>

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QTextStream>

namespace {

// Draws a widget that was never shown. Styling and layout normally happen on showing, so both are
// forced first; otherwise the labels of a card might not be in place. Reports the outcome on
// standard output and returns it.
bool Save(QWidget *widget, const QString &path)
{
    widget->ensurePolished();
    if (widget->layout())
        widget->layout()->activate();
    const bool ok = widget->grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << '\n';
    return ok;
}

// Fills a grid with the cases worth seeing in a picture: spans, numbers, a two-line cell, colours
// and a second font. Columns and rows count from 1, with the column first.
void FillSampleGrid(controls::SpreadGrid &grid)
{
    using controls::ColorFromAutomation;
    using controls::Rgb;
    grid.setFont(controls::PGothicFont(9));
    grid.SetMaxCols(3);
    grid.SetMaxRows(6);
    grid.SetColWidth(1, 2100);
    grid.SetColWidth(2, 1500);
    grid.SetColWidth(3, 1500);
    grid.SetText(1, 1, u"植物名"_qs);
    grid.SetText(2, 1, u"発生期待本数（本/m2）"_qs);
    // A span is given as column, row, number of columns, number of rows: this one joins two rows,
    // the next one two columns.
    grid.AddCellSpan(1, 1, 1, 2);
    grid.AddCellSpan(2, 1, 2, 1);
    grid.SetText(2, 2, u"寒冷地"_qs);
    grid.SetText(3, 2, u"温暖地"_qs);
    grid.SetBlockBackColor(1, 1, 3, 2, ColorFromAutomation(Rgb(224, 224, 224)));
    grid.SetBlockAlignment(1, 1, 3, 2, Qt::AlignCenter);
    const char16_t *names[] = {u"ヤマハギ", u"ヨモギ", u"トールフェスク", u"シラカンバ"};
    // The two heading rows come first, so the four names go into rows 3 to 6.
    for (int i = 0; i < 4; ++i)
        grid.SetText(1, i + 3, QString::fromUtf16(names[i]));
    grid.SetText(2, 3, u"50～100"_qs);
    grid.SetNumber(3, 3, 80);
    grid.SetText(2, 4, u"-"_qs);
    grid.SetNumber(3, 4, automation::Currency::FromRaw(185000));
    grid.SetNumber(2, 5, 0.8);
    grid.SetText(3, 5, u"高木林型\r\n(草地型)"_qs);
    // The cell above holds two lines, so its row is made taller: 480 twips are 32 pixels.
    grid.SetRowHeight(5, 480);
    grid.SetBlockBackColor(1, 3, 3, 6, Qt::white);
    // Follows the white block, which also covers row 4 and would otherwise paint over this colour.
    grid.SetBlockBackColor(1, 4, 3, 4, ColorFromAutomation(Rgb(208, 224, 255)));
    grid.SetForeColor(2, 6, ColorFromAutomation(Rgb(0, 0, 192)));
    grid.SetText(2, 6, u"青い文字"_qs);
    grid.SetCellFont(3, 6, controls::GothicFont(9));
    grid.SetText(3, 6, u"  450.0"_qs);
    grid.SetGeometryTwips(0, 0, 5250, 1905);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"render"_qs;
    QDir().mkpath(dir);
    bool ok = true;

    controls::SpreadGrid grid;
    FillSampleGrid(grid);
    // The & doesn't short-circuit, so a failed picture doesn't stop the later ones but still
    // decides the exit code.
    ok &= Save(&grid, dir + u"/SpreadGrid.png"_qs);

    controls::FlatButton button;
    button.SetCaption(u"Point"_qs);
    button.setFont(controls::PGothicFont(9));
    button.SetBackColor(QColor(224, 128, 0));
    button.SetHoverBackColor(QColor(240, 160, 0));
    button.SetForeColor(Qt::white);
    button.SetHoverForeColor(Qt::white);
    button.SetBorder(controls::FlatButton::BorderStyle::Popup);
    controls::ResizeTwips(&button, 525, 255);
    ok &= Save(&button, dir + u"/FlatButton.png"_qs);

    for (int number : controls::TipcardNumbers()) {
        // Made without a parent, so the loop deletes the card itself.
        QWidget *card = controls::CreateControl(controls::TipcardProgId(number), nullptr);
        const int needed = card->layout()->totalHeightForWidth(card->width());
        QTextStream(stdout) << "advice " << number << ": " << card->width() << " x " << card->height()
                            << " px, text needs " << needed << " px\n";
        // The card's size is fixed, so text that needs more height would be cut off. This fails
        // the run, but the picture is still saved and shows the overflow.
        if (needed > card->height()) {
            QTextStream(stdout) << "advice " << number << " needs " << needed << " px, has " << card->height()
                                << '\n';
            ok = false;
        }
        ok &= Save(card, dir + u"/Tipcard%1.png"_qs.arg(number));
        delete card;
    }
    return ok ? 0 : 1;
}

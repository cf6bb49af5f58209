// Renders every work panel to a PNG file, shown with a document that answers
// every question, so that a person can look at what the panels show:
//   render-panels <output directory> [--sheet <contact sheet.png>]

#include <slopepick/Slopepick.h>

#include "SampleDocument.h"

#include <controls/DesignFont.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Picture
{
    QString name;
    QPixmap pixmap;
};

// The panel has no parent, so the unique_ptr owns it and deletes it once the picture is taken.
Picture Render(const QString &name)
{
    std::unique_ptr<slopepick::WorkPanel> panel(slopepick::CreateWorkPanel(name));
    panel->SetGreenData(slopepick::sample::AnsweredDocument(), slopepick::sample::SubNoFor(name));
    // Qt normally polishes a widget before it is first shown. This one never is, so its style is
    // settled here before the grab.
    panel->ensurePolished();
    return {name, panel->grab()};
}

// All pictures in rows of three, each under its name and caption.
QPixmap ContactSheet(const std::vector<Picture> &pictures)
{
    constexpr int columns = 3;
    constexpr int margin = 12;
    constexpr int titleHeight = 20;
    int cellWidth = 0;
    int cellHeight = 0;
    // The largest width and height set one cell size for the whole grid.
    for (const Picture &p : pictures) {
        cellWidth = std::max(cellWidth, p.pixmap.width());
        cellHeight = std::max(cellHeight, p.pixmap.height());
    }
    cellWidth += margin;
    cellHeight += titleHeight + margin;
    // Rounds up, so 7 pictures give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    QPixmap sheet(columns * cellWidth + margin, rows * cellHeight + margin);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(controls::PGothicFont(9));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Picture 4 lands in column 1 of row 1, both counted from 0.
        const int x = margin + static_cast<int>(i % columns) * cellWidth;
        const int y = margin + static_cast<int>(i / columns) * cellHeight;
        // Picture carries no caption, so another panel is created just to ask for it.
        std::unique_ptr<slopepick::WorkPanel> panel(slopepick::CreateWorkPanel(pictures[i].name));
        painter.setPen(Qt::black);
        // The y given to drawText is the baseline, 14 pixels into the 20-pixel title strip.
        painter.drawText(x, y + 14, pictures[i].name + u"  「"_s + panel->Caption() + u"」"_s);
        painter.drawPixmap(x, y + titleHeight, pictures[i].pixmap);
        painter.setPen(Qt::gray);
        // The frame runs one pixel outside the picture and covers none of it.
        painter.drawRect(x - 1, y + titleHeight - 1, pictures[i].pixmap.width() + 1,
                         pictures[i].pixmap.height() + 1);
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures need no screen: without a display, draw offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform when the application is constructed, so the variable has to be set
    // before. The final 0 above keeps a value the user has already set.
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << u"usage: render-panels <output directory> [--sheet <file.png>]"_s << Qt::endl;
        return 2;
    }
    QDir dir(args[1]);
    if (!dir.mkpath(u"."_s)) {
        QTextStream(stderr) << u"cannot create "_s << args[1] << Qt::endl;
        return 1;
    }
    std::vector<Picture> pictures;
    bool ok = true;
    for (const QString &name : slopepick::WorkPanelNames()) {
        pictures.push_back(Render(name));
        const QString path = dir.filePath(name + u".png"_s);
        // A failed save is reported and remembered in the exit code, but the remaining panels are
        // still rendered.
        const bool saved = pictures.back().pixmap.save(path);
        ok = ok && saved;
        QTextStream(stdout) << (saved ? u"wrote "_s : u"FAILED "_s) << path << Qt::endl;
    }
    const qsizetype sheetArg = args.indexOf(u"--sheet"_s);
    // indexOf gives -1 when the option is absent. Without a file name after it, no sheet is drawn.
    if (sheetArg > 0 && sheetArg + 1 < args.size()) {
        const bool saved = ContactSheet(pictures).save(args[sheetArg + 1]);
        ok = ok && saved;
        QTextStream(stdout) << (saved ? u"wrote "_s : u"FAILED "_s) << args[sheetArg + 1] << Qt::endl;
    }
    return ok ? 0 : 1;
}

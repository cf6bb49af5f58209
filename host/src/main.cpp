// greenhost: a small host of the greening components. It reads a design from
// a JSON file, prints its seeding-rate table with the per-row results and the
// totals, and with --png renders the reference panels of every plant.
#include "PanelRenderer.h"
#include "SampleDesign.h"
#include "SeedTablePrinter.h"

#include <automation/Error.h>
#include <terracore/Terracore.h>

#include <QApplication>
#include <QStringList>

#include <cstdlib>
#include <iostream>

namespace {

using namespace Qt::StringLiterals;

int usage()
{
    std::cerr << "usage: greenhost <design.json> [--png <directory>]\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the panels are drawn offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool png = args.size() == 4 && args.at(2) == u"--png"_s;
    if (args.size() != 2 && !png)
        return usage();
    try {
        const host::SampleDesign sample = host::ReadSampleDesign(args.at(1));
        host::PrintSeedTable(*sample.design, std::cout);
        if (png) {
            for (const QString &file : host::RenderReferencePanels(sample, args.at(3)))
                std::cout << "wrote " << file.toStdString() << '\n';
        }
    } catch (const automation::Error &e) {
        std::cerr << "greenhost: " << e.what() << '\n';
        return 1;
    } catch (const std::exception &e) {
        std::cerr << "greenhost: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// greenhost: a small host of the greening components. It reads a design from
// a JSON file and prints its seeding-rate table with the per-row results and
// the totals.
#include "SampleDesign.h"
#include "SeedTablePrinter.h"

#include <automation/Error.h>
#include <terracore/Terracore.h>

#include <QCoreApplication>
#include <QStringList>

#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::cerr << "usage: greenhost <design.json>\n";
        return 2;
    }
    try {
        const host::SampleDesign sample = host::ReadSampleDesign(args.at(1));
        host::PrintSeedTable(*sample.design, std::cout);
    } catch (const automation::Error &e) {
        std::cerr << "greenhost: " << e.what() << '\n';
        return 1;
    } catch (const std::exception &e) {
        std::cerr << "greenhost: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// greenhost: a sample host of the greening components. With a display it
// opens a window that walks the design steps; without one it prints the
// seeding-rate table and renders every panel to PNG files.
#include "CommandLine.h"
#include "HeadlessJob.h"
#include "MainWindow.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

bool HasDisplay()
{
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

QStringList Arguments(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

} // namespace

int main(int argc, char **argv)
{
    const host::CommandLine command = host::ParseCommandLine(Arguments(argc, argv));
    if (command.help) {
        std::cout << host::HelpText().toStdString();
        return 0;
    }
    if (command.version) {
        std::cout << host::VersionText().toStdString();
        return 0;
    }
    if (!command.error.isEmpty()) {
        std::cerr << "greenhost: " << command.error.toStdString() << '\n'
                  << QStringLiteral("詳しくは greenhost --help を見てください。").toStdString() << '\n';
        return 2;
    }
    const bool headless = command.headless || !HasDisplay();
    // Without a display the panels are drawn offscreen.
    if (headless)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("greenhost"));
    if (headless)
        return host::RunHeadlessJob(command, std::cout, std::cerr);
    return host::RunMainWindow(command);
}

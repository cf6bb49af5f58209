// A host program for the server tests that must block or lose their host:
//   hourpane_test_host hold            create a window, show it, wait
//   hourpane_test_host block <ms>      ... then block the thread for <ms>
//   hourpane_test_host handler <ms>    ... block <ms> inside the cancel handler
//   hourpane_test_host many <n>        create n windows (the last one shown), wait
// It prints "ready <server> <path>" once the (last) window is shown, and
// "unblocked", "event", "handled" as it goes.

#include <hourpane/GreenWaitWindow.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

void Say(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

void Block(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const int ms = args.value(2).toInt();
    std::vector<std::unique_ptr<hourpane::GreenWaitWindow>> more;
    for (int i = 1; mode == QStringLiteral("many") && i < ms; ++i)
        more.push_back(std::make_unique<hourpane::GreenWaitWindow>());
    hourpane::GreenWaitWindow window;
    if (mode == QStringLiteral("handler")) {
        window.SetOnCancelButtonClicked([ms] {
            Say(QStringLiteral("event"));
            Block(ms);
            Say(QStringLiteral("handled"));
        });
    }
    window.StartAnime(0);
    Say(QStringLiteral("ready ") + window.ServerName() + QStringLiteral(" ") + window.ObjectPath());
    if (mode == QStringLiteral("block")) {
        Block(ms);
        Say(QStringLiteral("unblocked"));
    }
    return QCoreApplication::exec();
}

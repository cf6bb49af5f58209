// Links the installed Hourpane::Client and checks that a server which cannot
// be reached is reported as an automation error.
#include <automation/Error.h>
#include <hourpane/GreenWaitWindow.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection nowhere = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                            QStringLiteral("nowhere"));
    try {
        hourpane::GreenWaitWindow window(nowhere);
    } catch (const automation::Error &error) {
        std::printf("%s\n", error.what());
        return error.Number() == automation::errors::CannotCreateObject ? 0 : 1;
    }
    return 1;
}

// The updater: dropped into an installation's directory and started without
// arguments, it brings that installation to version 1.10 and ends.
#include <renewkit/Common.h>
#include <renewkit/MsgForm.h>

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Without a display the window is drawn off screen, and nobody is there
    // to answer its message boxes.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdU16String(std::u16string(renewkit::AppName)));
    renewkit::MsgForm form(QCoreApplication::applicationDirPath());
    form.SetUnattended(QGuiApplication::platformName() == u"offscreen"_qs);
    // A picture of the window at the end of the run, for people who look at it afterwards.
    form.SetSnapshotPath(qEnvironmentVariable("RENEWKIT_PNG"));
    form.show();
    QApplication::exec();
    switch (form.RunOutcome()) {
    case renewkit::MsgForm::Outcome::Succeeded:
        return 0;
    case renewkit::MsgForm::Outcome::Failed:
        return 1;
    default:
        return 2;
    }
}

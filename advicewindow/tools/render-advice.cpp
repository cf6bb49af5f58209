// Renders the advice window around every advice the panels open, to PNG
// files, so that a person can look at it:  render-advice <output directory>

#include <advicewindow/TipcardForm.h>

#include <controls/Tipcards.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // Pictures need no screen: without a display, draw offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s);
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create the output directory\n");
        return 1;
    }
    bool ok = true;
    for (const int number : controls::TipcardNumbers()) {
        advicewindow::TipcardForm form;
        form.BuildTipcard(static_cast<std::int16_t>(number));
        form.ensurePolished();
        const QString path = dir.filePath(u"TipcardForm-%1.png"_s.arg(number));
        const bool saved = form.grab().save(path);
        ok = ok && saved;
        QTextStream(stdout) << (saved ? u"wrote "_s : u"FAILED "_s) << path << Qt::endl;
    }
    return ok ? 0 : 1;
}

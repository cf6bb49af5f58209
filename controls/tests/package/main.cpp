/*
 * Smoke test of the controls library: exit code 0 needs a known control of the right size, a grid
 * cell that reads back, and an error for an unknown name.
 */
#include <controls/Controls.h>

#include <automation/Error.h>

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QWidget *advice = controls::CreateControl(u"Tipcard.Tipcard12", &window);
    // Declared after its parent, so it is destroyed first and the window does not delete it again.
    controls::SpreadGrid grid(&window);
    grid.SetText(1, 1, QString::fromUtf16(u"植物名"));
    try {
        controls::CreateControl(u"Tipcard.Tipcard99", &window);
        return 1;
    } catch (const automation::Error &e) {
        std::printf("%s\n", e.what());
    }
    const bool ok = advice && controls::GeometryTwips(advice).size() == controls::TipcardSizeTwips(12) &&
                    grid.Text(1, 1) == QString::fromUtf16(u"植物名");
    return ok ? 0 : 1;
}

/*
 * Keeps the window's geometry under one settings key and restores it only if the whole frame still
 * fits on a single screen, with a centred default to fall back on.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace host {

using namespace Qt::StringLiterals;

namespace {

const QString GeometryKey = u"window/geometry"_s;

// Room the window manager's frame takes around the window; a guess until
// the window is shown, as large as the common title bars.
constexpr int FrameTop = 32;
constexpr int FrameSide = 4;

// A frame that straddles two screens is within neither and does not fit.
bool FitsSomeScreen(const QRect &frame)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame))
            return true;
    }
    return false;
}

} // namespace

QRect DefaultPlacement(const QRect &available, const QSize &preferred)
{
    // A free area of 1920 by 1040 leaves 1912 by 1004 for the window without its frame.
    const QSize room(available.width() - 2 * FrameSide, available.height() - FrameTop - FrameSide);
    QRect placed(QPoint(), preferred.boundedTo(room));
    placed.moveCenter(available.center());
    // Centring ignores the title bar: a window 1004 high in a free area of 1040 would start at 18,
    // so it is moved down to 32.
    placed.moveTop(std::max(placed.top(), available.top() + FrameTop));
    return placed;
}

void PlaceWindow(QWidget &window, QSettings &settings, const QSize &preferred)
{
    // With nothing stored the byte array is empty and restoreGeometry returns false. The frame can
    // be tested only once the geometry is restored.
    if (window.restoreGeometry(settings.value(GeometryKey).toByteArray()) &&
        FitsSomeScreen(window.frameGeometry()))
        return;
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    window.setGeometry(DefaultPlacement(screen->availableGeometry(), preferred));
}

void RememberPlacement(const QWidget &window, QSettings &settings)
{
    settings.setValue(GeometryKey, window.saveGeometry());
}

} // namespace host

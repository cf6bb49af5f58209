#include "WindowApi.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace hourpane::WindowApi {

namespace {

xcb_connection_t *X11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Qt writes WM_TRANSIENT_FOR only when it maps a window; the owner of a
// window already shown is written here.
void WriteTransientFor(xcb_connection_t *connection, WId window, quint32 ownerId)
{
    const auto id = static_cast<xcb_window_t>(window);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32,
                        1, &ownerId);
    xcb_flush(connection);
}

} // namespace

void SetTopMost(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

std::unique_ptr<QWindow> AttachOwner(QWidget *window, quint32 ownerId)
{
    xcb_connection_t *connection = X11Connection();
    if (ownerId == 0 || !connection || !IsOwnerAlive(ownerId))
        return nullptr;
    std::unique_ptr<QWindow> owner(QWindow::fromWinId(static_cast<WId>(ownerId)));
    if (!owner)
        return nullptr;
    const WId id = window->winId(); // creates the native window of a form not shown yet
    window->windowHandle()->setTransientParent(owner.get());
    WriteTransientFor(connection, id, ownerId);
    return owner;
}

bool IsOwnerAlive(quint32 ownerId)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return true;
    const auto cookie = xcb_get_window_attributes(connection, ownerId);
    xcb_generic_error_t *error = nullptr;
    auto *reply = xcb_get_window_attributes_reply(connection, cookie, &error);
    const bool alive = reply != nullptr || error == nullptr;
    std::free(reply);
    std::free(error);
    return alive;
}

void DrawFrame(QImage &surface, const QImage &frame, QSize size)
{
    if (size == frame.size()) {
        surface = frame;
        return;
    }
    if (surface.isNull()) {
        surface = QImage(size, QImage::Format_RGB888);
        surface.fill(Qt::white);
    }
    QPainter painter(&surface); // a surface that shares a frame's pixels takes its own copy first
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), size), frame, QRect(QPoint(0, 0), size));
}

} // namespace hourpane::WindowApi

#include "WindowApi.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

namespace hourpane::WindowApi {

namespace {

xcb_connection_t *X11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
}

int ToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

QRect TwipsRect(double left, double top, double width, double height)
{
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

void SetTopMost(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

std::unique_ptr<QWindow> AttachOwner(QWidget *window, quint32 ownerId)
{
    if (ownerId == 0 || !X11Connection() || !window->windowHandle())
        return nullptr;
    std::unique_ptr<QWindow> owner(QWindow::fromWinId(static_cast<WId>(ownerId)));
    if (owner)
        window->windowHandle()->setTransientParent(owner.get());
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

void DrawFrame(QPixmap &surface, const QImage &frame, QSize size)
{
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), size), frame, QRect(QPoint(0, 0), size));
}

} // namespace hourpane::WindowApi

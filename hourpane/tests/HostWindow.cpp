/*
 * Puts a plain window on an X display and reads back what the X server holds about other windows:
 * their owner, whether they are viewable and their icon size. One xcb connection, opened by the
 * constructor and closed by the destructor, serves all of it. Changes are followed by Sync, and
 * queries block for their reply.
 */
#include "HostWindow.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace hourpane::tests {

HostWindow::HostWindow(const QString &display)
    : m_connection(xcb_connect(display.toUtf8().constData(), nullptr))
{
    // xcb_connect returns an object even when it fails, and that too must go to xcb_disconnect, as
    // the destructor does.
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_id = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_id, screen->root, 0, 0, 640, 480, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(m_connection, m_id);
    // Requests are buffered; after this the window exists on the server and other clients can use
    // its id.
    Sync();
}

HostWindow::~HostWindow()
{
    xcb_disconnect(m_connection);
}

void HostWindow::Destroy()
{
    xcb_destroy_window(m_connection, m_id);
    Sync();
}

std::uint32_t HostWindow::TransientFor(std::uint64_t window) const
{
    const auto cookie = xcb_get_property(m_connection, 0, static_cast<xcb_window_t>(window),
                                         XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
    // No reply, a missing property or another size gives 0, meaning no owner. The length is in
    // bytes: one 32-bit id is 4.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
}

bool HostWindow::IsMapped(std::uint64_t window) const
{
    const auto cookie = xcb_get_window_attributes(m_connection, static_cast<xcb_window_t>(window));
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(m_connection, cookie, nullptr), &std::free);
    // Viewable means that the window and all its ancestors are mapped.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QString HostWindow::IconSize(std::uint64_t window) const
{
    const char name[] = "_NET_WM_ICON";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 1, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return u"0x0"_s;
    // Reads just the first two 32-bit values, width and height, and leaves the pixels: 32 and 32
    // give "32x32".
    const auto cookie = xcb_get_property(m_connection, 0, static_cast<xcb_window_t>(window), atom->atom,
                                         XCB_ATOM_CARDINAL, 0, 2);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 8)
        return u"0x0"_s;
    const auto *size = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return u"%1x%2"_s.arg(size[0]).arg(size[1]);
}

void HostWindow::Sync() const
{
    // The server handles a connection's requests in order, so this reply shows that the earlier
    // ones were processed.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

} // namespace hourpane::tests

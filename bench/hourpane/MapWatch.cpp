/*
 * Opens an X connection and asks the root window to report changes to its direct children. Clear
 * and WaitForMap consume the same event queue. Calling Clear before an action keeps earlier maps
 * from satisfying the next wait.
 */
#include "MapWatch.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <poll.h>

MapWatch::MapWatch(const QString &display) : m_connection(xcb_connect(display.toUtf8().constData(), nullptr))
{
    if (!IsValid())
        return;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // Waiting for this reply ensures the server has handled the event selection before
    // construction ends.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

MapWatch::~MapWatch()
{
    xcb_disconnect(m_connection);
}

bool MapWatch::IsValid() const
{
    return xcb_connection_has_error(m_connection) == 0;
}

void MapWatch::Clear()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}

bool MapWatch::WaitForMap(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Drain first: events xcb has already buffered would not make the socket readable.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The mask removes the flag for events sent by clients.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        // Recomputed each pass, so unrelated events cannot extend the timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left.count()));
    }
}

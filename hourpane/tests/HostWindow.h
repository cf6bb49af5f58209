#pragma once

#include <QString>

#include <cstdint>

struct xcb_connection_t;

namespace hourpane::tests {

/// A plain X11 window of the host on the session's display, on a
/// connection of its own, which also reads other windows' properties.
class HostWindow
{
public:
    explicit HostWindow(const QString &display);
    ~HostWindow();

    HostWindow(const HostWindow &) = delete;
    HostWindow &operator=(const HostWindow &) = delete;

    std::int32_t Id() const { return static_cast<std::int32_t>(m_id); }
    void Destroy();
    /// The WM_TRANSIENT_FOR of window, 0 when it has none.
    std::uint32_t TransientFor(std::uint64_t window) const;
    /// Whether window is mapped.
    bool IsMapped(std::uint64_t window) const;
    /// Width × height of the first picture in the _NET_WM_ICON of window,
    /// "0x0" when it has none.
    QString IconSize(std::uint64_t window) const;

private:
    void Sync() const;

    xcb_connection_t *m_connection;
    std::uint32_t m_id = 0;
};

} // namespace hourpane::tests

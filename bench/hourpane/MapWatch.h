#pragma once

#include <QString>

#include <chrono>

struct xcb_connection_t;

/// Watches an X display for a top-level window being mapped, the moment a
/// person would see it.
class MapWatch
{
public:
    explicit MapWatch(const QString &display);
    ~MapWatch();

    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    bool IsValid() const;
    /// Drops the events seen so far.
    void Clear();
    /// Waits for the next top-level window to be mapped; false after timeout.
    bool WaitForMap(std::chrono::milliseconds timeout);

private:
    xcb_connection_t *m_connection;
};

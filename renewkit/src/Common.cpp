/*
 * Blocks the calling thread for the given milliseconds; zero or less returns at once.
 */
#include <renewkit/Common.h>

#include <chrono>
#include <thread>

namespace renewkit {

void Sleep(std::int32_t milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace renewkit

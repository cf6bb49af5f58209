#pragma once

#include <cstdint>
#include <string_view>

namespace renewkit {

/// The program's name: the source of the errors it raises without a
/// source of their own.
inline constexpr std::u16string_view AppName = u"Renewkit";

/// Suspends the calling thread for the given number of milliseconds
/// (negative values do not pause).
void Sleep(std::int32_t milliseconds);

} // namespace renewkit

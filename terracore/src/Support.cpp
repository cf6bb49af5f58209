/*
 * Raises run-time errors under a given source name and converts the 1-based 16-bit indexes of the
 * lists to vector positions.
 */
#include "Support.h"

#include <limits>

namespace terracore::detail {

void RaiseFrom(std::int32_t number, std::u16string_view source)
{
    automation::Raise(number, std::u16string(source));
}

std::int16_t CountOf(std::size_t size, std::u16string_view source)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        RaiseFrom(automation::errors::Overflow, source);
    return static_cast<std::int16_t>(size);
}

std::size_t SlotOf(std::int16_t index, std::size_t size, std::u16string_view source)
{
    // An empty list rejects any index; with size 3, index 3 gives slot 2 and index 4 raises.
    if (index < 1 || static_cast<std::size_t>(index) > size)
        RaiseFrom(automation::errors::SubscriptOutOfRange, source);
    return static_cast<std::size_t>(index) - 1;
}

} // namespace terracore::detail

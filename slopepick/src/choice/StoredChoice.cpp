#include "StoredChoice.h"

#include "OptionGroup.h"

#include <algorithm>
#include <climits>

namespace slopepick::choice {

std::optional<int> StoredOption(std::int32_t value)
{
    if (value == 0)
        return std::nullopt;
    // The lowest value has no option before it; keep the index in range.
    return static_cast<int>(std::max<std::int64_t>(std::int64_t{value} - 1, INT_MIN));
}

void CheckStoredOption(const OptionGroup &group, std::int32_t value)
{
    if (const std::optional<int> option = StoredOption(value))
        group.CheckIndex(*option);
}

void ShowStoredOption(OptionGroup &group, std::int32_t value)
{
    if (const std::optional<int> option = StoredOption(value))
        group.Select(*option);
}

} // namespace slopepick::choice

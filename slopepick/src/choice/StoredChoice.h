#pragma once

#include <cstdint>
#include <optional>

namespace slopepick {
class OptionGroup;
}

namespace slopepick::choice {

/// The option a stored enumeration value selects by the rule "option
/// value − 1 when the value is not 0"; nothing for 0.
std::optional<int> StoredOption(std::int32_t value);
/// Raises the error of a missing option when the stored value would select
/// an option that the group does not have.
void CheckStoredOption(const OptionGroup &group, std::int32_t value);
/// Selects the option of the stored value, running the group's click step;
/// 0 selects nothing.
void ShowStoredOption(OptionGroup &group, std::int32_t value);

} // namespace slopepick::choice

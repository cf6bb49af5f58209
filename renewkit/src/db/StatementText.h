#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace renewkit::detail {

/// The statement text as the engine runs it: the form "Delete * From T"
/// becomes "DELETE FROM T"; every other text is passed as it stands.
std::string EngineStatement(std::string_view text);
/// The table T of a text of the form "Select * From T" (any letter case,
/// any spacing), or nothing.
std::optional<std::string> SelectAllTable(std::string_view text);
/// `name` as a quoted identifier.
std::string QuotedName(std::string_view name);

} // namespace renewkit::detail

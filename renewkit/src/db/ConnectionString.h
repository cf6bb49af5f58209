#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace renewkit::detail {

/// `value` as it stands in a connection string of "key=value" pairs
/// separated by ";": as it is when it can be read back unchanged, else in
/// double quotes, with each double quote inside doubled. A path such as
/// "/opt/a;b/Green.mdb" would otherwise end at the ";".
std::u16string QuotedValue(std::u16string_view value);

/// The value of `key` (compared in any letter case, spaces around it
/// ignored) in `connectionString`, with its quotes taken off; nothing when
/// the key is missing or the string cannot be read (an unclosed quote, or
/// text after a closing quote).
std::optional<std::u16string> ValueOf(std::u16string_view connectionString, std::u16string_view key);

} // namespace renewkit::detail

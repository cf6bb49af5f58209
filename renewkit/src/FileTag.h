#pragma once

#include <cstdint>
#include <string_view>

namespace renewkit::detail {

/// Reads a text field exactly as ZtFileIO::GetFileStr does (with the same
/// errors) and tells whether it holds `asciiTag`, a text of ASCII
/// characters only; it spares building the text when the bytes match.
bool ReadFileTag(std::int16_t fileNumber, std::string_view asciiTag);

} // namespace renewkit::detail

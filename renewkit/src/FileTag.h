#pragma once

#include <renewkit/FileTable.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace renewkit::detail {

/// ReadFileTag for a field that is not simply the tag in the buffer.
bool ReadFileTagSlow(std::int16_t fileNumber, std::string_view asciiTag);

/// Reads a text field exactly as ZtFileIO::GetFileStr does (with the same
/// errors) and tells whether it holds `asciiTag`, a text of ASCII
/// characters only; it spares building the text when the bytes match.
template <std::size_t N> bool ReadFileTag(std::int16_t fileNumber, const char (&asciiTag)[N])
{
    constexpr std::size_t length = N - 1;
    BinaryFile &file = FileTable::Instance().Get(fileNumber);
    // The usual case first: the whole field is in the buffer and matches.
    const char *field = file.Peek(2 + length);
    if (field && LittleEndianAt<std::uint16_t>(field) == length &&
        std::memcmp(field + 2, asciiTag, length) == 0) {
        file.Skip(2 + length);
        return true;
    }
    return ReadFileTagSlow(fileNumber, std::string_view(asciiTag, length));
}

} // namespace renewkit::detail

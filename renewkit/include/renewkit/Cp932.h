#pragma once

#include <string>
#include <string_view>

namespace renewkit {

/// Text in the Japanese ANSI code page (code page 932) as files of the
/// updater hold it. Both directions refuse what they cannot convert exactly
/// (invalid procedure call with a description naming the problem) instead
/// of writing or reading a replacement character. The conversion is the
/// system's iconv "CP932", read once per direction into tables.
std::string ToCp932(std::u16string_view text);
std::u16string FromCp932(std::string_view bytes);
/// For texts meant for people (the run log): a character the code page
/// cannot hold is written as "?", as the original platform writes it.
std::string ToCp932Replacing(std::u16string_view text);

} // namespace renewkit

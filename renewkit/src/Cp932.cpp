#include <renewkit/Cp932.h>

#include "Cp932Tables.h"

#include <renewkit/Common.h>

#include <automation/Error.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace renewkit {
namespace {

[[noreturn]] void Refuse(std::u16string description)
{
    automation::Raise(automation::errors::InvalidProcedureCall, std::u16string(AppName),
                      std::move(description));
}

std::u16string Widen(const std::string &ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string HexCode(char16_t unit)
{
    char text[8];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(unit));
    return Widen(text);
}

bool IsAscii(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

namespace {

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

/// The code page form of `text`; a character the code page lacks is
/// refused, or, with `replace`, written as one "?" (a surrogate pair too).
std::string Encode(std::u16string_view text, bool replace)
{
    // Code page 932 holds the ASCII range unchanged (0x5C and 0x7E included).
    if (IsAscii(text))
        return std::string(text.begin(), text.end());
    // Encoded into a buffer first, as decoding is: at most two bytes a unit.
    char local[512];
    std::string large;
    char *out = local;
    if (text.size() * 2 > std::size(local)) {
        large.resize(text.size() * 2);
        out = large.data();
    }
    detail::Cp932EncodeTable &table = detail::Cp932Encoding();
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        std::uint16_t code = table.Code(unit);
        if (code == detail::Cp932EncodeTable::NoCode) {
            if (!replace)
                Refuse(u"コードページ932に変換できない文字があります: " + HexCode(unit));
            code = u'?';
            if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
                ++i; // one character, one "?"
        }
        if (code > 0xFF)
            out[length++] = static_cast<char>(code >> 8);
        out[length++] = static_cast<char>(code & 0xFF);
    }
    if (out == local)
        return std::string(local, length);
    large.resize(length);
    return large;
}

} // namespace

std::string ToCp932(std::u16string_view text)
{
    return Encode(text, false);
}

std::string ToCp932Replacing(std::u16string_view text)
{
    return Encode(text, true);
}

std::u16string FromCp932(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::u16string(bytes.begin(), bytes.end());
    // Decoded into a buffer first: the text is often half as long as its
    // bytes, and short enough then to need no allocation of its own.
    char16_t local[256];
    std::u16string large;
    char16_t *out = local;
    if (bytes.size() > std::size(local)) {
        large.resize(bytes.size()); // at most one unit per byte
        out = large.data();
    }
    const detail::Cp932DecodeTable &table = detail::Cp932Decoding();
    std::size_t length = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t start = i;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char16_t unit = table.single[byte];
        if (table.lead[byte] && i + 1 < bytes.size())
            unit = table.pairs[static_cast<std::size_t>(byte) << 8 | static_cast<unsigned char>(bytes[++i])];
        if (unit == 0 && byte != 0)
            Refuse(u"コードページ932として読めないバイト列があります（" + Widen(std::to_string(start)) +
                   u" バイト目から）。");
        out[length++] = unit;
    }
    if (out == local)
        return std::u16string(local, length);
    large.resize(length);
    return large;
}

} // namespace renewkit

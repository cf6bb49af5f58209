#include <renewkit/Cp932.h>

#include <renewkit/Common.h>

#include <automation/Error.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <mutex>
#include <string>

namespace renewkit {
namespace {

constexpr const char *Utf16Name = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

[[noreturn]] void Refuse(std::u16string description)
{
    automation::Raise(automation::errors::InvalidProcedureCall, std::u16string(AppName), std::move(description));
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

/// One iconv descriptor for one direction, opened on first use and kept for
/// the life of the program. The lock keeps its shift state to one caller.
class Converter
{
public:
    Converter(const char *to, const char *from)
        : m_cd(::iconv_open(to, from))
    {
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    /// Converts `size` bytes at `in` into `out` (large enough for the result).
    /// Returns the bytes written, or the offset of the input it stopped at
    /// through `failedAt` (then the result is -1).
    std::ptrdiff_t Run(const char *in, std::size_t size, char *out, std::size_t room, std::size_t &failedAt)
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            Refuse(u"コードページ932の変換を開始できません。");
        std::lock_guard lock(m_mutex);
        ::iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(in);
        char *dst = out;
        std::size_t left = size;
        std::size_t space = room;
        if (::iconv(m_cd, &src, &left, &dst, &space) == static_cast<std::size_t>(-1)) {
            failedAt = size - left;
            return -1;
        }
        return dst - out;
    }

private:
    iconv_t m_cd;
    std::mutex m_mutex;
};

bool IsAscii(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string ToCp932(std::u16string_view text)
{
    // Code page 932 holds the ASCII range unchanged (0x5C and 0x7E included).
    if (IsAscii(text))
        return std::string(text.begin(), text.end());
    static Converter encoder("CP932", Utf16Name);
    std::string out(text.size() * 2, '\0');
    std::size_t failedAt = 0;
    const auto written = encoder.Run(reinterpret_cast<const char *>(text.data()), text.size() * sizeof(char16_t),
                                     out.data(), out.size(), failedAt);
    if (written < 0)
        Refuse(u"コードページ932に変換できない文字があります: " + HexCode(text[failedAt / sizeof(char16_t)]));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::u16string FromCp932(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::u16string(bytes.begin(), bytes.end());
    static Converter decoder(Utf16Name, "CP932");
    // Every byte sequence of the code page gives at most one UTF-16 unit per byte.
    std::u16string out(bytes.size(), u'\0');
    std::size_t failedAt = 0;
    const auto written =
        decoder.Run(bytes.data(), bytes.size(), reinterpret_cast<char *>(out.data()), out.size() * sizeof(char16_t), failedAt);
    if (written < 0)
        Refuse(u"コードページ932として読めないバイト列があります（" + Widen(std::to_string(failedAt)) + u" バイト目から）。");
    out.resize(static_cast<std::size_t>(written) / sizeof(char16_t));
    return out;
}

} // namespace renewkit

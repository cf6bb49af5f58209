#include <renewkit/Cp932.h>

#include <renewkit/Common.h>

#include <automation/Error.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <mutex>
#include <string>
#include <vector>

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
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            ::iconv_close(m_cd);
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
            m_error = errno;
            failedAt = size - left;
            return -1;
        }
        return dst - out;
    }

    /// The system error of the last failed Run (EILSEQ, EINVAL).
    int LastError() const noexcept { return m_error; }

private:
    iconv_t m_cd;
    int m_error = 0;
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

/// The decoding of every byte and byte pair of the code page, read once
/// from the iconv converter: the code page is stateless, so each sequence
/// always decodes alike, and a table spares a converter call per text.
struct DecodeTable {
    std::array<char16_t, 256> single{}; ///< 0: no character (or a lead byte)
    std::array<bool, 256> lead{};       ///< first byte of a pair
    std::vector<char16_t> pairs = std::vector<char16_t>(65536); ///< by lead << 8 | trail; 0: no character
};

/// The one UTF-16 unit that iconv decodes `size` bytes into, or 0; sets
/// `incomplete` when the bytes begin a longer sequence.
char16_t DecodeOne(Converter &decoder, const char *in, std::size_t size, bool &incomplete)
{
    char16_t unit[2] = {};
    std::size_t failedAt = 0;
    const auto written = decoder.Run(in, size, reinterpret_cast<char *>(unit), sizeof unit, failedAt);
    incomplete = written < 0 && decoder.LastError() == EINVAL;
    return written == sizeof(char16_t) ? unit[0] : u'\0';
}

DecodeTable BuildDecodeTable()
{
    Converter decoder(Utf16Name, "CP932");
    DecodeTable table;
    for (int byte = 0; byte < 256; ++byte) {
        const char single = static_cast<char>(byte);
        bool incomplete = false;
        table.single[byte] = byte < 0x80 ? static_cast<char16_t>(byte) : DecodeOne(decoder, &single, 1, incomplete);
        table.lead[byte] = incomplete;
        for (int trail = 0; incomplete && trail < 256; ++trail) {
            const char pair[2] = {single, static_cast<char>(trail)};
            bool ignored = false;
            table.pairs[static_cast<std::size_t>(byte) << 8 | static_cast<std::size_t>(trail)] =
                DecodeOne(decoder, pair, 2, ignored);
        }
    }
    return table;
}

const DecodeTable &Decoding()
{
    static const DecodeTable table = BuildDecodeTable();
    return table;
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
    const DecodeTable &table = Decoding();
    std::u16string out(bytes.size(), u'\0'); // at most one unit per byte
    std::size_t length = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t start = i;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char16_t unit = table.single[byte];
        if (table.lead[byte] && i + 1 < bytes.size())
            unit = table.pairs[static_cast<std::size_t>(byte) << 8 | static_cast<unsigned char>(bytes[++i])];
        if (unit == 0 && byte != 0)
            Refuse(u"コードページ932として読めないバイト列があります（" + Widen(std::to_string(start)) + u" バイト目から）。");
        out[length++] = unit;
    }
    out.resize(length);
    return out;
}

} // namespace renewkit

#include "Cp932Tables.h"

#include <renewkit/Common.h>

#include <automation/Error.h>

#include <bit>
#include <cerrno>
#include <iconv.h>

namespace renewkit::detail {
namespace {

/// Single bytes that the code page of the original platform maps and
/// glibc's converter refuses. Files written there may hold them, so they
/// decode (and encode back) the same way here.
struct ExtraSingle
{
    unsigned char byte;
    char16_t unit;
};
constexpr ExtraSingle ExtraSingles[] = {
    {0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'}, {0xFF, u'\uF8F3'},
};

constexpr const char *Utf16Name = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

/// One iconv descriptor for one direction, kept while a table is filled.
class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(::iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            automation::Raise(automation::errors::InvalidProcedureCall, std::u16string(AppName),
                              u"コードページ932の変換を開始できません。");
    }
    ~Converter() { ::iconv_close(m_cd); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    /// Converts all of `size` bytes at `in`; the bytes written, or -1 with
    /// `incomplete` set when the input only begins a longer sequence.
    std::ptrdiff_t Run(const void *in, std::size_t size, void *out, std::size_t room, bool &incomplete)
    {
        ::iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *src = static_cast<char *>(const_cast<void *>(in));
        char *dst = static_cast<char *>(out);
        std::size_t left = size;
        std::size_t space = room;
        const bool failed = ::iconv(m_cd, &src, &left, &dst, &space) == static_cast<std::size_t>(-1);
        incomplete = failed && errno == EINVAL;
        if (failed || left != 0)
            return -1;
        return static_cast<std::ptrdiff_t>(room - space);
    }

private:
    iconv_t m_cd;
};

/// The one UTF-16 unit that `size` bytes decode into, or 0.
char16_t DecodeOne(Converter &decoder, const char *in, std::size_t size, bool &incomplete)
{
    char16_t unit[2] = {};
    return decoder.Run(in, size, unit, sizeof unit, incomplete) == sizeof(char16_t) ? unit[0] : u'\0';
}

Cp932DecodeTable BuildDecodeTable()
{
    Converter decoder(Utf16Name, "CP932");
    Cp932DecodeTable table;
    for (int byte = 0; byte < 256; ++byte) {
        const char single = static_cast<char>(byte);
        bool incomplete = false;
        table.single[byte] =
            byte < 0x80 ? static_cast<char16_t>(byte) : DecodeOne(decoder, &single, 1, incomplete);
        table.lead[byte] = incomplete;
        for (int trail = 0; incomplete && trail < 256; ++trail) {
            const char pair[2] = {single, static_cast<char>(trail)};
            bool ignored = false;
            table.pairs[static_cast<std::size_t>(byte) << 8 | static_cast<std::size_t>(trail)] =
                DecodeOne(decoder, pair, 2, ignored);
        }
    }
    for (const ExtraSingle &extra : ExtraSingles) {
        if (table.single[extra.byte] == 0 && !table.lead[extra.byte])
            table.single[extra.byte] = extra.unit;
    }
    return table;
}

} // namespace

const Cp932DecodeTable &Cp932Decoding()
{
    static const Cp932DecodeTable table = BuildDecodeTable();
    return table;
}

const Cp932EncodeTable::Block *Cp932EncodeTable::Fill(unsigned high)
{
    std::lock_guard lock(m_mutex);
    if (const Block *done = m_blocks[high].load(std::memory_order_acquire))
        return done;
    static Converter encoder("CP932", Utf16Name);
    auto block = std::make_unique<Block>();
    for (unsigned low = 0; low < 256; ++low) {
        const auto unit = static_cast<char16_t>(high << 8 | low);
        unsigned char bytes[4] = {};
        bool ignored = false;
        // A lone surrogate is no character; iconv would wait for its partner.
        const std::ptrdiff_t written = (unit >= 0xD800 && unit < 0xE000)
                                           ? -1
                                           : encoder.Run(&unit, sizeof unit, bytes, sizeof bytes, ignored);
        (*block)[low] = written == 1   ? bytes[0]
                        : written == 2 ? static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1])
                                       : NoCode;
    }
    for (const ExtraSingle &extra : ExtraSingles) {
        if (static_cast<unsigned>(extra.unit >> 8) == high && (*block)[extra.unit & 0xFF] == NoCode)
            (*block)[extra.unit & 0xFF] = extra.byte;
    }
    m_blocks[high].store(block.get(), std::memory_order_release);
    m_owned.push_back(std::move(block));
    return m_owned.back().get();
}

Cp932EncodeTable &Cp932Encoding()
{
    static Cp932EncodeTable table;
    return table;
}

} // namespace renewkit::detail

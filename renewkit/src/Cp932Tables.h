#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace renewkit::detail {

/// The decoding of every byte and byte pair of code page 932, read once from
/// the iconv converter: the code page is stateless, so each sequence always
/// decodes alike, and a table spares a converter call per text.
struct Cp932DecodeTable
{
    std::array<char16_t, 256> single{};                         ///< 0: no character (or a lead byte)
    std::array<bool, 256> lead{};                               ///< first byte of a pair
    std::vector<char16_t> pairs = std::vector<char16_t>(65536); ///< by lead << 8 | trail; 0: no character
};

/// The table, built on first use.
const Cp932DecodeTable &Cp932Decoding();

/// The encoding of UTF-16 units into code page 932, 256 units at a time,
/// each block read from the iconv converter when a text first needs it.
class Cp932EncodeTable
{
public:
    /// Byte form of a unit: a byte below 0x100, a lead and trail byte as
    /// lead << 8 | trail above; NoCode when the code page lacks the unit.
    static constexpr std::uint16_t NoCode = 0xFFFF;

    std::uint16_t Code(char16_t unit)
    {
        const Block *block = m_blocks[unit >> 8].load(std::memory_order_acquire);
        if (!block)
            block = Fill(unit >> 8);
        return (*block)[unit & 0xFF];
    }

private:
    using Block = std::array<std::uint16_t, 256>;
    const Block *Fill(unsigned high);

    std::array<std::atomic<const Block *>, 256> m_blocks{};
    std::vector<std::unique_ptr<Block>> m_owned;
    std::mutex m_mutex;
};

/// The table of the program.
Cp932EncodeTable &Cp932Encoding();

} // namespace renewkit::detail

#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace renewkit {

/// How a file of the file table is opened.
enum class FileMode {
    Input,  ///< read from the start; the file must exist
    Output, ///< written from the start; created when missing, shortened to what is written
    Append, ///< written at the end; created when missing
};

/// The little-endian integer of the width of T stored at `bytes`.
template <typename T> T LittleEndianAt(const void *bytes) noexcept
{
    std::array<unsigned char, sizeof(T)> raw;
    std::memcpy(raw.data(), bytes, raw.size());
    if constexpr (std::endian::native == std::endian::little)
        return std::bit_cast<T>(raw);
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = raw.size(); i-- > 0;)
        value = static_cast<std::make_unsigned_t<T>>(value << 8 | raw[i]);
    return static_cast<T>(value);
}

/// One open file with its current position, buffered in both directions.
/// Every failure is raised as the platform's file error.
class BinaryFile
{
public:
    BinaryFile(const std::filesystem::path &path, FileMode mode);
    /// Closes the file; errors are ignored here (call Close to see them).
    ~BinaryFile();
    BinaryFile(const BinaryFile &) = delete;
    BinaryFile &operator=(const BinaryFile &) = delete;

    /// Reads exactly `size` bytes; input past end of file when fewer are left.
    void Read(void *destination, std::size_t size)
    {
        if (m_mode == FileMode::Input && size <= m_end - m_begin) {
            std::memcpy(destination, m_buffer.data() + m_begin, size);
            m_begin += size;
            return;
        }
        ReadSlow(destination, size);
    }
    /// Reads a little-endian integer of the width of T.
    template <typename T> T ReadLittle()
    {
        std::array<unsigned char, sizeof(T)> bytes;
        Read(bytes.data(), bytes.size());
        return LittleEndianAt<T>(bytes.data());
    }
    /// Writes an integer of the width of T, little-endian.
    template <typename T> void WriteLittle(T value)
    {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        std::array<unsigned char, sizeof(T)> bytes;
        for (auto &byte : bytes) {
            byte = static_cast<unsigned char>(bits & 0xFF);
            bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
        }
        Write(bytes.data(), bytes.size());
    }
    /// The next `size` bytes when the buffer already holds them all (so that
    /// reading them cannot fail), else null; Skip(size) then passes them.
    const char *Peek(std::size_t size) const noexcept
    {
        return m_mode == FileMode::Input && size <= m_end - m_begin ? m_buffer.data() + m_begin : nullptr;
    }
    void Skip(std::size_t size) noexcept { m_begin += size; }
    /// The next `size` bytes, read like Read: a view into the buffer when
    /// they lie there, else into `scratch`. Valid until the next call.
    std::string_view ReadView(std::size_t size, std::string &scratch);
    void Write(const void *source, std::size_t size)
    {
        if (m_fd >= 0 && m_mode != FileMode::Input && size <= m_buffer.size() - m_end) {
            std::memcpy(m_buffer.data() + m_end, source, size);
            m_end += size;
            return;
        }
        WriteSlow(source, size);
    }
    /// Hands the buffered bytes to the system.
    void Flush();
    /// Flushes and waits until the system has the file's bytes on disk.
    void Sync();
    /// The file's length on disk, written bytes still in the buffer counted too.
    std::uint64_t Size() const;
    /// Drops the bytes still in the buffer and shortens the file to `size`
    /// bytes, so that writes that failed part way leave nothing behind.
    /// Errors are ignored: it follows a failure that is already reported.
    void CutBack(std::uint64_t size) noexcept;
    /// Flushes and closes; raises the error of either.
    void Close();

private:
    void ReadSlow(void *destination, std::size_t size);
    void WriteSlow(const void *source, std::size_t size);
    void Fill();
    void WriteThrough(const char *data, std::size_t size);

    int m_fd = -1;
    FileMode m_mode;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0; ///< reading: next unread byte in the buffer
    std::size_t m_end = 0;   ///< reading: end of the valid bytes; writing: bytes waiting
};

} // namespace renewkit

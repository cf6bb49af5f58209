#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace renewkit {

/// How a file of the file table is opened.
enum class FileMode {
    Input,  ///< read from the start; the file must exist
    Output, ///< written from the start; created when missing, shortened to what is written
    Append, ///< written at the end; created when missing
};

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
    void Read(void *destination, std::size_t size);
    void Write(const void *source, std::size_t size);
    /// Hands the buffered bytes to the system.
    void Flush();
    /// Flushes and closes; raises the error of either.
    void Close();

private:
    void Fill();
    void WriteThrough(const char *data, std::size_t size);

    int m_fd = -1;
    FileMode m_mode;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0; ///< reading: next unread byte in the buffer
    std::size_t m_end = 0;   ///< reading: end of the valid bytes; writing: bytes waiting
};

} // namespace renewkit

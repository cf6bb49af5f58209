#pragma once

#include <renewkit/BinaryFile.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace renewkit {

/// The program's table of open files: numbers 1 to 255 name open files, as
/// the file numbers of the updater's routines do.
class FileTable
{
public:
    static constexpr std::int16_t MaxNumber = 255;

    /// The one table of the program.
    static FileTable &Instance() noexcept { return s_instance; }

    /// The lowest number that names no open file; "too many files" when all are used.
    std::int16_t FreeFile() const;
    /// Opens `path` under `number`: bad file name or number outside 1 to 255,
    /// file already open when the number is in use, else the file's own errors.
    void Open(std::int16_t number, const std::filesystem::path &path, FileMode mode);
    void Open(std::int16_t number, const std::u16string &path, FileMode mode);
    /// Closes the file and frees the number, also when closing fails; raises that failure.
    void Close(std::int16_t number);
    /// Closes the file if it is open, ignoring every error.
    void CloseQuietly(std::int16_t number) noexcept;
    bool IsOpen(std::int16_t number) const;
    /// The open file `number`; bad file name or number when none is.
    BinaryFile &Get(std::int16_t number)
    {
        if (number >= 1 && number <= MaxNumber && m_files[static_cast<std::size_t>(number)])
            return *m_files[static_cast<std::size_t>(number)];
        RaiseBadNumber();
    }

private:
    constexpr FileTable() = default;
    std::unique_ptr<BinaryFile> &Slot(std::int16_t number);
    [[noreturn]] static void RaiseBadNumber();

    static FileTable s_instance;

    std::array<std::unique_ptr<BinaryFile>, MaxNumber + 1> m_files;
};

} // namespace renewkit

/*
 * Keeps open files in a fixed table indexed by number, so that callers pass a small integer
 * instead of a file object. A caller takes a number from FreeFile, opens a file under it and later
 * closes it. An empty slot means that the number is free.
 */
#include <renewkit/FileTable.h>

#include "FileError.h"

#include <automation/Error.h>
#include <automation/Text.h>

namespace renewkit {

constinit FileTable FileTable::s_instance;

void FileTable::RaiseBadNumber()
{
    detail::RaiseRunTime(automation::errors::BadFileNameOrNumber);
}

// Searches from 1, so slot 0 is never handed out. The number isn't reserved: until Open fills the
// slot, a second call gives the same one.
std::int16_t FileTable::FreeFile() const
{
    for (std::int16_t n = 1; n <= MaxNumber; ++n) {
        if (!m_files[static_cast<std::size_t>(n)])
            return n;
    }
    detail::RaiseRunTime(automation::errors::TooManyFiles);
}

std::unique_ptr<BinaryFile> &FileTable::Slot(std::int16_t number)
{
    if (number < 1 || number > MaxNumber)
        RaiseBadNumber();
    return m_files[static_cast<std::size_t>(number)];
}

void FileTable::Open(std::int16_t number, const std::filesystem::path &path, FileMode mode)
{
    auto &slot = Slot(number);
    if (slot)
        detail::RaiseRunTime(automation::errors::FileAlreadyOpen);
    // If opening throws, the assignment never happens and the number stays free.
    slot = std::make_unique<BinaryFile>(path, mode);
}

void FileTable::Open(std::int16_t number, const std::u16string &path, FileMode mode)
{
    Open(number, std::filesystem::path(automation::ToUtf8(path)), mode);
}

void FileTable::Close(std::int16_t number)
{
    // Emptying the slot first frees the number even when the file's Close throws. A valid number
    // with no open file is ignored.
    auto file = std::move(Slot(number));
    if (file)
        file->Close();
}

void FileTable::CloseQuietly(std::int16_t number) noexcept
{
    if (number >= 1 && number <= MaxNumber)
        m_files[static_cast<std::size_t>(number)].reset();
}

bool FileTable::IsOpen(std::int16_t number) const
{
    return number >= 1 && number <= MaxNumber && m_files[static_cast<std::size_t>(number)];
}

} // namespace renewkit

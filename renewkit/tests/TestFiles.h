#pragma once

#include <automation/Error.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace renewkit::test {

/// A private directory under the system's temporary directory, removed
/// with everything in it at the end of the test.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &Path() const { return m_path; }
    std::filesystem::path Path(std::string_view name) const { return m_path / name; }
    /// The path of `name` in the directory as the updater's text.
    std::u16string Text(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

/// Bytes from readable hex: "0E 00 3C 43" (spaces and line breaks ignored).
std::string FromHex(std::string_view hex);
/// Bytes as readable hex, for failure messages and comparisons.
std::string ToHex(std::string_view bytes);

std::string ReadAll(const std::filesystem::path &path);
void WriteAll(const std::filesystem::path &path, std::string_view bytes);

/// Names in a directory, sorted (to show that nothing was left behind).
std::vector<std::string> Listing(const std::filesystem::path &dir);

/// A device that fails part way: while it lives, no file of this process can
/// grow past `bytes`, and a write beyond fails with "file too large" (the
/// signal that would otherwise end the process is ignored).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    std::uint64_t m_oldSoft;
    void (*m_oldHandler)(int);
};

/// Runs `work` in a child process without the rights of the superuser (as
/// the user "nobody" when the tests run as root, where permission bits do
/// not bind), and gives back the child's result (0 to 255, or -1 when the
/// child did not end normally). Directories it uses must admit others.
int RunUnprivileged(const std::function<int()> &work);

/// Builds file contents field by field, little-endian, without the code under test.
class FileBuilder
{
public:
    FileBuilder &Int16(std::int16_t value);
    FileBuilder &Int32(std::int32_t value);
    FileBuilder &Int64(std::int64_t value);
    /// A text field: 16-bit byte length, then the bytes as they stand (code page 932).
    FileBuilder &Text(std::string_view cp932);
    /// A whole item record with the version `version`.
    FileBuilder &Item(std::int32_t plantID, std::int32_t plantClass, std::string_view cp932Name,
                      std::int64_t rawFactor, std::int16_t version = 10);
    FileBuilder &ListHeader(std::int16_t count, std::int16_t version = 10);
    FileBuilder &Raw(std::string_view bytes);
    const std::string &Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace renewkit::test

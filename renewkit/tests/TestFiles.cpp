/*
 * Gives the tests scratch directories, whole-file reads and writes, hex conversion, a builder of
 * binary records and two ways to provoke operating system failures. TempDir and FileSizeLimit tie
 * a change to a scope: the constructor makes it and the destructor takes it back. FileBuilder
 * gathers bytes in one string, and its Item and ListHeader are built from the smaller field
 * methods, so calls chain in the order in which the fields stand in the file.
 */
#include "TestFiles.h"

#include <automation/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace renewkit::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "renewkit-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string, and m_path can be
    // set only after the call.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::u16string TempDir::Text(std::string_view name) const
{
    return automation::FromUtf8(Path(name).string());
}

std::string FromHex(std::string_view hex)
{
    std::string bytes;
    std::string digits;
    for (char c : hex) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
        // Digits pair up across separators, so "0E 00" and "0E00" give the same two bytes.
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    if (!digits.empty())
        throw std::invalid_argument("odd number of hex digits");
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (!hex.empty())
            hex += ' ';
        hex += Digits[b >> 4];
        hex += Digits[b & 0x0F];
    }
    return hex;
}

std::string ReadAll(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Listing(const std::filesystem::path &dir)
{
    std::vector<std::string> names;
    // The iterator promises no order, hence the sort; it leaves out "." and "..".
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_oldSoft = limit.rlim_cur;
    // Ignored before the limit drops, so that no write can meet the limit while the signal would
    // still end the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit moves. The hard limit stays, which lets the destructor raise the soft
    // one again without special rights.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_oldSoft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_oldHandler);
}

int RunUnprivileged(const std::function<int()> &work)
{
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // Groups go before the user, because after setuid the process may no longer change them.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(254);
        // Stays 253 when `work` throws. The child leaves by _exit, which skips the exit handlers
        // and stream buffers it inherited from the parent.
        int result = 253;
        try {
            result = work();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// Takes the low byte first: 0x433C with width 2 gives 3C 43. Callers cast to the unsigned type of
// the same width, so −2 as Int16 gives FE FF.
void AppendLittle(std::string &bytes, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

FileBuilder &FileBuilder::Int16(std::int16_t value)
{
    AppendLittle(m_bytes, static_cast<std::uint16_t>(value), 2);
    return *this;
}

FileBuilder &FileBuilder::Int32(std::int32_t value)
{
    AppendLittle(m_bytes, static_cast<std::uint32_t>(value), 4);
    return *this;
}

FileBuilder &FileBuilder::Int64(std::int64_t value)
{
    AppendLittle(m_bytes, static_cast<std::uint64_t>(value), 8);
    return *this;
}

FileBuilder &FileBuilder::Text(std::string_view cp932)
{
    Int16(static_cast<std::int16_t>(cp932.size()));
    m_bytes += cp932;
    return *this;
}

FileBuilder &FileBuilder::Item(std::int32_t plantID, std::int32_t plantClass, std::string_view cp932Name,
                               std::int64_t rawFactor, std::int16_t version)
{
    Text("<CombiRefItem>").Int16(version).Int32(plantID).Int32(plantClass).Text(cp932Name);
    // The seven factors differ by one (100 gives 100 to 106), so a reader that swaps or skips one
    // shows it.
    for (int i = 0; i < 7; ++i)
        Int64(rawFactor + i);
    return *this;
}

FileBuilder &FileBuilder::ListHeader(std::int16_t count, std::int16_t version)
{
    // The count is written as given and not compared with the items that follow.
    return Text("<CombiRefList>").Int16(version).Int16(count);
}

FileBuilder &FileBuilder::Raw(std::string_view bytes)
{
    m_bytes += bytes;
    return *this;
}

} // namespace renewkit::test

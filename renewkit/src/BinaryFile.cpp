/*
 * Reads or writes one file through a single 64 KiB buffer over a POSIX descriptor. When reading,
 * m_begin to m_end marks bytes fetched but not yet handed out; when writing, m_end counts the
 * bytes waiting to go out. A write error can therefore surface later, in Flush, Sync or Close.
 * m_fd is -1 once the file is closed.
 */
#include <renewkit/BinaryFile.h>

#include "FileError.h"

#include <automation/Error.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace renewkit {
namespace {

constexpr std::size_t BufferSize = 64 * 1024;

int OpenFlags(FileMode mode)
{
    switch (mode) {
    case FileMode::Input:
        return O_RDONLY;
    case FileMode::Output:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case FileMode::Append:
        return O_WRONLY | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

} // namespace

using detail::FileOp;
using detail::RaiseFileError;

BinaryFile::BinaryFile(const std::filesystem::path &path, FileMode mode) : m_mode(mode), m_buffer(BufferSize)
{
    const FileOp op = mode == FileMode::Input ? FileOp::OpenToRead : FileOp::OpenToWrite;
    m_fd = ::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666);
    if (m_fd < 0)
        RaiseFileError(errno, op);
    struct stat info
    {
    };
    // A directory opens for reading, but is no file to read.
    if (::fstat(m_fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // Saved before close, which may change errno. As info starts zeroed, a failed fstat does
        // not look like a directory and keeps its own error.
        const int err = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(m_fd);
        m_fd = -1;
        RaiseFileError(err, op);
    }
}

BinaryFile::~BinaryFile()
{
    try {
        Close();
    } catch (...) {
        // The destructor cannot report; Close reports to whoever calls it.
    }
}

// Overwrites the buffer, so everything in it must have been handed out. m_end still 0 afterwards
// means end of file.
void BinaryFile::Fill()
{
    m_begin = 0;
    m_end = 0;
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (got >= 0) {
            m_end = static_cast<std::size_t>(got);
            return;
        }
        if (errno != EINTR)
            RaiseFileError(errno, FileOp::Transfer);
    }
}

// With 3 bytes buffered and 8 wanted, it copies 3, refills and copies 5. If the file ends in
// between, those 3 are already consumed when the error is raised.
void BinaryFile::ReadSlow(void *destination, std::size_t size)
{
    if (m_fd < 0 || m_mode != FileMode::Input)
        automation::Raise(automation::errors::BadFileMode);
    auto *out = static_cast<char *>(destination);
    while (size > 0) {
        if (m_begin == m_end) {
            Fill();
            if (m_end == 0)
                automation::Raise(automation::errors::InputPastEndOfFile);
        }
        const std::size_t n = std::min(size, m_end - m_begin);
        std::memcpy(out, m_buffer.data() + m_begin, n);
        m_begin += n;
        out += n;
        size -= n;
    }
}

// The view points into the buffer, or into `scratch` when the buffer holds too few bytes, so it
// holds only until the next refill or change of `scratch`.
std::string_view BinaryFile::ReadView(std::size_t size, std::string &scratch)
{
    if (m_mode == FileMode::Input && size <= m_end - m_begin) {
        const std::string_view view(m_buffer.data() + m_begin, size);
        m_begin += size;
        return view;
    }
    scratch.resize(size);
    ReadSlow(scratch.data(), size);
    return scratch;
}

void BinaryFile::WriteThrough(const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(m_fd, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            RaiseFileError(errno, FileOp::Transfer);
        }
        // write may take only part of the data; the loop sends the rest.
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

void BinaryFile::WriteSlow(const void *source, std::size_t size)
{
    if (m_fd < 0 || m_mode == FileMode::Input)
        automation::Raise(automation::errors::BadFileMode);
    const auto *in = static_cast<const char *>(source);
    // With 65,530 bytes waiting, 6 more still fit; 7 force a flush first. Flushing before a large
    // direct write keeps the bytes in order.
    if (m_end + size > m_buffer.size()) {
        Flush();
        if (size >= m_buffer.size()) {
            WriteThrough(in, size);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_end, in, size);
    m_end += size;
}

void BinaryFile::Flush()
{
    if (m_fd < 0 || m_mode == FileMode::Input || m_end == 0)
        return;
    const std::size_t waiting = m_end;
    m_end = 0; // a failed write is not retried: its bytes are lost, as the error says
    WriteThrough(m_buffer.data(), waiting);
}

void BinaryFile::Sync()
{
    Flush();
    if (m_fd >= 0 && m_mode != FileMode::Input && ::fsync(m_fd) != 0 && errno != EINVAL)
        RaiseFileError(errno, FileOp::Transfer); // EINVAL: a device that cannot sync, such as /dev/null
}

std::uint64_t BinaryFile::Size() const
{
    struct stat info
    {
    };
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        RaiseFileError(m_fd < 0 ? EBADF : errno, FileOp::Transfer);
    // Waiting bytes count as written: 100 on disk and 20 buffered give 120. Read-ahead bytes are
    // already part of the file.
    const std::size_t buffered = m_mode == FileMode::Input ? 0 : m_end;
    return static_cast<std::uint64_t>(info.st_size) + buffered;
}

void BinaryFile::CutBack(std::uint64_t size) noexcept
{
    if (m_fd < 0 || m_mode == FileMode::Input)
        return;
    // Drops the waiting bytes, so that a later Flush cannot put them back behind the cut.
    m_end = 0;
    if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0) {
        // Nothing more can be done: the failure that led here is reported.
    }
}

// Every path resets m_fd before raising, so a second call, such as the destructor's, does nothing
// and cannot close a reused descriptor number.
void BinaryFile::Close()
{
    if (m_fd < 0)
        return;
    int err = 0;
    try {
        Flush();
    } catch (...) {
        ::close(m_fd);
        m_fd = -1;
        m_begin = m_end = 0;
        throw;
    }
    if (::close(m_fd) != 0)
        err = errno;
    m_fd = -1;
    m_begin = m_end = 0;
    if (err != 0 && err != EINTR)
        RaiseFileError(err, FileOp::Transfer);
}

} // namespace renewkit

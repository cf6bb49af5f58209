#include "FailingDisk.h"

#include <atomic>
#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<bool> failing{false};
std::atomic<int> calls{0};
} // namespace

// This program's own fdatasync: the library code linked into the test calls
// it instead of the C library's.
extern "C" int fdatasync(int fd)
{
    if (failing) {
        ++calls;
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace host::tests {

FailingDisk::FailingDisk()
{
    calls = 0;
    failing = true;
}

FailingDisk::~FailingDisk()
{
    failing = false;
}

int FailingDisk::Calls()
{
    return calls;
}

} // namespace host::tests

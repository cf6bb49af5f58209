#pragma once

namespace host::tests {

/// A disk whose flush fails: while one lives, fdatasync in this test
/// program fails with EIO (an I/O error of the device), as a worn or
/// removed disk makes it fail after every write was taken. Link
/// FailingDisk.cpp into the test.
class FailingDisk
{
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    /// The calls of fdatasync while it lived.
    static int Calls();
};

} // namespace host::tests

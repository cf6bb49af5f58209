/*
 * Turns the errno of a failed system call into a run-time error number and raises it with AppName
 * as its source.
 */
#include "FileError.h"

#include <renewkit/Common.h>

#include <automation/Error.h>

#include <cerrno>
#include <string>

namespace renewkit::detail {
namespace {

std::int32_t NumberFor(int err, FileOp op)
{
    using namespace automation::errors;
    switch (err) {
    // The one code whose result depends on `op`: a Transfer, such as a failed rename, gets the
    // same error as the default.
    case ENOENT: // a missing file to read, or a missing directory to write in
        return op == FileOp::OpenToRead    ? FileNotFound
               : op == FileOp::OpenToWrite ? PathNotFound
                                           : PathFileAccessError;
    case ENOTDIR:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFull;
    case EIO:
        return DeviceIOError;
    case EMFILE:
    case ENFILE:
        return TooManyFiles;
    case ENAMETOOLONG:
        return BadFileNameOrNumber;
    default:
        return PathFileAccessError;
    }
}

} // namespace

void RaiseRunTime(std::int32_t number)
{
    automation::Raise(number, std::u16string(AppName));
}

// `err` is the saved errno: a caller that closes a descriptor first must copy it beforehand, as
// SyncFile does.
void RaiseFileError(int err, FileOp op)
{
    RaiseRunTime(NumberFor(err, op));
}

} // namespace renewkit::detail

#include "FileError.h"

#include <renewkit/Common.h>

#include <automation/Error.h>

#include <cerrno>
#include <string>

namespace renewkit::detail {
namespace {

constexpr std::int32_t DeviceIoError = automation::errors::RunTime(57);
constexpr std::int32_t DiskFull = automation::errors::RunTime(61);
constexpr std::int32_t TooManyFiles = automation::errors::RunTime(67);
constexpr std::int32_t PathNotFound = automation::errors::RunTime(76);

// Texts for the file errors the run time may not describe itself.
std::u16string FallbackText(std::int32_t number)
{
    switch (number) {
    case DeviceIoError: return u"デバイス I/O エラーです。";
    case DiskFull: return u"ディスクの空き容量が不足しています。";
    case TooManyFiles: return u"開いているファイルが多すぎます。";
    case PathNotFound: return u"パスが見つかりません。";
    default: return u"ファイルの操作に失敗しました。";
    }
}

std::int32_t NumberFor(int err, FileOp op)
{
    using namespace automation::errors;
    switch (err) {
    case ENOENT: // a missing file to read, or a missing directory to write in
        return op == FileOp::OpenToRead ? FileNotFound : op == FileOp::OpenToWrite ? PathNotFound : PathFileAccessError;
    case ENOTDIR: return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DiskFull;
    case EIO: return DeviceIoError;
    case EMFILE:
    case ENFILE: return TooManyFiles;
    case ENAMETOOLONG: return BadFileNameOrNumber;
    default: return PathFileAccessError;
    }
}

} // namespace

void RaiseRunTime(std::int32_t number)
{
    std::u16string text = automation::DefaultDescription(number);
    if (text.empty())
        text = FallbackText(number);
    automation::Raise(number, std::u16string(AppName), std::move(text));
}

void RaiseFileError(int err, FileOp op)
{
    RaiseRunTime(NumberFor(err, op));
}

} // namespace renewkit::detail

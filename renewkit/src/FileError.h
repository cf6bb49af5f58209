#pragma once

#include <cstdint>

namespace renewkit::detail {

/// What was being done when a system call failed.
enum class FileOp { OpenToRead, OpenToWrite, Transfer };

/// Raises the platform's file error for the system error `err`.
[[noreturn]] void RaiseFileError(int err, FileOp op);
/// Raises run-time error `number` with the platform's text for it.
[[noreturn]] void RaiseRunTime(std::int32_t number);

} // namespace renewkit::detail

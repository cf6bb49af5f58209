#pragma once

#include <automation/Error.h>

#include <cstdint>

namespace renewkit::detail {

/// The run-time error of a name that is already taken.
inline constexpr std::int32_t FileAlreadyExists = automation::errors::RunTime(58);

/// What was being done when a system call failed.
enum class FileOp { OpenToRead, OpenToWrite, Transfer };

/// Raises the platform's file error for the system error `err`.
[[noreturn]] void RaiseFileError(int err, FileOp op);
/// Raises run-time error `number` with the platform's text for it.
[[noreturn]] void RaiseRunTime(std::int32_t number);

} // namespace renewkit::detail

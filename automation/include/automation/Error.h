#pragma once

#include <automation/AutomationExport.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace automation {

/// HRESULTs of the errors the components raise. The platform's run-time
/// errors are 0x800A0000 + the run-time number.
namespace errors {
constexpr std::int32_t RunTime(std::uint32_t n)
{
    return static_cast<std::int32_t>(0x800A0000u + n);
}
constexpr std::int32_t InvalidProcedureCall = RunTime(5);
constexpr std::int32_t Overflow = RunTime(6);
constexpr std::int32_t SubscriptOutOfRange = RunTime(9);
constexpr std::int32_t DivisionByZero = RunTime(11);
constexpr std::int32_t TypeMismatch = RunTime(13);
constexpr std::int32_t BadFileNameOrNumber = RunTime(52);
constexpr std::int32_t FileNotFound = RunTime(53);
constexpr std::int32_t BadFileMode = RunTime(54);
constexpr std::int32_t FileAlreadyOpen = RunTime(55);
constexpr std::int32_t DeviceIOError = RunTime(57);
constexpr std::int32_t DiskFull = RunTime(61);
constexpr std::int32_t InputPastEndOfFile = RunTime(62);
constexpr std::int32_t TooManyFiles = RunTime(67);
constexpr std::int32_t PermissionDenied = RunTime(70);
constexpr std::int32_t PathFileAccessError = RunTime(75);
constexpr std::int32_t PathNotFound = RunTime(76);
constexpr std::int32_t ObjectVariableNotSet = RunTime(91);
constexpr std::int32_t InvalidUseOfNull = RunTime(94);
constexpr std::int32_t ResourceNotFound = RunTime(326);
constexpr std::int32_t ControlArrayElementDoesNotExist = RunTime(340);
constexpr std::int32_t CannotCreateObject = RunTime(429);
/// The system's own numbers.
constexpr std::int32_t SingleInstance = static_cast<std::int32_t>(0x800403E8u);
constexpr std::int32_t ProjectError = static_cast<std::int32_t>(0x8004FDE9u);
constexpr std::int32_t LogNotStarted = static_cast<std::int32_t>(0x80040201u);
} // namespace errors

/// An automation error: an HRESULT with the name of the raising component
/// and a description, as a caller of any component receives it.
class AUTOMATION_EXPORT Error : public std::exception
{
public:
    /// An empty description takes the platform's text for a run-time number.
    explicit Error(std::int32_t number, std::u16string source = {}, std::u16string description = {});

    std::int32_t Number() const noexcept { return m_number; }
    const std::u16string &Source() const noexcept { return m_source; }
    const std::u16string &Description() const noexcept { return m_description; }

    /// UTF-8 form of "Source: Description (0xHHHHHHHH)".
    const char *what() const noexcept override;

private:
    std::int32_t m_number;
    std::u16string m_source;
    std::u16string m_description;
    std::string m_what;
};

/// The platform's Japanese description of a run-time error number, or empty.
AUTOMATION_EXPORT std::u16string DefaultDescription(std::int32_t number);

/// Throws Error(number, source, description).
[[noreturn]] AUTOMATION_EXPORT void Raise(std::int32_t number, std::u16string source = {},
                                          std::u16string description = {});

/// The object behind a reference; "object variable not set", raised from
/// `source`, when there is none.
template <class T> T &Require(const std::shared_ptr<T> &object, std::u16string_view source = {})
{
    if (!object)
        Raise(errors::ObjectVariableNotSet, std::u16string(source));
    return *object;
}

} // namespace automation

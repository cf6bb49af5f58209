#pragma once

#include <automation/Error.h>

#include <cstdint>
#include <optional>
#include <string>

namespace renewkit {

/// The project error (0x8004FDE9) with the help reference it was raised with.
class ProjectErrorException : public automation::Error
{
public:
    ProjectErrorException(std::u16string source, std::u16string description, std::u16string helpFile,
                          std::int32_t helpContext);

    const std::u16string &HelpFile() const noexcept { return m_helpFile; }
    std::int32_t HelpContext() const noexcept { return m_helpContext; }

private:
    std::u16string m_helpFile;
    std::int32_t m_helpContext;
};

/// Raises the project error with `message` as its description; the source
/// defaults to the program's name, the help file to none.
[[noreturn]] void RaiseProjectError(const std::u16string &message,
                                    const std::optional<std::u16string> &source = std::nullopt,
                                    const std::u16string &helpFile = {}, std::int32_t helpContext = 0);

} // namespace renewkit

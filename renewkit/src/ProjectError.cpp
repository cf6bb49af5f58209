/*
 * Turns a message with optional details into an exception that carries the ProjectError number, so
 * handlers of automation::Error catch it too; the help file and context travel only in the derived
 * type.
 */
#include <renewkit/ProjectError.h>

#include <renewkit/Common.h>

namespace renewkit {

ProjectErrorException::ProjectErrorException(std::u16string source, std::u16string description,
                                             std::u16string helpFile, std::int32_t helpContext)
    : automation::Error(automation::errors::ProjectError, std::move(source), std::move(description)),
      m_helpFile(std::move(helpFile)), m_helpContext(helpContext)
{
}

void RaiseProjectError(const std::u16string &message, const std::optional<std::u16string> &source,
                       const std::u16string &helpFile, std::int32_t helpContext)
{
    // The application's name stands in only when no source is given; an empty string passed as
    // source is kept.
    throw ProjectErrorException(source.value_or(std::u16string(AppName)), message, helpFile, helpContext);
}

} // namespace renewkit

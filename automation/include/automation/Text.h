#pragma once

#include <automation/AutomationExport.h>

#include <string>
#include <string_view>

namespace automation {

/// UTF-16 ↔ UTF-8; invalid sequences become U+FFFD.
AUTOMATION_EXPORT std::string ToUtf8(std::u16string_view text);
AUTOMATION_EXPORT std::u16string FromUtf8(std::string_view text);

} // namespace automation

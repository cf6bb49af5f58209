#include <renewkit/FieldValue.h>

#include <automation/Error.h>

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace renewkit {
namespace {

std::int16_t Int16From(double value)
{
    const double rounded = std::nearbyint(value); // halves to even, as the platform's conversion does
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max()))
        automation::Raise(automation::errors::Overflow);
    return static_cast<std::int16_t>(rounded);
}

} // namespace

bool FieldValue::IsNull() const noexcept
{
    return sqlite3_value_type(m_value) == SQLITE_NULL;
}

std::int16_t FieldValue::ToInt16() const
{
    switch (sqlite3_value_type(m_value)) {
    case SQLITE_NULL:
        automation::Raise(automation::errors::InvalidUseOfNull);
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_value_int64(m_value);
        if (value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max())
            automation::Raise(automation::errors::Overflow);
        return static_cast<std::int16_t>(value);
    }
    case SQLITE_FLOAT:
        return Int16From(sqlite3_value_double(m_value));
    case SQLITE_TEXT: {
        const std::string text(reinterpret_cast<const char *>(sqlite3_value_text(m_value)));
        char *end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || end == text.c_str() ||
            text.find_first_not_of(' ', static_cast<std::size_t>(end - text.c_str())) != std::string::npos)
            automation::Raise(automation::errors::TypeMismatch);
        return Int16From(value);
    }
    default:
        automation::Raise(automation::errors::TypeMismatch);
    }
}

} // namespace renewkit

#pragma once

#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>

namespace terracore {

/// A year and a month, both unset (−999) at first. Held by reference by
/// WorkInfo; it has no Copy and no GetClone.
class TERRACORE_EXPORT YearMonth
{
public:
    YearMonth() = default;
    YearMonth(const YearMonth &) = delete;
    YearMonth &operator=(const YearMonth &) = delete;

    std::int16_t Year() const { return m_year; }
    void SetYear(std::int16_t value) { m_year = value; }
    std::int16_t Month() const { return m_month; }
    void SetMonth(std::int16_t value) { m_month = value; }

private:
    std::int16_t m_year = automation::UnsetValue;
    std::int16_t m_month = automation::UnsetValue;
};

} // namespace terracore

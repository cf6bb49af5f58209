#pragma once

#include <cstdint>

namespace fixes {

/// One sprayed-thickness record of the design report: a thickness range and
/// up to three candidate values with their kind codes (0 = sole candidate,
/// 1 = lowest, 2 = middle, 3 = highest; -999 = no candidate).
struct ThicknessChoiceInfo
{
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t Value0 = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t Kind0 = 0;
    std::int32_t Kind1 = 0;
    std::int32_t Kind2 = 0;

    friend bool operator==(const ThicknessChoiceInfo &, const ThicknessChoiceInfo &) = default;
};

} // namespace fixes

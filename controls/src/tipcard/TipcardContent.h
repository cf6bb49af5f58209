#pragma once

#include <vector>

namespace controls::tipcard {

/// One piece of one-point advice: its number, design size and text.
struct TipcardContent
{
    int number;
    int widthTwips;
    int heightTwips;
    const char16_t *title;
    std::vector<const char16_t *> points;
};

/// Every advice of the library, by ascending number.
const std::vector<TipcardContent> &TipcardContents();

/// The advice of `number`, or nullptr.
const TipcardContent *FindTipcard(int number);

} // namespace controls::tipcard

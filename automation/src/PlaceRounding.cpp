#include <automation/Error.h>
#include <automation/Format.h>

#include <bit>
#include <cstdint>

// Rounding a double as its text with a number of decimals ("0.00") does, from
// the binary value alone.
//
// The text is the shortest decimal S that reads back as the double x; S is
// rounded half away from zero. S and x lie in the interval of numbers that
// read back as x. When that interval holds no number of `places` + 1
// decimals ending in 5 (a half-way number h), S and x fall on the same side
// of every h and x's exact binary value decides. When it holds one, it holds
// no other number of that many decimals (the interval is narrower than their
// spacing), so S is h itself and rounds away from zero.
namespace automation {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr int MostPlaces = 4;
constexpr std::uint64_t PowerOfTen[MostPlaces + 1] = {1, 10, 100, 1000, 10000};
constexpr const char16_t *Patterns[MostPlaces + 1] = {u"0", u"0.0", u"0.00", u"0.000", u"0.0000"};

constexpr int MantissaBits = 52;
constexpr int ExponentBias = 1075; // |x| = mantissa × 2^(biased exponent − 1075)

// With |x| = mantissa × 2^-shift the neighbouring doubles are 2^-shift apart.
// That is narrower than the spacing 10^-(places + 1) when 2^shift exceeds
// 10^(places + 1); larger values (rare: from 2^36 at four places to 2^49 at
// none) go through the text.
constexpr int FewestShift[MostPlaces + 1] = {4, 7, 10, 14, 17};
// Below 2^-20 the double and its shortest text are far under half a unit of
// the fourth place: the result is 0.
constexpr int MostShift = MantissaBits + 20;

Currency TextRounded(double value, int places)
{
    return Currency::Parse(FormatNumber(value, Patterns[places]));
}

} // namespace

Currency RoundToPlaces(double value, int places)
{
    if (places < 0 || places > MostPlaces)
        Raise(errors::InvalidProcedureCall);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int shift = ExponentBias - static_cast<int>(bits >> MantissaBits & 0x7FF);
    if (shift > MostShift) // zero and subnormals too
        return Currency{};
    if (shift < FewestShift[places]) // infinities and NaN too: the text raises what it raises
        return TextRounded(value, places);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << MantissaBits) - 1)) | std::uint64_t{1}
                                                                                           << MantissaBits;
    const std::uint64_t scale = PowerOfTen[places];
    // |x| × 10^places = scaled ÷ 2^shift exactly, that is `whole` units and a
    // rest. The half-way number h = whole + ½ reads back as x when |x − h| is
    // under half the spacing of the doubles, i.e. |2 × rest − unit| < scale
    // (never equal to it: that would take shift = places). The text is then h,
    // which rounds up, as does every x above h; so x rounds up exactly when
    // 2 × rest + scale > unit. Only h above x matters, where the spacing is
    // the full 2^-shift even at a power of two. The sum carries that decision
    // into the whole units without a branch, which unpredictable quotients
    // could not afford.
    const UInt128 scaled = static_cast<UInt128>(mantissa) * scale;
    const UInt128 unit = UInt128{1} << shift;
    const auto units = static_cast<std::uint64_t>((2 * scaled + unit + scale) >> (shift + 1));
    // Within the shifts above the result stays far inside the currency range.
    const auto raw = static_cast<std::int64_t>(units * PowerOfTen[MostPlaces - places]);
    return Currency::FromRaw(bits >> 63 ? -raw : raw);
}

} // namespace automation

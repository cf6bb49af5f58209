/*
 * Checks the conversion between UTF-16 text and code page 932 bytes in both directions. Tables of
 * chosen texts cover ordinary characters, five extra single bytes and input that must be refused
 * or replaced. Two exhaustive tests then compare the converters with the system's iconv, one over
 * single bytes and byte pairs, the other over the 16-bit characters. IconvDecode and OursDecode
 * bring both sides to the same form, one UTF-16 unit or nothing, so that their results can be
 * compared directly, and ExtraSingle supplies the answers where the two are meant to differ.
 */
#include <renewkit/Cp932.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

using renewkit::FromCp932;
using renewkit::ToCp932;
using renewkit::test::FromHex;
using renewkit::test::ToHex;
using testsupport::RaisedBy;

namespace {

struct RoundTrip
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::u16string text;
    const char *cp932Hex;
};

class Cp932RoundTrip : public testing::TestWithParam<RoundTrip>
{
};

TEST_P(Cp932RoundTrip, ConvertsBothWaysByteForByte)
{
    const RoundTrip &row = GetParam();
    const std::string bytes = ToCp932(row.text);
    // The expected hex passes through FromHex and ToHex, so both sides are spelled alike. The way
    // back then starts from the bytes just produced.
    EXPECT_EQ(ToHex(bytes), ToHex(FromHex(row.cp932Hex)));
    EXPECT_EQ(FromCp932(bytes), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932RoundTrip,
    testing::Values(RoundTrip{"empty", u"", ""},
                    RoundTrip{"ascii", u"<CombiRefList>", "3C 43 6F 6D 62 69 52 65 66 4C 69 73 74 3E"},
                    RoundTrip{"backslashAndTilde", u"\\~", "5C 7E"},
                    RoundTrip{"fullWidthKatakana", u"ススキ", "83 58 83 58 83 4C"},
                    RoundTrip{"halfWidthKatakana", u"ｶﾀｶﾅ", "B6 C0 B6 C5"},
                    RoundTrip{"kanjiAndPunctuation", u"開始時間：", "8A 4A 8E 6E 8E 9E 8A D4 81 46"},
                    RoundTrip{"vendorExtensions", u"①髙", "87 40 FB FC"},
                    RoundTrip{"fullWidthTilde", u"～", "81 60"},
                    RoundTrip{"mixed", u"a ススキ 1", "61 20 83 58 83 58 83 4C 20 31"},
                    // Single bytes the original platform's code page maps and glibc's does not.
                    RoundTrip{"byte80", u"\u0080", "80"}, RoundTrip{"byteA0", u"\uF8F0", "A0"},
                    RoundTrip{"byteFD", u"\uF8F1", "FD"}, RoundTrip{"byteFE", u"\uF8F2", "FE"},
                    RoundTrip{"byteFF", u"\uF8F3", "FF"},
                    RoundTrip{"extraBytesInAName", u"ス\uF8F3キ\u0080", "83 58 FF 83 4C 80"}),
    [](const testing::TestParamInfo<RoundTrip> &info) { return std::string(info.param.name); });

TEST(Cp932, CountsBytesNotCharacters)
{
    // Four full-width characters take two bytes each, while the half-width ones below take one
    // byte each.
    EXPECT_EQ(ToCp932(u"メドハギ").size(), 8u);
    EXPECT_EQ(ToCp932(u"ｽｽｷ").size(), 3u);
}

TEST(Cp932, RefusesCharactersTheCodePageCannotHold)
{
    // The last two texts hold half of a surrogate pair: a high one at the end and a low one at the
    // start.
    for (const std::u16string text : {u"é", u"ススキ😀", u"\uFFFD", u"a\xD800", u"\xDC00z"}) {
        const automation::Error error = RaisedBy([&] { ToCp932(text); });
        EXPECT_EQ(error.Number(), automation::errors::InvalidProcedureCall);
        EXPECT_NE(error.Description().find(u"コードページ932"), std::u16string::npos);
    }
}

TEST(Cp932, NamesTheRefusedCharacter)
{
    const automation::Error error = RaisedBy([] { ToCp932(u"ススキé"); });
    EXPECT_NE(error.Description().find(u"U+00E9"), std::u16string::npos);
}

TEST(Cp932, RefusesBytesThatAreNoText)
{
    // The first two inputs end in a lead byte with no trail byte; the last two are complete pairs
    // that stand for no character.
    for (const char *hex : {"83", "41 83", "85 40", "EB 40"}) {
        const automation::Error error = RaisedBy([&] { FromCp932(FromHex(hex)); });
        EXPECT_EQ(error.Number(), automation::errors::InvalidProcedureCall) << hex;
    }
}

TEST(Cp932, ReplacingWritesOneQuestionMarkForEachCharacterItCannotHold)
{
    struct Row
    {
        const char *name;
        std::u16string text;
        const char *hex;
    };
    // A surrogate pair is one character and so gives one 3F, not two. The last two rows show that
    // whatever the code page can hold is left as it is.
    const Row rows[] = {
        {"accent", u"/home/josé/", "2F 68 6F 6D 65 2F 6A 6F 73 3F 2F"},
        {"surrogatePair", u"ス😀", "83 58 3F"},
        {"loneSurrogate", u"a\xD800", "61 3F"},
        {"japaneseKept", u"ススキ", "83 58 83 58 83 4C"},
        {"extraSingleKept", u"\uF8F0", "A0"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(ToHex(renewkit::ToCp932Replacing(row.text)), row.hex) << row.name;
}

TEST(Cp932, KeepsWorkingAfterARefusal)
{
    // One refusal in each direction comes first, so state left over from a failed conversion would
    // spoil the two checks below.
    RaisedBy([] { ToCp932(u"é"); });
    RaisedBy([] { FromCp932(FromHex("83")); });
    EXPECT_EQ(ToHex(ToCp932(u"ススキ")), "83 58 83 58 83 4C");
    EXPECT_EQ(FromCp932(FromHex("83 58 83 58 83 4C")), u"ススキ");
}

/// What the system's converter makes of `bytes` on its own: one UTF-16
/// unit, or nothing when it refuses them or wants more bytes.
std::optional<char16_t> IconvDecode(iconv_t cd, std::string bytes)
{
    // Room for four units, so that output longer than one unit is seen and not cut off. The iconv
    // call with null pointers resets the converter, since a sequence refused or cut short earlier
    // could otherwise affect this one.
    char16_t out[4] = {};
    char *in = bytes.data();
    std::size_t left = bytes.size();
    char *dst = reinterpret_cast<char *>(out);
    std::size_t room = sizeof out;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // One unit takes 2 of the 8 bytes and leaves room at 6. The pair B6 C0 is two half-width
    // characters, leaves room at 4 and therefore counts as nothing.
    if (::iconv(cd, &in, &left, &dst, &room) == static_cast<std::size_t>(-1) || left != 0 ||
        room != sizeof out - sizeof(char16_t))
        return std::nullopt;
    return out[0];
}

// Only automation::Error counts as a refusal; another exception would leave this function and fail
// the test.
std::optional<char16_t> OursDecode(const std::string &bytes)
{
    try {
        const std::u16string text = FromCp932(bytes);
        if (text.size() != 1)
            return std::nullopt;
        return text[0];
    } catch (const automation::Error &) {
        return std::nullopt;
    }
}

/// The five single bytes mapped beyond what glibc's converter knows.
std::optional<char16_t> ExtraSingle(int byte)
{
    switch (byte) {
    case 0x80:
        return u'\u0080';
    case 0xA0:
        return u'\uF8F0';
    case 0xFD:
        return u'\uF8F1';
    case 0xFE:
        return u'\uF8F2';
    case 0xFF:
        return u'\uF8F3';
    default:
        return std::nullopt;
    }
}

TEST(Cp932, DecodesEveryByteAndPairAsTheSystemConverterDoes)
{
    // Naming the byte order keeps iconv from writing a byte order mark, which would count as a
    // unit of its own. Reading the result as char16_t relies on a little-endian machine.
    iconv_t cd = ::iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int pairs = 0;
    for (int lead = 0; lead < 256; ++lead) {
        const std::string single(1, static_cast<char>(lead));
        const std::optional<char16_t> extra = ExtraSingle(lead);
        EXPECT_EQ(OursDecode(single), extra ? extra : IconvDecode(cd, single)) << std::hex << lead;
        for (int trail = 0; lead >= 0x80 && trail < 256; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::optional<char16_t> expected = IconvDecode(cd, pair);
            // Adds 1 for a pair iconv accepts. Without the count, two converters that refused
            // everything would agree and pass.
            pairs += expected.has_value();
            EXPECT_EQ(OursDecode(pair), expected) << std::hex << lead << ' ' << trail;
        }
    }
    ::iconv_close(cd);
    EXPECT_GT(pairs, 7000) << "the code page's double-byte characters were seen";
}

TEST(Cp932, EncodesEveryCharacterAsTheSystemConverterDoes)
{
    iconv_t cd = ::iconv_open("CP932", "UTF-16LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int encodable = 0;
    for (int code = 1; code < 0x10000; ++code) {
        if (code >= 0xD800 && code < 0xE000)
            continue; // surrogates: refused on their own, see above
        char16_t unit = static_cast<char16_t>(code);
        char bytes[4];
        char *in = reinterpret_cast<char *>(&unit);
        std::size_t left = sizeof unit;
        char *dst = bytes;
        std::size_t room = sizeof bytes;
        ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool ok = ::iconv(cd, &in, &left, &dst, &room) != static_cast<std::size_t>(-1) && left == 0;
        const std::u16string text(1, unit);
        // Picks the byte for the five extra characters, with 0 meaning "none of them". For U+F8F2
        // the sum is 0xF8F2 - 0xF8F1 + 0xFD = 0xFE.
        if (const int byte = code == 0x80                      ? 0x80
                             : code == 0xF8F0                  ? 0xA0
                             : code > 0xF8F0 && code <= 0xF8F3 ? code - 0xF8F1 + 0xFD
                                                               : 0) {
            EXPECT_FALSE(ok) << std::hex << code;
            EXPECT_EQ(ToHex(ToCp932(text)), ToHex(std::string(1, static_cast<char>(byte))));
        } else if (ok) {
            ++encodable;
            // iconv has moved dst just past its last byte, so the range from bytes to dst is its
            // whole output.
            EXPECT_EQ(ToCp932(text), std::string(bytes, dst)) << std::hex << code;
        } else {
            EXPECT_THROW(ToCp932(text), automation::Error) << std::hex << code;
        }
    }
    ::iconv_close(cd);
    EXPECT_GT(encodable, 7000);
}

} // namespace

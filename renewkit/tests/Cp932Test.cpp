#include <renewkit/Cp932.h>

#include "TestFiles.h"

#include <gtest/gtest.h>

using renewkit::FromCp932;
using renewkit::ToCp932;
using renewkit::test::FromHex;
using renewkit::test::Raised;
using renewkit::test::ToHex;

namespace {

struct RoundTrip {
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
    EXPECT_EQ(ToHex(bytes), ToHex(FromHex(row.cp932Hex)));
    EXPECT_EQ(FromCp932(bytes), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932RoundTrip,
    testing::Values(RoundTrip{"empty", u"", ""}, RoundTrip{"ascii", u"<CombiRefList>", "3C 43 6F 6D 62 69 52 65 66 4C 69 73 74 3E"},
                    RoundTrip{"backslashAndTilde", u"\\~", "5C 7E"},
                    RoundTrip{"fullWidthKatakana", u"ススキ", "83 58 83 58 83 4C"},
                    RoundTrip{"halfWidthKatakana", u"ｶﾀｶﾅ", "B6 C0 B6 C5"},
                    RoundTrip{"kanjiAndPunctuation", u"開始時間：", "8A 4A 8E 6E 8E 9E 8A D4 81 46"},
                    RoundTrip{"vendorExtensions", u"①髙", "87 40 FB FC"},
                    RoundTrip{"fullWidthTilde", u"～", "81 60"},
                    RoundTrip{"mixed", u"a ススキ 1", "61 20 83 58 83 58 83 4C 20 31"}),
    [](const testing::TestParamInfo<RoundTrip> &info) { return std::string(info.param.name); });

TEST(Cp932, CountsBytesNotCharacters)
{
    EXPECT_EQ(ToCp932(u"メドハギ").size(), 8u);
    EXPECT_EQ(ToCp932(u"ｽｽｷ").size(), 3u);
}

TEST(Cp932, RefusesCharactersTheCodePageCannotHold)
{
    for (const std::u16string text : {u"é", u"ススキ😀", u"\uFFFD", u"a\xD800", u"\xDC00z"}) {
        const automation::Error error = Raised([&] { ToCp932(text); });
        EXPECT_EQ(error.Number(), automation::errors::InvalidProcedureCall);
        EXPECT_NE(error.Description().find(u"コードページ932"), std::u16string::npos);
    }
}

TEST(Cp932, NamesTheRefusedCharacter)
{
    const automation::Error error = Raised([] { ToCp932(u"ススキé"); });
    EXPECT_NE(error.Description().find(u"U+00E9"), std::u16string::npos);
}

TEST(Cp932, RefusesBytesThatAreNoText)
{
    for (const char *hex : {"80", "83", "41 83", "FF 41"}) {
        const automation::Error error = Raised([&] { FromCp932(FromHex(hex)); });
        EXPECT_EQ(error.Number(), automation::errors::InvalidProcedureCall) << hex;
    }
}

TEST(Cp932, KeepsWorkingAfterARefusal)
{
    Raised([] { ToCp932(u"é"); });
    Raised([] { FromCp932(FromHex("83")); });
    EXPECT_EQ(ToHex(ToCp932(u"ススキ")), "83 58 83 58 83 4C");
    EXPECT_EQ(FromCp932(FromHex("83 58 83 58 83 4C")), u"ススキ");
}

} // namespace

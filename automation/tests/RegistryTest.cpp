/*
 * Exercises creation of objects by text identifier, the error object and the UTF-8 conversions.
 * The registry tests depend on scope: a ClassRegistration local to a test makes its classes
 * creatable under prefix, dot and class name until it is destroyed. The two empty structs serve as
 * classes to register, and as a wrong type to ask for.
 */
#include <automation/Error.h>
#include <automation/Registry.h>
#include <automation/Text.h>
#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Sample
{
    int value = 7;
};
struct Other
{
};

TEST(Registry, CreatesByProgrammaticIdentifier)
{
    const automation::ClassRegistration registration(u"Test", {automation::Creatable<Sample>(u"Sample")});
    const auto a = automation::CreateObjectAs<Sample>(u"Test.Sample");
    const auto b = automation::CreateObjectAs<Sample>(u"Test.Sample");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->value, 7);
    // As gives null for another class, whereas CreateObjectAs throws in that case.
    EXPECT_EQ(automation::CreateObject(u"Test.Sample").As<Other>(), nullptr);
}

TEST(Registry, ARegistrationWithdrawsItsClassesWhenItEnds)
{
    // Fetches the list anew at each call, so the same check works before and after the
    // registration ends.
    const auto registered = [](std::u16string_view id) {
        const auto ids = automation::RegisteredClasses();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    {
        // The enclosing braces end this object's lifetime before the checks that expect both
        // identifiers to be gone.
        const automation::ClassRegistration registration(
            u"Test", {automation::Creatable<Sample>(u"Sample"), automation::Creatable<Other>(u"Other")});
        EXPECT_TRUE(registered(u"Test.Sample"));
        EXPECT_TRUE(registered(u"Test.Other"));
    }
    EXPECT_FALSE(registered(u"Test.Sample"));
    EXPECT_FALSE(registered(u"Test.Other"));
    testsupport::ExpectError([] { automation::CreateObject(u"Test.Sample"); },
                             automation::errors::CannotCreateObject);
}

TEST(Registry, UnknownIdentifierOrWrongClassIsAnError)
{
    const automation::Error e = testsupport::RaisedBy([] { automation::CreateObject(u"Test.Missing"); });
    EXPECT_EQ(e.Number(), automation::errors::CannotCreateObject);
    EXPECT_EQ(e.Source(), u"Test.Missing");
    EXPECT_FALSE(e.Description().empty());
    const automation::ClassRegistration registration(u"Test", {automation::Creatable<Sample>(u"Sample")});
    EXPECT_THROW(automation::CreateObjectAs<Other>(u"Test.Sample"), automation::Error);
}

TEST(Error, CarriesNumberSourceAndDescription)
{
    const automation::Error e(automation::errors::Overflow, u"Terracore.CombinationElement");
    // The literal has its top bit set, so the comparison is made unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(e.Number()), 0x800A0006u);
    // No description was passed, so this text comes from the error number; a description that is
    // passed is kept unchanged.
    EXPECT_EQ(e.Description(), u"オーバーフローしました。");
    EXPECT_NE(std::string(e.what()).find("0x800A0006"), std::string::npos);
    const automation::Error own(automation::errors::ProjectError, u"CombiDataUtil",
                                u"データネームが一致しません。");
    EXPECT_EQ(static_cast<std::uint32_t>(own.Number()), 0x8004FDE9u);
    EXPECT_EQ(own.Description(), u"データネームが一致しません。");
}

TEST(Error, RequireGivesTheObjectOrRaisesObjectVariableNotSetFromTheSource)
{
    const auto sample = std::make_shared<Sample>();
    // Comparing addresses shows that Require returns the object itself, not a copy.
    EXPECT_EQ(&automation::Require(sample, u"Test"), sample.get());
    testsupport::ExpectError([] { automation::Require(std::shared_ptr<Sample>(), u"Test.Sample"); },
                             automation::errors::ObjectVariableNotSet, u"Test.Sample");
    testsupport::ExpectError([] { automation::Require(std::shared_ptr<const Sample>()); },
                             automation::errors::ObjectVariableNotSet, u"");
}

TEST(Text, Utf8RoundTripKeepsJapaneseAndReplacesBrokenInput)
{
    // The last character lies beyond U+FFFF: a surrogate pair in UTF-16, four bytes in UTF-8.
    const std::u16string text = u"ヨモギ　1:0.8(=51.3°) 𠮷";
    EXPECT_EQ(automation::FromUtf8(automation::ToUtf8(text)), text);
    // The literal is split because b is a hex digit and would otherwise extend the \xff escape.
    EXPECT_EQ(automation::FromUtf8("a\xff"
                                   "b"),
              u"a\uFFFDb");
    // Two bytes of a three-byte sequence: each one becomes its own replacement character.
    EXPECT_EQ(automation::FromUtf8("\xe3\x81"), u"\uFFFD\uFFFD");
    EXPECT_EQ(automation::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xef\xbf\xbd");
}

} // namespace

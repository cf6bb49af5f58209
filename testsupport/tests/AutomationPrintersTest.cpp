// What a failing comparison of automation values prints.
#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using automation::Currency;
using automation::Variant;

// Checks the text that gtest's PrintToString gives for automation values, which it gets from the
// PrintTo overloads beside those types. Table rows pair a value with its exact expected text;
// objects have their own test because an address has no fixed text.
struct PrintedVariant
{
    // Becomes the test's name suffix, so it must be unique among the rows and hold only letters,
    // digits or underscores.
    const char *name;
    Variant value;
    std::string printed;
};

// Must stay in the row's namespace for gtest to find it.
void PrintTo(const PrintedVariant &row, std::ostream *out)
{
    *out << row.name;
}

class VariantPrinterTest : public ::testing::TestWithParam<PrintedVariant>
{
};

TEST_P(VariantPrinterTest, PrintsTheTypeAndTheValue)
{
    EXPECT_EQ(::testing::PrintToString(GetParam().value), GetParam().printed);
}

// Raw currency counts ten-thousandths, so 15 prints 0.0015. The sum 0.1 + 0.2 shows that no digits
// of a double are dropped.
INSTANTIATE_TEST_SUITE_P(
    EveryType, VariantPrinterTest,
    ::testing::Values(PrintedVariant{"Empty", Variant(), "Empty"},
                      PrintedVariant{"Null", Variant::Null(), "Null"},
                      PrintedVariant{"Integer", Variant(std::int16_t{-5}), "Integer -5"},
                      PrintedVariant{"Long", Variant(std::int32_t{100000}), "Long 100000"},
                      PrintedVariant{"Double", Variant(0.1 + 0.2), "Double 0.30000000000000004"},
                      PrintedVariant{"WholeDouble", Variant(2.0), "Double 2"},
                      PrintedVariant{"Currency", Variant(Currency::FromRaw(15)), "Currency 0.0015"},
                      PrintedVariant{"String", Variant(u"ヨモギ"), "String \"ヨモギ\""},
                      PrintedVariant{"EmptyString", Variant(u""), "String \"\""},
                      PrintedVariant{"True", Variant(true), "Boolean True"},
                      PrintedVariant{"False", Variant(false), "Boolean False"}),
    [](const ::testing::TestParamInfo<PrintedVariant> &info) { return std::string(info.param.name); });

TEST(VariantPrinterTest, PrintsAnObjectByItsAddress)
{
    const auto object = std::make_shared<int>(7);
    const std::string printed = ::testing::PrintToString(Variant(std::shared_ptr<void>(object)));
    // Only the prefix is predictable; the next check rules out a null pointer printed as 0.
    EXPECT_EQ(printed.rfind("Object ", 0), 0u) << printed;
    EXPECT_NE(printed, "Object 0") << printed;
}

TEST(CurrencyPrinterTest, PrintsTheDecimalText)
{
    EXPECT_EQ(::testing::PrintToString(Currency::FromRaw(-12345)), "-1.2345");
}

} // namespace

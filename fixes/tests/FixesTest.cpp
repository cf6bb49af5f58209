/*
 * Compares the filled tables with the data files of the tests and checks the index errors. Table
 * and range cases are listed in arrays and run as parameterised tests, each with a reader that is
 * called only when its test runs. The fixtures call InitFixes before each test, which fills the
 * tables the first time and does nothing after that. The tables are shared by the whole process,
 * so a test that changes an entry must put it back.
 */
#include <fixes/Fixes.h>

#include <testsupport/AutomationTesting.h>

#include "TabSeparatedData.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class FixesTest : public ::testing::Test
{
protected:
    void SetUp() override { fixes::InitFixes(); }
};

// Every entry of every text table, compared with the entries the data file
// data/texts.tsv lists ("table <tab> index <tab> text", one entry a line).
// A table's entries come in index order; a two-dimensional table's index is
// "row,column".
using Entries = std::vector<std::pair<QString, QString>>;

// The index text is the number of entries collected so far, taken before the new one is added, so
// the first entry is "0".
template <std::size_t N> Entries EntriesOf(const fixes::Table<QString, N> &table)
{
    Entries entries;
    for (const QString &text : table.Entries())
        entries.emplace_back(QString::number(entries.size()), text);
    return entries;
}

// Walks row by row, so the nine entries come as "0,0", "0,1", "0,2", "1,0" and so on; the data
// file must list them in that order.
Entries EntriesOf(const fixes::Table2<QString, 3, 3> &table)
{
    Entries entries;
    for (std::int32_t row = 0; row < table.RowCount(); ++row)
        for (std::int32_t col = 0; col < table.ColCount(); ++col)
            entries.emplace_back(QStringLiteral("%1,%2").arg(row).arg(col), table(row, col));
    return entries;
}

// Treats a single text as a table with one entry, so that it is listed in the data file with index
// 0.
Entries EntriesOf(const QString &single)
{
    return {{QStringLiteral("0"), single}};
}

// Hides the size and kind of a table behind a function, so that tables of different types fit in
// one array.
struct TextTable
{
    const char *name;
    // Called in the test body, after SetUp. Reading the entries while the array is being built
    // would give empty texts.
    std::function<Entries()> read;
};

// GoogleTest finds this by its name and uses it to show the parameter in messages.
void PrintTo(const TextTable &table, std::ostream *os)
{
    *os << table.name;
}

// The spelled-out name does two jobs: it names the test, and it is the first column in texts.tsv.
#define TEXT_TABLE(table)                                                                                    \
    {                                                                                                        \
#table, [] { return EntriesOf(fixes::table); }                                                       \
    }
#define ADVICE_TABLE(member)                                                                                 \
    {                                                                                                        \
#member, [] { return EntriesOf(fixes::AdviceTexts.member); }                                         \
    }

// A new text table needs a line here as well as its lines in texts.tsv. Without the line here its
// entries are not compared, and ListsOnlyTablesOfTheModule rejects its lines in the file.
const TextTable kTextTables[] = {
    TEXT_TABLE(TargetTypeName),
    TEXT_TABLE(TargetTypeKey),
    TEXT_TABLE(SoilTypeName),
    TEXT_TABLE(KirimoriClassName),
    TEXT_TABLE(DirectionName),
    TEXT_TABLE(MaterialClassName),
    TEXT_TABLE(UsedTypeName),
    TEXT_TABLE(GrowthAreaName),
    TEXT_TABLE(SymbolText),
    TEXT_TABLE(UnitName),
    TEXT_TABLE(SignTypeName),
    TEXT_TABLE(GrassTypeName),
    TEXT_TABLE(PlantClassName),
    TEXT_TABLE(PlantClassShortName),
    TEXT_TABLE(WorkName),
    TEXT_TABLE(WorkMixUnitCaret),
    TEXT_TABLE(WorkMixUnit),
    TEXT_TABLE(BookTitle),
    TEXT_TABLE(BookPublisher),
    TEXT_TABLE(BookIssued),
    TEXT_TABLE(BookColorName),
    TEXT_TABLE(BookColorKey),
    TEXT_TABLE(BookFullTitle),
    TEXT_TABLE(BookFullPublisher),
    TEXT_TABLE(BookShortIssued),
    TEXT_TABLE(ManageTypeName),
    TEXT_TABLE(SubprefectureName),
    TEXT_TABLE(PlantTableName),
    TEXT_TABLE(ButtonToolTip),
    TEXT_TABLE(HelpDocFile),
    ADVICE_TABLE(TargetCommunityText),
    ADVICE_TABLE(ForestTypeText),
    ADVICE_TABLE(SuccessionNote),
    ADVICE_TABLE(SuccessionLabel),
    ADVICE_TABLE(PioneerName),
    ADVICE_TABLE(HerbMixNote),
    ADVICE_TABLE(IntroducibleNote),
    ADVICE_TABLE(ThicknessNote),
    ADVICE_TABLE(ThicknessWording),
    ADVICE_TABLE(SeasonNote),
    ADVICE_TABLE(ExpectedCountNote),
    ADVICE_TABLE(MainCountRange),
    ADVICE_TABLE(SupplementCountRange),
    ADVICE_TABLE(ThicknessCorrectionNote),
    ADVICE_TABLE(ThicknessTableNote),
    ADVICE_TABLE(SeasonTableNote),
    ADVICE_TABLE(QuantityBasis),
    ADVICE_TABLE(LowFillLabel),
    ADVICE_TABLE(SoilTampingText),
    ADVICE_TABLE(ErosionText),
    ADVICE_TABLE(FertilityText),
    ADVICE_TABLE(WeatherTypeName),
};

#undef TEXT_TABLE
#undef ADVICE_TABLE

/// The lines of data/texts.tsv of one table, in file order.
std::vector<DataLine> ListedEntries(const QString &table)
{
    std::vector<DataLine> entries;
    // The lines belong to a vector that lives only for this loop, so the matching ones can be
    // moved out of it.
    for (DataLine &line : ReadTabSeparated(QStringLiteral("texts.tsv")))
        if (line.fields.value(0) == table)
            entries.push_back(std::move(line));
    return entries;
}

class FixesTextTableTest : public ::testing::TestWithParam<TextTable>
{
protected:
    void SetUp() override { fixes::InitFixes(); }
};

// Entries and lines are paired by position, so the lines of one table must stand in index order,
// though other tables' lines may come between them.
TEST_P(FixesTextTableTest, EveryEntryIsAsListed)
{
    const QString table = QString::fromUtf8(GetParam().name);
    const Entries actual = GetParam().read();
    const std::vector<DataLine> listed = ListedEntries(table);
    // Does not stop the test: after a wrong count the entries that both sides have are still
    // compared, which shows where they part.
    EXPECT_EQ(actual.size(), listed.size()) << GetParam().name << ": entries in the table and in texts.tsv";
    for (std::size_t i = 0; i < std::min(actual.size(), listed.size()); ++i) {
        const DataLine &line = listed[i];
        // Must stop the test, because fields 1 and 2 are read below. An empty text still needs its
        // tab: "BookTitle", tab, "0", tab splits into three fields, the last one empty.
        ASSERT_EQ(line.fields.size(), 3) << "texts.tsv line " << line.number << ": table, index and text";
        const std::string where = table.toStdString() + "[" + actual[i].first.toStdString() +
                                  "] (texts.tsv line " + std::to_string(line.number) + ")";
        EXPECT_EQ(line.fields[1].toStdString(), actual[i].first.toStdString()) << where << ": index";
        EXPECT_EQ(actual[i].second.toStdString(), line.fields[2].toStdString()) << where;
    }
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which the
// C++ names of the tables are.
INSTANTIATE_TEST_SUITE_P(Tables, FixesTextTableTest, ::testing::ValuesIn(kTextTables),
                         [](const auto &info) { return std::string(info.param.name); });

// ListedEntries passes over lines with a name it is not asked for, so a misspelt table name in the
// file is reported here.
TEST(FixesDataFileTest, ListsOnlyTablesOfTheModule)
{
    std::set<QString> known;
    for (const TextTable &table : kTextTables)
        known.insert(QString::fromUtf8(table.name));
    for (const DataLine &line : ReadTabSeparated(QStringLiteral("texts.tsv")))
        EXPECT_TRUE(known.contains(line.fields.value(0)))
            << "texts.tsv line " << line.number << ": " << line.fields.value(0).toStdString();
}

TEST_F(FixesTest, FlagIsSetAfterInit)
{
    EXPECT_TRUE(fixes::IsFixesInitialized());
}

TEST_F(FixesTest, PlantClassNumbersAreNotTheEnumerationValues)
{
    // Entry 2 happens to equal its index; entries 0 and 1 are the ones that tell the numbers from
    // the indexes.
    EXPECT_EQ(fixes::PlantClassNumber(0), 1);
    EXPECT_EQ(fixes::PlantClassNumber(1), 3);
    EXPECT_EQ(fixes::PlantClassNumber(2), 2);
}

// Ties three tables together: a work has a mix unit text exactly when its flag is set. Work 3 has
// both, work 4 has neither.
TEST_F(FixesTest, WorkFlagsMarkSprayingAndMixUnitMethods)
{
    for (std::int32_t id = 0; id < fixes::WorkName.Size(); ++id) {
        EXPECT_EQ(fixes::WorkUsesThickness(id), id == 2 || id == 3) << id;
        EXPECT_EQ(fixes::WorkHasMixUnit(id), id >= 1 && id <= 3) << id;
        EXPECT_EQ(fixes::WorkMixUnit(id).isEmpty(), !fixes::WorkHasMixUnit(id)) << id;
    }
}

TEST_F(FixesTest, HelpDocumentsAreAllFilled)
{
    // An entry that was left out of the fill list is empty and fails the check of its ending.
    for (std::int32_t i = 0; i < fixes::HelpDocFile.Size(); ++i)
        EXPECT_TRUE(fixes::HelpDocFile(i).endsWith(u".doc")) << i;
}

TEST_F(FixesTest, OrderTableListsTheRowFirst)
{
    // Row r starts with r + 1 and then gives the other two in rising order, so row 1 is 2, 1, 3.
    const std::int32_t expected[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
    for (std::int32_t r = 0; r < 3; ++r)
        for (std::int32_t p = 0; p < 3; ++p)
            EXPECT_EQ(fixes::AdviceTexts.OrderTable(r, p), expected[r][p]) << r << "," << p;
}

// The twelve records as data/thickness-choice.tsv lists them.
TEST_F(FixesTest, ThicknessChoiceRecordsAreAsListed)
{
    const auto &table = fixes::AdviceTexts.ThicknessChoice;
    const std::vector<DataLine> listed = ReadTabSeparated(QStringLiteral("thickness-choice.tsv"));
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(table.Size()));
    // Field 0 is the index of the record, and fields 1 to 8 are its values in the order in which
    // the struct is initialised.
    for (const DataLine &line : listed) {
        ASSERT_EQ(line.fields.size(), 9) << "thickness-choice.tsv line " << line.number;
        std::int32_t field[9];
        for (int i = 0; i < 9; ++i)
            field[i] = line.fields[i].toInt();
        const fixes::ThicknessChoiceInfo expected{field[1], field[2], field[3], field[4],
                                                  field[5], field[6], field[7], field[8]};
        const fixes::ThicknessChoiceInfo &actual = table(field[0]);
        const std::string where = "ThicknessChoice[" + std::to_string(field[0]) +
                                  "] (thickness-choice.tsv line " + std::to_string(line.number) + ")";
        // Comparing the eight numbers as one vector prints them all together when one of them
        // differs.
        EXPECT_EQ((std::vector{actual.Min, actual.Max, actual.Value0, actual.Value1, actual.Value2,
                               actual.Kind0, actual.Kind1, actual.Kind2}),
                  (std::vector{expected.Min, expected.Max, expected.Value0, expected.Value1, expected.Value2,
                               expected.Kind0, expected.Kind1, expected.Kind2}))
            << where;
    }
}

// A scoped enumeration does not convert to an integer by itself, so this compiles only while a
// table accepts the enumeration value as its index.
TEST_F(FixesTest, EnumerationValuesIndexTheTables)
{
    enum class Book : std::int32_t { Green = 3 };
    EXPECT_EQ(fixes::BookColorKey(Book::Green), u"Green");
}

// A named access that must fail. The call is kept in a function so that the error is raised inside
// ExpectError and not while the array is built.
struct RangeCase
{
    const char *name;
    std::function<void()> read;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Most cases sit just past an edge, such as 10 for the ten works or 5 for the five books.
// HugeIndex is 2 to the power of 40, whose low 32 bits are zero: cut to 32 bits it would read
// entry 0 without an error.
const RangeCase kRangeCases[] = {
    {"UnsetWorkId", [] { (void)fixes::WorkName(-999); }},
    {"WorkPastEnd", [] { (void)fixes::WorkUsesThickness(10); }},
    {"GrowthAreaInputValue", [] { (void)fixes::GrowthAreaName(-1); }},
    {"BookPastEnd", [] { (void)fixes::BookTitle(5); }},
    {"ManagePastEnd", [] { (void)fixes::ManageTypeName(11); }},
    {"HelpPastEnd", [] { (void)fixes::HelpDocFile(34); }},
    {"CommunityLine", [] { (void)fixes::AdviceTexts.TargetCommunityText(3, 0); }},
    {"CommunityTarget", [] { (void)fixes::AdviceTexts.TargetCommunityText(0, -1); }},
    {"OrderPastEnd", [] { (void)fixes::AdviceTexts.OrderTable(0, 3); }},
    {"ThicknessChoicePastEnd", [] { (void)fixes::AdviceTexts.ThicknessChoice(12); }},
    {"SetPastEnd", [] { fixes::SignTypeName.Set(5, QString()); }},
    {"HugeIndex", [] { (void)fixes::SymbolText(std::int64_t{1} << 40); }},
};

class FixesRangeTest : public ::testing::TestWithParam<RangeCase>
{
protected:
    void SetUp() override { fixes::InitFixes(); }
};

TEST_P(FixesRangeTest, RaisesSubscriptOutOfRange)
{
    testsupport::ExpectError(GetParam().read, automation::errors::SubscriptOutOfRange);
}

INSTANTIATE_TEST_SUITE_P(Indexes, FixesRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Guards the early return in InitFixes: a second fill would overwrite the changed entry.
TEST_F(FixesTest, SecondInitKeepsAConsumersChange)
{
    const QString original = fixes::SignTypeName(1);
    fixes::SignTypeName.Set(1, u"changed"_qs);
    fixes::InitFixes();
    EXPECT_EQ(fixes::SignTypeName(1), u"changed"_qs);
    EXPECT_TRUE(fixes::IsFixesInitialized());
    // Puts the shared entry back, since the table tests may run after this one in the same
    // process. The last check confirms it against the literal text.
    fixes::SignTypeName.Set(1, original);
    EXPECT_EQ(fixes::SignTypeName(1), u"未満"_qs);
}

} // namespace

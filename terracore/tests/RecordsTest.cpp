/*
 * Tests the record classes through tables that pair a property's setter with a getter whose result
 * is turned into text, so one typed suite can check setting, cloning and copying for eight of
 * them. A test picks an int seed; Make turns it into a value of the property's type, and Expected
 * works out, from the seed alone, the text Show must then give. The same tables print the initial
 * values. Tests written by hand cover sharing in WorkInfo and ReportInfo, list replacement in
 * FoundationWorkInfo, and the numbers behind the enumerations.
 */
#include "TerracoreTesting.h"

#include <terracore/Terracore.h>

#include <automation/Format.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using automation::Currency;
namespace errors = automation::errors;
using terracore::testing::ExpectError;
using terracore::testing::Money;
using namespace terracore;

namespace {

// ---- A property table per record: every property set to a value of its own, read back as text ----

std::int16_t Make(std::type_identity<std::int16_t>, int seed)
{
    // The unused tag argument selects the overload, since C++ cannot overload on the return type.
    // Seeds must fit 16 bits; the highest in use is 32032, from base 32000 and the last of the 33
    // PlantInfoForWork properties.
    return static_cast<std::int16_t>(seed);
}
// The offset lifts each value above the 16-bit range, so a field or getter narrowed to 16 bits
// shows up: 100007 would come back as -31065.
std::int32_t Make(std::type_identity<std::int32_t>, int seed)
{
    return 100000 + seed;
}
// The four decimals reveal a value that was rounded or passed through an integer on its way: seed
// 7 must come back as 7.0125.
Currency Make(std::type_identity<Currency>, int seed)
{
    return Money(u"0.0125") + Currency{seed};
}
// Odd seeds give true, even ones false. Tests choose their seed steps by this to decide which
// Boolean values a property receives.
bool Make(std::type_identity<bool>, int seed)
{
    return seed % 2 == 1;
}
// A character outside ASCII leads the text, so a narrowing conversion on the way in or out would
// spoil it. The digits keep the texts of different seeds apart.
std::u16string Make(std::type_identity<std::u16string>, int seed)
{
    std::u16string text = u"値";
    text += automation::FromUtf8(std::to_string(seed));
    return text;
}
// The seed need not match a named member. Setters are expected to store such numbers unchanged, so
// large seeds are as good as small ones.
template <class E>
requires std::is_enum_v<E> E Make(std::type_identity<E>, int seed)
{
    return static_cast<E>(seed);
}

// The text a getter must show after its setter was given Make(seed), written
// out from the seed alone.
std::string Expected(std::type_identity<std::int16_t>, int seed)
{
    return std::to_string(seed);
}
std::string Expected(std::type_identity<std::int32_t>, int seed)
{
    // Repeats the offset instead of calling Make, so that a slip in Make cannot hide itself in the
    // expected text.
    return std::to_string(100000 + seed);
}
std::string Expected(std::type_identity<Currency>, int seed)
{
    // Holds for seeds from zero up only: with -1, Make would give -0.9875 while this text would
    // read -1.0125.
    return std::to_string(seed) + ".0125";
}
std::string Expected(std::type_identity<bool>, int seed)
{
    return seed % 2 == 1 ? "true" : "false";
}
std::string Expected(std::type_identity<std::u16string>, int seed)
{
    // Show returns UTF-8, so this narrow literal has to be compiled as UTF-8 too, or the
    // comparison fails for every text property.
    return "値" + std::to_string(seed);
}
template <class E>
requires std::is_enum_v<E> std::string Expected(std::type_identity<E>, int seed)
{
    return std::to_string(seed);
}

// Getters that return std::int16_t land here as well, because promotion to int ranks above a
// conversion to bool.
std::string Show(std::int32_t value)
{
    return std::to_string(value);
}
// The exact match keeps Boolean getters away from the integer overload, which would print 0 and 1
// instead of these words.
std::string Show(bool value)
{
    return value ? "true" : "false";
}
std::string Show(Currency value)
{
    return automation::ToUtf8(value.ToString());
}
std::string Show(const std::u16string &value)
{
    return automation::ToUtf8(value);
}
// The cast is needed because std::to_string takes no scoped enumeration. Numbers without a named
// member print like the rest, which lets seeds stand in for members.
template <class E>
requires std::is_enum_v<E> std::string Show(E value)
{
    return std::to_string(static_cast<std::int32_t>(value));
}

// Hides the value type behind seeds and texts, so properties of different types fit into one
// vector and one loop can drive them all.
template <class T> struct Property
{
    std::string name;
    // Takes a seed, not a value. The conversion through Make happens inside, where the property's
    // type is still known.
    std::function<void(T &, int)> set;
    std::function<std::string(const T &)> show;
    std::function<std::string(int)> expected;
};

// V is deduced from the setter's parameter, and stripping const and reference from it gives the
// type that picks the Make and Expected overloads. The getter's type is left open, so it may
// return by value or by reference.
template <class T, class Getter, class V>
Property<T> Prop(std::string name, Getter getter, void (T::*setter)(V))
{
    using Value = std::remove_cvref_t<V>;
    // The lambdas capture the member pointers by value, so the table stays usable after this call
    // returns. The last one needs no capture, as its result depends on the seed and the type
    // alone.
    return {std::move(name),
            [setter](T &object, int seed) { (object.*setter)(Make(std::type_identity<Value>{}, seed)); },
            [getter](const T &object) { return Show((object.*getter)()); },
            [](int seed) { return Expected(std::type_identity<Value>{}, seed); }};
}

// PROP(C, Purity) becomes Prop("Purity", &C::Purity, &C::SetPurity). The name is thus both the
// label in failure messages and the link between getter and setter, which must follow the Set
// prefix.
#define PROP(Class, Name) Prop(#Name, &Class::Name, &Class::Set##Name)

// Declared without a body, so using it for a record that has no table fails at link time. The
// specializations below differ in return type only, and T is deduced from that.
template <class T> std::vector<Property<T>> Properties();

// The order matters twice: the position of an entry sets its seed, and the initial-value test
// lists its texts in this same order. A new entry needs its text at the matching place there.
template <> std::vector<Property<PlantProperties>> Properties()
{
    using C = PlantProperties;
    return {PROP(C, SavingType),
            PROP(C, UsedType),
            PROP(C, PlantID),
            PROP(C, PlantName),
            PROP(C, PlantClass),
            PROP(C, ColdGeLow),
            PROP(C, ColdGeHigh),
            PROP(C, WarmGeLow),
            PROP(C, WarmGeHigh),
            PROP(C, GerminatingDepthLow),
            PROP(C, GerminatingDepthHigh),
            PROP(C, GerminatingRateLow),
            PROP(C, GerminatingRateHigh),
            PROP(C, SeedingSeasonBegin1),
            PROP(C, SeedingSeasonEnd1),
            PROP(C, SeedingSeasonBegin2),
            PROP(C, SeedingSeasonEnd2),
            PROP(C, GrainPerGram),
            PROP(C, Purity)};
}

// The longest table, with 33 entries. Added to the highest base of 32000 it reaches 32032, which
// leaves room below the 16-bit limit for the numeric properties.
template <> std::vector<Property<PlantInfoForWork>> Properties()
{
    using C = PlantInfoForWork;
    return {PROP(C, GerminatingDepthHigh),
            PROP(C, GerminatingDepthLow),
            PROP(C, Purity),
            PROP(C, GerminatingRateHigh),
            PROP(C, GerminatingRateLow),
            PROP(C, GrainPerGram),
            PROP(C, SeedingSeasonEnd2),
            PROP(C, SeedingSeasonBegin2),
            PROP(C, SeedingSeasonEnd1),
            PROP(C, SeedingSeasonBegin1),
            PROP(C, FormClass),
            PROP(C, FormName),
            PROP(C, WarmthIndexHigh),
            PROP(C, WarmthIndexLow),
            PROP(C, GrowthAreaTerminal),
            PROP(C, GrowthAreaStart),
            PROP(C, PlantHeightHigh),
            PROP(C, PlantHeightLow),
            PROP(C, FamilyName),
            PROP(C, Note),
            PROP(C, Characteristic),
            PROP(C, AcidTolerance),
            PROP(C, ColdResistance),
            PROP(C, HeatTolerance),
            PROP(C, ShadeTolerance),
            PROP(C, DroughtResistance),
            PROP(C, SterileSoilResistance),
            PROP(C, PlantName),
            PROP(C, PlantID),
            PROP(C, PlantClassID),
            PROP(C, SavingType),
            PROP(C, InputGrowthAreaTerminal),
            PROP(C, InputGrowthAreaStart)};
}

template <> std::vector<Property<UsedPlantInfo>> Properties()
{
    using C = UsedPlantInfo;
    return {PROP(C, UsedType), PROP(C, SavingType), PROP(C, PlantName), PROP(C, PlantID)};
}

template <> std::vector<Property<SiteCondition>> Properties()
{
    using C = SiteCondition;
    return {PROP(C, Direction),    PROP(C, KirimoriClass), PROP(C, SoilType),   PROP(C, SoilAcidity),
            PROP(C, SoilHardness), PROP(C, CrackInterval), PROP(C, SlopePitch), PROP(C, SlopeHeight)};
}

// Each name is turned into text exactly as the class spells it, so the expected initial values
// have to repeat the same spelling.
template <> std::vector<Property<ObservationInfo>> Properties()
{
    using C = ObservationInfo;
    return {PROP(C, Precipitarion), PROP(C, WarmthIndex), PROP(C, TemperatureAvg), PROP(C, CityID)};
}

// Only IsPionnerPlant goes through the Boolean overloads. The other yes-or-no sounding properties
// print as numbers, as their initial values of 0 show.
template <> std::vector<Property<VegetationWorkInfo>> Properties()
{
    using C = VegetationWorkInfo;
    return {PROP(C, VegetationWorkID), PROP(C, MaterialThickness),    PROP(C, ErosionResistance),
            PROP(C, HasSoilImproving), PROP(C, WeatherType),          PROP(C, CanSoilTamping),
            PROP(C, GrassType),        PROP(C, MaxMaterialThickness), PROP(C, MinMaterialThickness),
            PROP(C, IsLowSlope),       PROP(C, CrackIntervalNumeric), PROP(C, CrackIntervalSign),
            PROP(C, IsPionnerPlant)};
}

template <> std::vector<Property<MaterialInfo>> Properties()
{
    using C = MaterialInfo;
    return {PROP(C, Note), PROP(C, Unit), PROP(C, Quantity), PROP(C, MaterialName), PROP(C, Class)};
}

// C is the alias for the class when it is the first argument of PROP and a property of that name
// when it is the second, so PROP(C, C) is well formed.
template <> std::vector<Property<CombinationElement>> Properties()
{
    using C = CombinationElement;
    return {PROP(C, PlantID),
            PROP(C, SavingType),
            PROP(C, UsedType),
            PROP(C, PlantName),
            PROP(C, A),
            PROP(C, B),
            PROP(C, GerminatingDepth),
            PROP(C, C),
            PROP(C, D),
            PROP(C, E),
            PROP(C, F),
            PROP(C, G)};
}

// Used by Shown for the initial values alone: YearMonth is not among PlainRecords and has no
// ClassName.
template <> std::vector<Property<YearMonth>> Properties()
{
    using C = YearMonth;
    return {PROP(C, Year), PROP(C, Month)};
}

#undef PROP

// Gives the name that a failing Copy must report. Like Properties, it has no general body, so a
// record without an entry does not link.
template <class T> std::u16string_view ClassName();
// #C yields a narrow literal. Placed next to an empty u"" literal it is joined to it, and the
// result is UTF-16 as the return type needs.
#define CLASS_NAME(C)                                                                                        \
    template <> std::u16string_view ClassName<C>()                                                           \
    {                                                                                                        \
        return u"" #C;                                                                                       \
    }
CLASS_NAME(PlantProperties)
CLASS_NAME(PlantInfoForWork)
CLASS_NAME(UsedPlantInfo)
CLASS_NAME(SiteCondition)
CLASS_NAME(ObservationInfo)
CLASS_NAME(VegetationWorkInfo)
CLASS_NAME(MaterialInfo)
CLASS_NAME(CombinationElement)
#undef CLASS_NAME

template <class T> class PlainRecordTest : public ::testing::Test
{
};

using PlainRecords = ::testing::Types<PlantProperties, PlantInfoForWork, UsedPlantInfo, SiteCondition,
                                      ObservationInfo, VegetationWorkInfo, MaterialInfo, CombinationElement>;
// A record added to PlainRecords also needs its own Properties table and a CLASS_NAME line, since
// the typed tests below use both.
TYPED_TEST_SUITE(PlainRecordTest, PlainRecords);

// Every property gets a value of its own before any is read back, so a setter
// that writes another property's field, or a getter that reads one, shows.
TYPED_TEST(PlainRecordTest, SettersStoreWhatTheyAreGiven)
{
    TypeParam record;
    const auto properties = Properties<TypeParam>();
    // Property i receives base + i. Going from 0 to 7 flips the parity, so every Boolean property
    // is set once to true and once to false; 32000 tries values near the 16-bit limit.
    for (int base : {0, 7, 32000}) {
        for (std::size_t i = 0; i < properties.size(); ++i)
            properties[i].set(record, base + static_cast<int>(i));
        for (std::size_t i = 0; i < properties.size(); ++i)
            EXPECT_EQ(properties[i].show(record), properties[i].expected(base + static_cast<int>(i)))
                << properties[i].name;
    }
}

TYPED_TEST(PlainRecordTest, CloneEqualsTheSourceAndIsIndependent)
{
    const auto properties = Properties<TypeParam>();
    for (int base : {1, 2}) { // both Boolean values
        const auto source = std::make_shared<TypeParam>();
        // Steps of two keep the parity of base: base 1 gives 1, 3, 5 and makes all Boolean
        // properties true, base 2 gives 2, 4, 6 and makes them false. One of the two must differ
        // from the default, so a forgotten copy shows.
        for (std::size_t i = 0; i < properties.size(); ++i)
            properties[i].set(*source, base + 2 * static_cast<int>(i));
        // Saved as text before cloning, so the clone is compared with what the source held then,
        // even if GetClone were to change the source.
        std::vector<std::string> before;
        for (const auto &property : properties)
            before.push_back(property.show(*source));

        const std::shared_ptr<TypeParam> clone = source->GetClone();
        // If both pointers named one object, the checks below would compare it with itself, so the
        // test ends here.
        ASSERT_NE(clone, source);
        for (std::size_t i = 0; i < properties.size(); ++i)
            EXPECT_EQ(properties[i].show(*clone), before[i]) << properties[i].name;

        // Adding 1000 puts the new seeds above the old ones, which end at 66, so numbers and texts
        // all change. The parity stays as it was, so Boolean properties get the value they already
        // had and prove nothing in this step.
        for (std::size_t i = 0; i < properties.size(); ++i)
            properties[i].set(*clone, 1000 + base + 2 * static_cast<int>(i));
        for (std::size_t i = 0; i < properties.size(); ++i)
            EXPECT_EQ(properties[i].show(*source), before[i]) << properties[i].name;
    }
}

TYPED_TEST(PlainRecordTest, CopyIntoNoObjectFails)
{
    // The record is const, so this also checks at compile time that Copy can be called on a
    // constant source.
    const TypeParam record;
    ExpectError([&] { record.Copy(nullptr); }, errors::ObjectVariableNotSet, ClassName<TypeParam>());
}

TYPED_TEST(PlainRecordTest, CopyIntoItselfChangesNothing)
{
    const auto properties = Properties<TypeParam>();
    const auto record = std::make_shared<TypeParam>();
    for (std::size_t i = 0; i < properties.size(); ++i)
        properties[i].set(*record, 3 + static_cast<int>(i));
    // The snapshot is taken with GetClone, so this test leans on the clone test above: if cloning
    // loses a property, the failure may appear here as well.
    const auto before = record->GetClone();
    record->Copy(record);
    for (const auto &property : properties)
        EXPECT_EQ(property.show(*record), property.show(*before)) << property.name;
}

// ---- Initial values ----

template <class T> std::vector<std::string> Shown(const T &record)
{
    // Yields one "Name=text" entry per property in table order. A difference in a single default
    // then shows up with its property name in the failure message.
    std::vector<std::string> values;
    for (const auto &property : Properties<T>())
        values.push_back(property.name + "=" + property.show(record));
    return values;
}

TEST(InitialValuesTest, PlantPropertiesStartUnsetButGrainPerGram)
{
    // Enumerations start at 0 and texts empty. GrainPerGram is the one number that starts at -1
    // while the others start at -999, so a shared default for all numbers would fail here.
    EXPECT_EQ(Shown(PlantProperties()),
              (std::vector<std::string>{
                  "SavingType=0", "UsedType=0", "PlantID=-999", "PlantName=", "PlantClass=0",
                  "ColdGeLow=-999", "ColdGeHigh=-999", "WarmGeLow=-999", "WarmGeHigh=-999",
                  "GerminatingDepthLow=-999", "GerminatingDepthHigh=-999", "GerminatingRateLow=-999",
                  "GerminatingRateHigh=-999", "SeedingSeasonBegin1=-999", "SeedingSeasonEnd1=-999",
                  "SeedingSeasonBegin2=-999", "SeedingSeasonEnd2=-999", "GrainPerGram=-1", "Purity=-999"}));
}

TEST(InitialValuesTest, PlantInfoForWorkStartsAtZeroAndEmpty)
{
    for (const auto &shown : Shown(PlantInfoForWork())) {
        // An empty text leaves "=" as the last character. substr may start right at the end of a
        // string and then returns an empty one, so "PlantName=" gives "" and does not throw.
        const auto value = shown.substr(shown.find('=') + 1);
        EXPECT_TRUE(value == "0" || value.empty()) << shown;
    }
}

TEST(InitialValuesTest, SmallRecords)
{
    EXPECT_EQ(Shown(UsedPlantInfo()),
              (std::vector<std::string>{"UsedType=0", "SavingType=0", "PlantName=", "PlantID=-999"}));
    EXPECT_EQ(Shown(SiteCondition()),
              (std::vector<std::string>{"Direction=0", "KirimoriClass=0", "SoilType=0", "SoilAcidity=-999",
                                        "SoilHardness=-999", "CrackInterval=-999", "SlopePitch=-999",
                                        "SlopeHeight=-999"}));
    EXPECT_EQ(Shown(ObservationInfo()), (std::vector<std::string>{"Precipitarion=-999", "WarmthIndex=-999",
                                                                  "TemperatureAvg=-999", "CityID=-999"}));
    // IsPionnerPlant is compared with "false" and not with "0", so changing its type to a number
    // or enumeration would fail here although the default stayed the same.
    EXPECT_EQ(Shown(VegetationWorkInfo()),
              (std::vector<std::string>{
                  "VegetationWorkID=-999", "MaterialThickness=-999", "ErosionResistance=0",
                  "HasSoilImproving=0", "WeatherType=0", "CanSoilTamping=0", "GrassType=0",
                  "MaxMaterialThickness=-999", "MinMaterialThickness=-999", "IsLowSlope=0",
                  "CrackIntervalNumeric=-999", "CrackIntervalSign=0", "IsPionnerPlant=false"}));
    EXPECT_EQ(Shown(MaterialInfo()),
              (std::vector<std::string>{"Note=", "Unit=0", "Quantity=-999", "MaterialName=", "Class=0"}));
    // PlantID starts at 0 here but at -999 in PlantProperties and UsedPlantInfo. Code that tests
    // for an id not yet given has to know which record it holds.
    EXPECT_EQ(
        Shown(CombinationElement()),
        (std::vector<std::string>{"PlantID=0", "SavingType=0", "UsedType=0", "PlantName=", "A=-999", "B=-999",
                                  "GerminatingDepth=0", "C=-999", "D=-999", "E=-999", "F=-999", "G=-999"}));
    EXPECT_EQ(Shown(YearMonth()), (std::vector<std::string>{"Year=-999", "Month=-999"}));
}

// ---- Values kept as given ----

TEST(StoredValuesTest, EnumerationsAndIdentifiersKeepAnyValue)
{
    PlantInfoForWork sheet;
    // inputValue is -1, the only negative member in the enumeration table below. It must survive
    // Copy with its sign, along with the text stored in the property beside it.
    sheet.SetGrowthAreaStart(GrowthAreas::inputValue);
    sheet.SetInputGrowthAreaStart(u"北海道南部");
    const auto clone = std::make_shared<PlantInfoForWork>();
    sheet.Copy(clone);
    EXPECT_EQ(static_cast<std::int32_t>(clone->GrowthAreaStart()), -1);
    EXPECT_EQ(clone->InputGrowthAreaStart(), u"北海道南部");

    SiteCondition site;
    // The named SoilType members end at 6, so 7 shows that the setter stores a number without
    // checking it against them.
    site.SetSoilType(static_cast<terracore::SoilType>(7));
    EXPECT_EQ(static_cast<std::int32_t>(site.SoilType()), 7);

    UsedPlantInfo plant;
    // The lowest value is written as a difference because 2147483648 does not fit an int. Both
    // entries then have type int, as the braced list requires.
    for (std::int32_t id : {2147483647, -2147483647 - 1}) {
        plant.SetPlantID(id);
        EXPECT_EQ(plant.PlantID(), id);
    }

    VegetationWorkInfo work;
    // The named work ids run from 1 to 9. Zero and both ends of the 16-bit range lie outside, and
    // the setter must keep them unchanged.
    for (std::int16_t id : {0, -32768, 32767, 9}) {
        work.SetVegetationWorkID(id);
        EXPECT_EQ(work.VegetationWorkID(), id);
    }
}

// ---- WorkInfo: CreatedReportYM is shared ----

TEST(WorkInfoTest, CloneSharesTheReportMonth)
{
    const auto source = std::make_shared<WorkInfo>();
    source->SetWorkName(u"国道１２号法面緑化工事");
    source->SetWorkPlace(u"札幌市");
    source->SetCompanyName(u"緑化設計株式会社");
    const auto clone = source->GetClone();
    EXPECT_EQ(clone->WorkName(), u"国道１２号法面緑化工事");
    EXPECT_EQ(clone->WorkPlace(), u"札幌市");
    EXPECT_EQ(clone->CompanyName(), u"緑化設計株式会社");
    // A new WorkInfo already owns a YearMonth. The check must stop the test on null, because the
    // object is dereferenced below.
    ASSERT_NE(clone->CreatedReportYM(), nullptr);
    EXPECT_EQ(clone->CreatedReportYM(), source->CreatedReportYM());
    // The year is set through the clone and read through the source. Callers who want a separate
    // month have to give the clone a new YearMonth.
    clone->CreatedReportYM()->SetYear(2004);
    EXPECT_EQ(source->CreatedReportYM()->Year(), 2004);
    // Texts are held per object, unlike the month, so renaming the clone leaves the source alone.
    clone->SetWorkName(u"別");
    EXPECT_EQ(source->WorkName(), u"国道１２号法面緑化工事");
}

TEST(WorkInfoTest, MissingReportMonthIsCopiedAsMissing)
{
    const auto source = std::make_shared<WorkInfo>();
    const auto month = std::make_shared<YearMonth>();
    source->SetCreatedReportYM(month);
    EXPECT_EQ(source->CreatedReportYM(), month);
    // Null is a legal value for the month, and GetClone passes it on. FoundationWorkInfo differs:
    // its Copy fails on a missing list.
    source->SetCreatedReportYM(nullptr);
    EXPECT_EQ(source->GetClone()->CreatedReportYM(), nullptr);
    ExpectError([&] { source->Copy(nullptr); }, errors::ObjectVariableNotSet, u"WorkInfo");
}

// ---- ReportInfo ----

struct ChapterCase
{
    const char *name;
    std::int16_t index;
    bool valid;
};

class ReportChapterTest : public ::testing::TestWithParam<ChapterCase>
{
};

// A valid index is written and read back. For an invalid one both accessors must fail, and the
// failed write must leave no trace.
TEST_P(ReportChapterTest, IndexIsCheckedForReadingAndWriting)
{
    const auto &c = GetParam();
    ReportInfo report;
    if (c.valid) {
        // Read before the first write, this also checks that a chapter starts at 0.
        EXPECT_EQ(report.Chapter(c.index), 0);
        report.SetChapter(c.index, 42);
        EXPECT_EQ(report.Chapter(c.index), 42);
        return;
    }
    ExpectError([&] { report.Chapter(c.index); }, errors::SubscriptOutOfRange, u"ReportInfo");
    ExpectError([&] { report.SetChapter(c.index, 42); }, errors::SubscriptOutOfRange, u"ReportInfo");
    // Looks at all chapters after the failed write, so a value that landed in a neighbouring place
    // would be found.
    for (std::int16_t i = 0; i < ReportInfo::ChapterCount; ++i)
        EXPECT_EQ(report.Chapter(i), 0);
}

// Chapters count from 0, unlike list items, so 0 to 11 are valid. 12 is the nearest index above,
// and the 16-bit extremes catch a check that looks at one side only.
const ChapterCase ChapterCases[] = {
    {"First", 0, true},      {"Last", 11, true},        {"PastLast", 12, false},
    {"MinusOne", -1, false}, {"Lowest", -32768, false}, {"Highest", 32767, false},
};

INSTANTIATE_TEST_SUITE_P(Index, ReportChapterTest, ::testing::ValuesIn(ChapterCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReportInfoTest, ChapterIndexesAreTheReportChapterValues)
{
    ReportInfo report;
    report.SetChapter(static_cast<std::int16_t>(ReportChapter::Chapter11), 3);
    EXPECT_EQ(report.Chapter(11), 3);
    // Ties the size to the last enumerator: 11 + 1 = 12. Adding a chapter to one without the other
    // breaks this test.
    EXPECT_EQ(ReportInfo::ChapterCount, static_cast<std::int16_t>(ReportChapter::Chapter11) + 1);
}

TEST(ReportInfoTest, NewReportAndItsCloneShareSelectedPlants)
{
    const auto source = std::make_shared<ReportInfo>();
    EXPECT_TRUE(source->VegetationManagement());
    EXPECT_EQ(source->OutPutType(), OutPutType::None);
    ASSERT_NE(source->SelectedPlants(), nullptr);
    // The values 10 to 21 are all different, so a copy that shifts or repeats a chapter is
    // noticed. A constant would hide that.
    for (std::int16_t i = 0; i < ReportInfo::ChapterCount; ++i)
        source->SetChapter(i, static_cast<std::int16_t>(10 + i));
    // This and the next line move away from the defaults checked above. Otherwise a clone that
    // copied neither property would still pass.
    source->SetOutPutType(OutPutType::Summary);
    source->SetVegetationManagement(false);

    const auto clone = source->GetClone();
    for (std::int16_t i = 0; i < ReportInfo::ChapterCount; ++i)
        EXPECT_EQ(clone->Chapter(i), 10 + i);
    EXPECT_EQ(clone->OutPutType(), OutPutType::Summary);
    EXPECT_FALSE(clone->VegetationManagement());
    EXPECT_EQ(clone->SelectedPlants(), source->SelectedPlants());
    // Both reports hold one list, so the number added through the clone is counted in the source.
    // SelectedPlants thus behaves like the month in WorkInfo.
    clone->SelectedPlants()->Add(4);
    EXPECT_EQ(source->SelectedPlants()->Count(), 1);
    // The chapters are copied by value, so this write must not reach the source, which still has
    // 10 in its first chapter.
    clone->SetChapter(0, 99);
    EXPECT_EQ(source->Chapter(0), 10);
    ExpectError([&] { source->Copy(nullptr); }, errors::ObjectVariableNotSet, u"ReportInfo");
}

// ---- FoundationWorkInfo: lists are replaced by clones ----

std::shared_ptr<IntegerList> IntegersOf(std::initializer_list<std::int16_t> values)
{
    auto list = std::make_shared<IntegerList>();
    for (auto value : values)
        list->Add(value);
    return list;
}

// Takes the shared pointer because that is what the list getters return. It is dereferenced
// unchecked, so callers must not pass a missing list.
std::vector<std::int16_t> ValuesOf(const std::shared_ptr<IntegerList> &list)
{
    std::vector<std::int16_t> values;
    for (std::int16_t i = 1; i <= list->Count(); ++i)
        values.push_back(list->Item(i));
    return values;
}

using ListGetter = std::shared_ptr<IntegerList> (FoundationWorkInfo::*)() const;
using ListSetter = void (FoundationWorkInfo::*)(std::shared_ptr<IntegerList>);

// Pairs the accessors of one list as member pointers, so the tests below can loop over the four
// lists instead of repeating each check by hand.
struct FoundationList
{
    const char *name;
    ListGetter get;
    ListSetter set;
};

// In the order Copy replaces them.
const FoundationList FoundationLists[] = {
    {"FoundationWorks", &FoundationWorkInfo::FoundationWorks, &FoundationWorkInfo::SetFoundationWorks},
    {"SelectionElements", &FoundationWorkInfo::SelectionElements, &FoundationWorkInfo::SetSelectionElements},
    {"AdditionalFoundationWorks", &FoundationWorkInfo::AdditionalFoundationWorks,
     &FoundationWorkInfo::SetAdditionalFoundationWorks},
    {"AdditionalSelectionElements", &FoundationWorkInfo::AdditionalSelectionElements,
     &FoundationWorkInfo::SetAdditionalSelectionElements},
};

/// A FoundationWorkInfo whose n-th list holds first + n, first + n + 10.
std::shared_ptr<FoundationWorkInfo> FoundationWith(std::int16_t first)
{
    auto info = std::make_shared<FoundationWorkInfo>();
    // With first = 1 the lists hold {1, 11}, {2, 12}, {3, 13} and {4, 14}; with first = 50 they
    // start at {50, 60}. No value occurs twice, so swapped lists or leftovers from a target can be
    // told apart.
    std::int16_t n = 0;
    for (const auto &list : FoundationLists) {
        ((*info).*list.set)(
            IntegersOf({static_cast<std::int16_t>(first + n), static_cast<std::int16_t>(first + n + 10)}));
        ++n;
    }
    return info;
}

TEST(FoundationWorkInfoTest, NewObjectHasFourEmptyListsAndReasonToWorks)
{
    const FoundationWorkInfo info;
    EXPECT_EQ(info.SelectionType(), FoundationWorksSelectionType::ReasonToWorks);
    EXPECT_FALSE(info.HasAdditionalItems());
    std::vector<std::shared_ptr<IntegerList>> lists;
    for (const auto &list : FoundationLists) {
        lists.push_back((info.*list.get)());
        // Stops on null, as the next line calls Count through the pointer.
        ASSERT_NE(lists.back(), nullptr) << list.name;
        EXPECT_EQ(lists.back()->Count(), 0) << list.name;
    }
    // Neighbouring properties must hold separate list objects; with a shared one, adding to the
    // first would also fill the second.
    for (std::size_t i = 1; i < lists.size(); ++i)
        EXPECT_NE(lists[i], lists[i - 1]);
}

TEST(FoundationWorkInfoTest, CloneHoldsOtherListsWithTheSameValues)
{
    const auto source = std::make_shared<FoundationWorkInfo>();
    // Adds straight to the list the constructor made. The getter hands out the stored list itself,
    // so the values reach the source without a setter.
    source->FoundationWorks()->Add(3);
    source->FoundationWorks()->Add(5);
    source->SetSelectionType(FoundationWorksSelectionType::WorksToReason);
    source->SetHasAdditionalItems(true);
    const auto clone = source->GetClone();
    EXPECT_NE(clone->FoundationWorks(), source->FoundationWorks());
    EXPECT_EQ(ValuesOf(clone->FoundationWorks()), (std::vector<std::int16_t>{3, 5}));
    EXPECT_EQ(clone->SelectionType(), FoundationWorksSelectionType::WorksToReason);
    EXPECT_TRUE(clone->HasAdditionalItems());
    // The clone owns its list, so a third value there leaves the source at two. This is the
    // opposite of SelectedPlants in ReportInfo.
    clone->FoundationWorks()->Add(7);
    EXPECT_EQ(source->FoundationWorks()->Count(), 2);
}

TEST(FoundationWorkInfoTest, CopyReplacesTheTargetsListsInsteadOfAppending)
{
    const auto source = FoundationWith(1);
    const auto target = FoundationWith(50);
    // Holding the old lists keeps them alive through Copy. Otherwise a new list could be placed at
    // a freed address, and the comparison of pointers below would mean nothing.
    std::vector<std::shared_ptr<IntegerList>> oldLists;
    for (const auto &list : FoundationLists)
        oldLists.push_back(((*target).*list.get)());
    source->Copy(target);
    std::int16_t n = 0;
    for (const auto &list : FoundationLists) {
        const auto copied = ((*target).*list.get)();
        // For the third list n is 2, so {3, 13} is expected. Appending would have left the
        // target's {52, 62} in front.
        EXPECT_EQ(ValuesOf(copied), (std::vector<std::int16_t>{static_cast<std::int16_t>(1 + n),
                                                               static_cast<std::int16_t>(11 + n)}))
            << list.name;
        EXPECT_NE(copied, ((*source).*list.get)()) << list.name;
        EXPECT_NE(copied, oldLists[static_cast<std::size_t>(n)]) << list.name;
        // Whoever still holds the dropped list sees it as it was.
        EXPECT_EQ(oldLists[static_cast<std::size_t>(n)]->Count(), 2) << list.name;
        ++n;
    }
}

// The parameter is the position in FoundationLists of the list that the source lacks.
class FoundationMissingListTest : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(FoundationMissingListTest, CopyFailsAtTheMissingListAfterReplacingTheOnesBefore)
{
    const std::size_t missing = GetParam();
    const auto source = FoundationWith(1);
    // Differs from the target's default, so the last check can tell whether Copy got as far as the
    // selection type.
    source->SetSelectionType(FoundationWorksSelectionType::WorksToReason);
    ((*source).*FoundationLists[missing].set)(nullptr);
    const auto target = FoundationWith(50);
    std::vector<std::shared_ptr<IntegerList>> oldLists;
    for (const auto &list : FoundationLists)
        oldLists.push_back(((*target).*list.get)());

    // The error carries the name of the record, not that of IntegerList, although it is a list
    // that is missing.
    ExpectError([&] { source->Copy(target); }, errors::ObjectVariableNotSet, u"FoundationWorkInfo");
    // With missing = 2, lists 0 and 1 already equal the source's, list 2 has become null and list
    // 3 is still the target's old object. A caller that catches the error therefore holds a
    // half-changed target.
    for (std::size_t i = 0; i < std::size(FoundationLists); ++i) {
        const auto now = ((*target).*FoundationLists[i].get)();
        if (i < missing)
            EXPECT_EQ(ValuesOf(now), ValuesOf(((*source).*FoundationLists[i].get)()))
                << FoundationLists[i].name;
        else if (i == missing)
            EXPECT_EQ(now, nullptr) << FoundationLists[i].name;
        else
            EXPECT_EQ(now, oldLists[i]) << FoundationLists[i].name;
    }
    // Still the default, so Copy takes the lists first and the selection type after them. Changing
    // that order changes what a failed Copy leaves behind.
    EXPECT_EQ(target->SelectionType(), FoundationWorksSelectionType::ReasonToWorks);
}

// Range leaves out its upper end, so this runs 0 to 3. The 4 has to follow the number of entries
// in FoundationLists, or a new list goes untested.
INSTANTIATE_TEST_SUITE_P(EachList, FoundationMissingListTest, ::testing::Range<std::size_t>(0, 4),
                         [](const auto &info) { return std::string(FoundationLists[info.param].name); });

TEST(FoundationWorkInfoTest, CopyIntoItselfKeepsTheValues)
{
    const auto info = FoundationWith(1);
    // Source and target lists are the same objects here. A Copy that dropped the target's list
    // before reading the source's would lose the values.
    info->Copy(info);
    std::int16_t n = 0;
    for (const auto &list : FoundationLists) {
        EXPECT_EQ(
            ValuesOf(((*info).*list.get)()),
            (std::vector<std::int16_t>{static_cast<std::int16_t>(1 + n), static_cast<std::int16_t>(11 + n)}))
            << list.name;
        ++n;
    }
    ExpectError([&] { info->Copy(nullptr); }, errors::ObjectVariableNotSet, u"FoundationWorkInfo");
}

// ---- Enumerations and records ----

TEST(EnumerationsTest, MembersHaveTheirInterfaceValues)
{
    // Keeps the number from the enumeration next to one written out by hand, so a member moved or
    // inserted in the declaration is reported under its own name.
    struct Member
    {
        const char *name;
        std::int32_t value;
        std::int32_t expected;
    };
// #Enum and #Name build the label, so MEMBER(Unit, Kg, 1) gives "Unit::Kg", the number behind
// Unit::Kg, and 1.
#define MEMBER(Enum, Name, Value)                                                                            \
    {                                                                                                        \
#Enum "::" #Name, static_cast < std::int32_t>(Enum::Name), Value                                     \
    }
    // Not every enumeration starts with None = 0: GrowthAreas begins at -1, VegetationWorkID at 1,
    // and ReportChapter uses 0 for a real chapter. A new member needs its own row, as nothing here
    // notices one that was left out.
    const Member members[] = {
        MEMBER(SoilType, None, 0),
        MEMBER(SoilType, SandySoil, 1),
        MEMBER(SoilType, CohesiveSoil, 2),
        MEMBER(SoilType, ConglomeraticSoil, 3),
        MEMBER(SoilType, SoftRock, 4),
        MEMBER(SoilType, HardRock, 5),
        MEMBER(SoilType, BrokenRock, 6),
        MEMBER(KirimoriClass, None, 0),
        MEMBER(KirimoriClass, Kirido, 1),
        MEMBER(KirimoriClass, Morido, 2),
        MEMBER(Direction, None, 0),
        MEMBER(Direction, East, 1),
        MEMBER(Direction, West, 2),
        MEMBER(Direction, South, 3),
        MEMBER(Direction, North, 4),
        MEMBER(YesNo, None, 0),
        MEMBER(YesNo, yes, 1),
        MEMBER(YesNo, No, 2),
        MEMBER(MaterialClass, None, 0),
        MEMBER(MaterialClass, Foundation, 1),
        MEMBER(MaterialClass, SoilImproving, 2),
        MEMBER(MaterialClass, AgainstErosion, 3),
        MEMBER(MaterialClass, PhCushion, 4),
        MEMBER(UsedType, None, 0),
        MEMBER(UsedType, Main, 1),
        MEMBER(UsedType, Supplement, 2),
        MEMBER(UsedType, Grass, 3),
        MEMBER(PlantClass, None, 0),
        MEMBER(PlantClass, ArboreousPlant, 1),
        MEMBER(PlantClass, NativeGrass, 2),
        MEMBER(PlantClass, ExoticGrass, 3),
        MEMBER(SavingType, None, 0),
        MEMBER(SavingType, User, 1),
        MEMBER(SavingType, Books, 2),
        MEMBER(BookType, None, 0),
        MEMBER(BookType, Brown, 1),
        MEMBER(BookType, Gray, 2),
        MEMBER(BookType, Green, 3),
        MEMBER(BookType, Pelora, 4),
        MEMBER(FoundationWorksSelectionType, None, 0),
        MEMBER(FoundationWorksSelectionType, WorksToReason, 1),
        MEMBER(FoundationWorksSelectionType, ReasonToWorks, 2),
        MEMBER(TargetType, None, 0),
        MEMBER(TargetType, Tree, 1),
        MEMBER(TargetType, Shrub, 2),
        MEMBER(TargetType, Grass, 3),
        MEMBER(Unit, None, 0),
        MEMBER(Unit, Kg, 1),
        MEMBER(Unit, L, 2),
        MEMBER(Unit, M3, 3),
        MEMBER(ManageType, None, 0),
        MEMBER(ManageType, WorkInformation, 1),
        MEMBER(ManageType, Books, 2),
        MEMBER(ManageType, SiteCondition, 3),
        MEMBER(ManageType, Target, 4),
        MEMBER(ManageType, IntroducedPlants, 5),
        MEMBER(ManageType, VegetationWork, 6),
        MEMBER(ManageType, Materials, 7),
        MEMBER(ManageType, SeedingMonth, 8),
        MEMBER(ManageType, CombinationCalc, 9),
        MEMBER(ManageType, FoundationWorks, 10),
        MEMBER(ManageType, Reports, 11),
        MEMBER(GrowthAreas, inputValue, -1),
        MEMBER(GrowthAreas, None, 0),
        MEMBER(GrowthAreas, SubpolarZone, 1),
        MEMBER(GrowthAreas, ColdZone, 2),
        MEMBER(GrowthAreas, ColdTemperateZone, 3),
        MEMBER(GrowthAreas, TemperateZone, 4),
        MEMBER(GrowthAreas, WarmTemperateZone, 5),
        MEMBER(GrowthAreas, WarmZone, 6),
        MEMBER(GrowthAreas, SubtropicalZone, 7),
        MEMBER(Symbols, None, 0),
        MEMBER(Symbols, Cross, 1),
        MEMBER(Symbols, Triangle, 2),
        MEMBER(Symbols, OneCircle, 3),
        MEMBER(Symbols, TwoCircle, 4),
        MEMBER(WeatherType, None, 0),
        MEMBER(WeatherType, Fresh, 1),
        MEMBER(WeatherType, CrackedFace, 2),
        MEMBER(WeatherType, Soft, 3),
        MEMBER(WeatherType, Hard, 4),
        MEMBER(GrassType, None, 0),
        MEMBER(GrassType, Noshiba, 1),
        MEMBER(GrassType, Kouraishiba, 2),
        MEMBER(GrassType, NoNeed, 3),
        MEMBER(FillingForm, None, 0),
        MEMBER(FillingForm, Low, 1),
        MEMBER(FillingForm, High, 2),
        MEMBER(ErosionResistance, None, 0),
        MEMBER(ErosionResistance, Easy, 1),
        MEMBER(ErosionResistance, Hard, 2),
        MEMBER(ReportChapter, Chapter0, 0),
        MEMBER(ReportChapter, Chapter1, 1),
        MEMBER(ReportChapter, Chapter2, 2),
        MEMBER(ReportChapter, Chapter3, 3),
        MEMBER(ReportChapter, Chapter4, 4),
        MEMBER(ReportChapter, Chapter5, 5),
        MEMBER(ReportChapter, Chapter6, 6),
        MEMBER(ReportChapter, Chapter7, 7),
        MEMBER(ReportChapter, Chapter8, 8),
        MEMBER(ReportChapter, Chapter9, 9),
        MEMBER(ReportChapter, Chapter10, 10),
        MEMBER(ReportChapter, Chapter11, 11),
        MEMBER(VegetationWorkID, Syusisanpukou, 1),
        MEMBER(VegetationWorkID, Kyakudofukitukekou, 2),
        MEMBER(VegetationWorkID, Syokuseikizaifukitukekou, 3),
        MEMBER(VegetationWorkID, Harisibakou, 4),
        MEMBER(VegetationWorkID, Syokuseimatkou, 5),
        MEMBER(VegetationWorkID, Syokuseisitokou, 6),
        MEMBER(VegetationWorkID, Sujisibakou, 7),
        MEMBER(VegetationWorkID, Syokuseisujikou, 8),
        MEMBER(VegetationWorkID, Syokuseidonoukou, 9),
        MEMBER(SoilFamily, None, 0),
        MEMBER(SoilFamily, SandySoilFamily, 1),
        MEMBER(SoilFamily, CohesiveSoilFamily, 2),
        MEMBER(SignType, None, 0),
        MEMBER(SignType, LessThan, 1),
        MEMBER(SignType, OrLess, 2),
        MEMBER(SignType, OrMore, 3),
        MEMBER(SignType, MoreThan, 4),
        MEMBER(OutPutType, None, 0),
        MEMBER(OutPutType, All, 1),
        MEMBER(OutPutType, Individualy, 2),
        MEMBER(OutPutType, Summary, 3),
        MEMBER(OutPutType, Picture, 4),
    };
#undef MEMBER
    for (const auto &member : members)
        EXPECT_EQ(member.value, member.expected) << member.name;
    // With a fixed underlying type, every 32-bit number is a valid value of the enumeration. The
    // casts of unnamed numbers such as SoilType 7 above rely on that.
    static_assert(std::is_same_v<std::underlying_type_t<SoilType>, std::int32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<GrowthAreas>, std::int32_t>);
}

TEST(RecordsTest, SharedRecordsAreZeroedValues)
{
    const FileInfo file{u"報告書", u"/home/user/00-01.doc"};
    EXPECT_EQ(file.AName, u"報告書");
    const ColorSet colors{0x00FF0000u, 0x000000FFu}; // blue text on red, 0x00BBGGRR
    EXPECT_EQ(colors.ForeColor, 0x00FF0000u);
    static_assert(std::is_same_v<decltype(ColorSet::BackColor), std::uint32_t>);
    // A const object without an initializer compiles only if the type gives its members values
    // itself, so this line already checks that the record does not start with undefined contents.
    const JudgeType judge;
    EXPECT_EQ(judge.No + judge.SubNo + judge.LineNo, 0);
    static_assert(std::is_same_v<decltype(JudgeType::LineNo), std::int16_t>);
    // The members are filled in declaration order. The enumerator needs the cast, since braces
    // allow no implicit narrowing, while the constants 3 and 10 are known to fit 16 bits.
    const WorkItem item{static_cast<std::int16_t>(VegetationWorkID::Syokuseikizaifukitukekou), 3, 10};
    EXPECT_EQ(item.MaxThickness, 10);
    static_assert(std::is_same_v<decltype(WorkItem::MinThickness), std::int16_t>);
}

} // namespace

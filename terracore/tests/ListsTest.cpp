/*
 * Runs one typed suite over five object lists and a second group of tests over IntegerList, which
 * holds numbers instead of objects. Small traits tell the typed suite how to label an element and
 * read the label back, so ListOf can build a list from texts and MarksOf can turn it into texts
 * again for comparison; IntegersOf and ValuesOf do the same for numbers. Both halves pin down one
 * contract: Item counts from 1, Copy appends to its argument, GetClone gives an independent list,
 * and Count fails once the size no longer fits 16 bits.
 */
#include "TerracoreTesting.h"

#include <terracore/CombinationCalcTable.h>
#include <terracore/IntegerList.h>
#include <terracore/MaterialInfoList.h>
#include <terracore/PlantInfoForWorkList.h>
#include <terracore/PlantPropertiesList.h>
#include <terracore/UsedPlantInfoList.h>

#include <memory>
#include <string>
#include <vector>

namespace errors = automation::errors;
using terracore::testing::ExpectError;

namespace {

// Each object list with the name it reports errors under and a text property
// that tells its elements apart.
template <class ListType, class ElementType> struct PlantNamed
{
    using List = ListType;
    using Element = ElementType;
    static void Mark(Element &element, std::u16string text) { element.SetPlantName(std::move(text)); }
    static std::u16string MarkOf(const Element &element) { return element.PlantName(); }
};

// Writes out its own Mark and MarkOf because its text property is MaterialName, while PlantNamed
// works on PlantName.
struct MaterialInfoListTraits
{
    using List = terracore::MaterialInfoList;
    using Element = terracore::MaterialInfo;
    // ExpectError takes this as the name the error must carry, and TraitsNames reuses it to name
    // the suite.
    static constexpr std::u16string_view Name = u"MaterialInfoList";
    static void Mark(Element &element, std::u16string text) { element.SetMaterialName(std::move(text)); }
    static std::u16string MarkOf(const Element &element) { return element.MaterialName(); }
};

struct PlantInfoForWorkListTraits : PlantNamed<terracore::PlantInfoForWorkList, terracore::PlantInfoForWork>
{
    static constexpr std::u16string_view Name = u"PlantInfoForWorkList";
};

struct UsedPlantInfoListTraits : PlantNamed<terracore::UsedPlantInfoList, terracore::UsedPlantInfo>
{
    static constexpr std::u16string_view Name = u"UsedPlantInfoList";
};

struct PlantPropertiesListTraits : PlantNamed<terracore::PlantPropertiesList, terracore::PlantProperties>
{
    static constexpr std::u16string_view Name = u"PlantPropertiesList";
};

struct CombinationCalcTableTraits : PlantNamed<terracore::CombinationCalcTable, terracore::CombinationElement>
{
    static constexpr std::u16string_view Name = u"CombinationCalcTable";
};

// Tests call these helpers through this->, as the base class depends on a template parameter and
// plain names would not be looked up in it.
template <class Traits> class ObjectListTest : public ::testing::Test
{
protected:
    using List = typename Traits::List;
    using Element = typename Traits::Element;

    static std::shared_ptr<Element> Marked(std::u16string text)
    {
        auto element = std::make_shared<Element>();
        Traits::Mark(*element, std::move(text));
        return element;
    }

    static std::shared_ptr<List> ListOf(std::vector<std::u16string> marks)
    {
        auto list = std::make_shared<List>();
        for (auto &mark : marks)
            list->Add(Marked(std::move(mark)));
        return list;
    }

    // Needs non-null elements, and fewer than 32767 of them: the 16-bit index cannot step past
    // 32767 to end the loop.
    static std::vector<std::u16string> MarksOf(const List &list)
    {
        std::vector<std::u16string> marks;
        for (std::int16_t i = 1; i <= list.Count(); ++i)
            marks.push_back(Traits::MarkOf(*list.Item(i)));
        return marks;
    }

    static std::vector<std::u16string> Marks(std::initializer_list<const char16_t *> texts)
    {
        // A pointer to the literals does not convert to a string, so the braces pick the
        // iterator-range constructor and every literal becomes one std::u16string.
        return {texts.begin(), texts.end()};
    }
};

using ObjectLists =
    ::testing::Types<MaterialInfoListTraits, PlantInfoForWorkListTraits, UsedPlantInfoListTraits,
                     PlantPropertiesListTraits, CombinationCalcTableTraits>;

// GoogleTest calls GetName for each type in ObjectLists and shows the result in the suite name
// instead of a running number.
class TraitsNames
{
public:
    template <class T> static std::string GetName(int) { return automation::ToUtf8(T::Name); }
};

TYPED_TEST_SUITE(ObjectListTest, ObjectLists, TraitsNames);

TYPED_TEST(ObjectListTest, NewListIsEmptyAndHasNoFirstItem)
{
    typename TestFixture::List list;
    EXPECT_EQ(list.Count(), 0);
    // Index 1 is the first one a filled list accepts, so its failure here shows that the upper
    // bound follows the count.
    for (std::int16_t index : {1, 0, -1})
        ExpectError([&] { list.Item(index); }, errors::SubscriptOutOfRange, TypeParam::Name);
}

TYPED_TEST(ObjectListTest, ItemOutsideOneToCountFails)
{
    const auto list = this->ListOf({u"a", u"b"});
    // 0 and 3 are the nearest indexes outside a list of two. -32768 would become 32767 if index -
    // 1 were cut to 16 bits.
    for (std::int16_t index : {0, 3, -32768, 32767})
        ExpectError([&] { list->Item(index); }, errors::SubscriptOutOfRange, TypeParam::Name);
    EXPECT_EQ(this->MarksOf(*list), this->Marks({u"a", u"b"}));
}

TYPED_TEST(ObjectListTest, AddNewHandsOutTheStoredObject)
{
    typename TestFixture::List list;
    const auto first = list.AddNew();
    const auto second = list.AddNew();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1), first);
    EXPECT_EQ(list.Item(2), second);
    EXPECT_NE(first, second);
    // The change is made through the pointer AddNew returned and read through Item, so a list that
    // handed out a copy would fail.
    TypeParam::Mark(*first, u"セイタカアワダチソウ");
    EXPECT_EQ(TypeParam::MarkOf(*list.Item(1)), u"セイタカアワダチソウ");
}

TYPED_TEST(ObjectListTest, AddStoresTheVeryObjectGiven)
{
    typename TestFixture::List list;
    const auto element = this->Marked(u"x");
    list.Add(element);
    // Adding the same pointer twice must give two entries for one object: the list neither drops
    // duplicates nor clones on Add.
    list.Add(element);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1), element);
    EXPECT_EQ(list.Item(2), element);
    TypeParam::Mark(*list.Item(2), u"changed");
    EXPECT_EQ(TypeParam::MarkOf(*element), u"changed");
}

TYPED_TEST(ObjectListTest, CopyAppendsClonesWithoutEmptyingTheTarget)
{
    const auto source = this->ListOf({u"s1", u"s2"});
    const auto target = this->ListOf({u"t1", u"t2"});
    const auto oldFirst = target->Item(1);
    // Copy writes into its argument, not into the object it is called on. The target keeps its old
    // elements in front.
    source->Copy(target);
    EXPECT_EQ(this->MarksOf(*target), this->Marks({u"t1", u"t2", u"s1", u"s2"}));
    EXPECT_EQ(target->Item(1), oldFirst);
    EXPECT_NE(target->Item(3), source->Item(1));
    EXPECT_EQ(this->MarksOf(*source), this->Marks({u"s1", u"s2"}));
}

TYPED_TEST(ObjectListTest, CopyIntoItselfDoublesTheList)
{
    const auto list = this->ListOf({u"a", u"b"});
    // Source and target are one list that grows while it is read. Two elements must become four,
    // so the end has to be fixed before the first append.
    list->Copy(list);
    EXPECT_EQ(this->MarksOf(*list), this->Marks({u"a", u"b", u"a", u"b"}));
    EXPECT_NE(list->Item(3), list->Item(1));
    EXPECT_NE(list->Item(4), list->Item(2));
}

TYPED_TEST(ObjectListTest, CloneHoldsOtherObjectsWithEqualValues)
{
    const auto source = this->ListOf({u"a", u"b", u"c"});
    const auto clone = source->GetClone();
    // Stops the test on a mismatch, since the loop below asks for items 1 to 3 of both lists.
    ASSERT_EQ(this->MarksOf(*clone), this->MarksOf(*source));
    for (std::int16_t i = 1; i <= 3; ++i)
        EXPECT_NE(clone->Item(i), source->Item(i));
    TypeParam::Mark(*clone->Item(2), u"changed");
    clone->AddNew();
    EXPECT_EQ(this->MarksOf(*source), this->Marks({u"a", u"b", u"c"}));
}

TYPED_TEST(ObjectListTest, CopyIntoNoListFails)
{
    const auto list = this->ListOf({u"a"});
    ExpectError([&] { list->Copy(nullptr); }, errors::ObjectVariableNotSet, TypeParam::Name);
}

TYPED_TEST(ObjectListTest, CopyStopsAtAMissingElementAndKeepsWhatWasAppended)
{
    const auto source = this->ListOf({u"a"});
    // Add accepts null, and the empty place counts as an element that Item returns as null. It is
    // Copy that objects to it.
    source->Add(nullptr);
    source->Add(this->Marked(u"c"));
    EXPECT_EQ(source->Count(), 3);
    EXPECT_EQ(source->Item(2), nullptr);
    const auto target = this->ListOf({u"t"});
    ExpectError([&] { source->Copy(target); }, errors::ObjectVariableNotSet, TypeParam::Name);
    // Copy appends one element at a time and takes nothing back: "a" arrived before the null
    // stopped it, and "c" was not reached.
    EXPECT_EQ(this->MarksOf(*target), this->Marks({u"t", u"a"}));
}

TYPED_TEST(ObjectListTest, MoreElementsThanASixteenBitCountOverflow)
{
    typename TestFixture::List list;
    // 32767 is the largest 16-bit count, so this fills the list to the last size that Count can
    // report.
    for (int i = 0; i < 32767; ++i)
        list.AddNew();
    EXPECT_EQ(list.Count(), 32767);
    // The add itself still succeeds. The overflow shows only when something asks for the count, as
    // GetClone and Copy also do.
    const auto last = list.AddNew();
    ExpectError([&] { list.Count(); }, errors::Overflow, TypeParam::Name);
    ExpectError([&] { list.GetClone(); }, errors::Overflow, TypeParam::Name);
    ExpectError([&] { list.Copy(std::make_shared<typename TestFixture::List>()); }, errors::Overflow,
                TypeParam::Name);
    // Item keeps working on the oversized list. The newest element sits at position 32768, which
    // no 16-bit index can name.
    EXPECT_NE(list.Item(32767), last);
}

// ---- IntegerList ----

using terracore::IntegerList;

std::shared_ptr<IntegerList> IntegersOf(std::initializer_list<std::int16_t> values)
{
    auto list = std::make_shared<IntegerList>();
    for (auto value : values)
        list->Add(value);
    return list;
}

std::vector<std::int16_t> ValuesOf(const IntegerList &list)
{
    std::vector<std::int16_t> values;
    for (std::int16_t i = 1; i <= list.Count(); ++i)
        values.push_back(list.Item(i));
    return values;
}

TEST(IntegerListTest, KeepsValuesInOrderWithDuplicates)
{
    const auto list = IntegersOf({3, -32768, 3, 32767});
    EXPECT_EQ(ValuesOf(*list), (std::vector<std::int16_t>{3, -32768, 3, 32767}));
}

struct RemoveCase
{
    const char *name;
    std::int16_t index;
    std::vector<std::int16_t> left; // empty: the index is out of range and nothing changes
};

class IntegerListRemoveTest : public ::testing::TestWithParam<RemoveCase>
{
};

TEST_P(IntegerListRemoveTest, RemovesOneValueAndClosesTheGap)
{
    const auto &c = GetParam();
    const auto list = IntegersOf({5, 7, 9});
    // An empty left doubles as the mark for a failing index. No valid removal can produce it,
    // because taking one of three values leaves two.
    if (c.left.empty()) {
        ExpectError([&] { list->Remove(c.index); }, errors::SubscriptOutOfRange, u"IntegerList");
        EXPECT_EQ(ValuesOf(*list), (std::vector<std::int16_t>{5, 7, 9}));
    } else {
        list->Remove(c.index);
        EXPECT_EQ(ValuesOf(*list), c.left);
    }
}

const RemoveCase RemoveCases[] = {
    {"Middle", 2, {5, 9}}, {"First", 1, {7, 9}}, {"Last", 3, {5, 7}},
    {"Zero", 0, {}},       {"PastEnd", 4, {}},   {"Negative", -1, {}},
};

INSTANTIATE_TEST_SUITE_P(Index, IntegerListRemoveTest, ::testing::ValuesIn(RemoveCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(IntegerListTest, ItemOutsideOneToCountFails)
{
    const auto list = IntegersOf({5});
    ExpectError([&] { list->Item(2); }, errors::SubscriptOutOfRange, u"IntegerList");
    ExpectError([&] { IntegerList().Item(1); }, errors::SubscriptOutOfRange, u"IntegerList");
}

TEST(IntegerListTest, CopyAppendsAndSelfCopyDoubles)
{
    const auto source = IntegersOf({1, 2});
    const auto target = IntegersOf({8, 9});
    source->Copy(target);
    EXPECT_EQ(ValuesOf(*target), (std::vector<std::int16_t>{8, 9, 1, 2}));
    // Self-copy is run after the copy into target, so source still held just 1 and 2 when target
    // was checked.
    source->Copy(source);
    EXPECT_EQ(ValuesOf(*source), (std::vector<std::int16_t>{1, 2, 1, 2}));
    ExpectError([&] { source->Copy(nullptr); }, errors::ObjectVariableNotSet, u"IntegerList");
}

TEST(IntegerListTest, CloneIsIndependent)
{
    const auto source = IntegersOf({3, 5});
    const auto clone = source->GetClone();
    EXPECT_NE(clone, source);
    clone->Add(7);
    // Remove takes a position, not a value: {3, 5, 7} loses the 3 at position 1 and leaves {5, 7}.
    clone->Remove(1);
    EXPECT_EQ(ValuesOf(*source), (std::vector<std::int16_t>{3, 5}));
    EXPECT_EQ(ValuesOf(*clone), (std::vector<std::int16_t>{5, 7}));
}

TEST(IntegerListTest, MoreValuesThanASixteenBitCountOverflow)
{
    IntegerList list;
    // One value more than a 16-bit count can hold. The remainder keeps each value in range, as
    // only their number matters here.
    for (int i = 0; i < 32768; ++i)
        list.Add(static_cast<std::int16_t>(i % 100));
    ExpectError([&] { list.Count(); }, errors::Overflow, u"IntegerList");
    ExpectError([&] { list.GetClone(); }, errors::Overflow, u"IntegerList");
    const auto target = std::make_shared<IntegerList>();
    ExpectError([&] { list.Copy(target); }, errors::Overflow, u"IntegerList");
    // Copy fails before it appends anything, unlike the object lists' stop at a missing element,
    // which leaves a part behind.
    EXPECT_EQ(target->Count(), 0);
    // Remove works although Count fails, and it brings the size from 32768 down to 32767, where
    // Count answers again.
    list.Remove(1);
    EXPECT_EQ(list.Count(), 32767);
}

} // namespace

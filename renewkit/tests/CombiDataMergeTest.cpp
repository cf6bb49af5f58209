/*
 * Checks how ApplyOldItems carries the values of an old list into a new one by PlantID. ListOf
 * builds both lists from short rows, the merge changes the new list in place, and Texts turns the
 * result into strings that are compared whole, order included. One test compares the merge with a
 * plain nested search over the same data.
 */
#include <renewkit/CombiDataMerge.h>

#include <automation/Text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace renewkit;
using automation::Currency;

namespace {

// The fields a row sets; the others keep what AddNew gives them, −999 or −9990000 raw for TreeA.
struct Values
{
    std::int32_t plantID;
    std::int32_t plantClass;
    std::u16string plantName;
    std::int64_t g; ///< raw, ten thousandths
};

std::shared_ptr<CombiRefferenceList> ListOf(const std::vector<Values> &rows)
{
    auto list = std::make_shared<CombiRefferenceList>();
    for (const Values &row : rows) {
        auto item = list->AddNew();
        item->SetPlantID(row.plantID);
        item->SetPlantClass(row.plantClass);
        item->SetPlantName(row.plantName);
        item->SetG(Currency::FromRaw(row.g));
    }
    return list;
}

// One string per item, in list order. Item counts from 1 and takes a 16-bit index, hence the cast.
std::vector<std::string> Texts(const CombiRefferenceList &list)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= list.Count(); ++i) {
        const auto item = list.Item(static_cast<std::int16_t>(i));
        texts.push_back(std::to_string(item->PlantID()) + "|" + std::to_string(item->PlantClass()) + "|" +
                        automation::ToUtf8(item->PlantName()) + "|" + std::to_string(item->G().Raw()) + "|" +
                        std::to_string(item->TreeA().Raw()));
    }
    return texts;
}

TEST(CombiDataMergeTest, EachNewItemTakesTheLastOldItemWithItsIdentifier)
{
    // Identifier 1 stands at positions 1 and 3, so both new items with it must get class 9 and
    // 12000 from the later one. Identifier 5 has no new partner, and new identifier 3 has no old
    // one and keeps its 30000.
    const auto oldList = ListOf({{1, 7, u"旧一", 11000},
                                 {2, 8, u"旧二", 22000},
                                 {1, 9, u"旧一の二", 12000},
                                 {5, 1, u"相手なし", 55000}});
    const auto newList =
        ListOf({{1, 0, u"新一", 0}, {2, 0, u"新二", 0}, {3, 0, u"新三", 30000}, {1, 0, u"新一b", 0}});
    ApplyOldItems(*oldList, *newList);
    // All ten values come over, so the untouched TreeA is the old item's −999 as well.
    EXPECT_EQ(Texts(*newList),
              (std::vector<std::string>{"1|9|旧一の二|12000|-9990000", "2|8|旧二|22000|-9990000",
                                        "3|0|新三|30000|-9990000", "1|9|旧一の二|12000|-9990000"}));
    EXPECT_EQ(newList->Count(), 4) << "old items without a partner are dropped, none added";
    EXPECT_NE(newList->Item(1), oldList->Item(3)) << "copied, not shared";
}

TEST(CombiDataMergeTest, EmptyListsChangeNothing)
{
    const auto empty = ListOf({});
    const auto newList = ListOf({{4, 2, u"新四", 40000}});
    ApplyOldItems(*empty, *newList);
    EXPECT_EQ(Texts(*newList), std::vector<std::string>{"4|2|新四|40000|-9990000"});
    // The other way round: an old item must not be added to an empty new list.
    ApplyOldItems(*newList, *empty);
    EXPECT_EQ(empty->Count(), 0);
}

TEST(CombiDataMergeTest, GivesWhatTheItemByItemSearchGives)
{
    // Many repeated identifiers on both sides, in no order.
    std::vector<Values> oldRows;
    std::vector<Values> newRows;
    // 37 shares no factor with 50, so each identifier from 0 to 49 comes up ten times. The new
    // rows use 0 to 59 five times each, which leaves 50 items without a partner.
    for (int i = 0; i < 500; ++i)
        oldRows.push_back({(i * 37) % 50, i, u"旧" + automation::FromUtf8(std::to_string(i)), i * 10000});
    for (int i = 0; i < 300; ++i)
        newRows.push_back({(i * 53) % 60, -i, u"新" + automation::FromUtf8(std::to_string(i)), -i});
    const auto oldList = ListOf(oldRows);
    const auto merged = ListOf(newRows);
    const auto searched = ListOf(newRows);
    ApplyOldItems(*oldList, *merged);
    // The plain rule to compare with: old items are applied in order, each overwriting the one
    // before, so the last match stays.
    for (int o = 1; o <= oldList->Count(); ++o) {
        const auto oldItem = oldList->Item(static_cast<std::int16_t>(o));
        for (int n = 1; n <= searched->Count(); ++n) {
            if (searched->Item(static_cast<std::int16_t>(n))->PlantID() == oldItem->PlantID())
                oldItem->Copy(searched->Item(static_cast<std::int16_t>(n)));
        }
    }
    EXPECT_EQ(Texts(*merged), Texts(*searched));
}

} // namespace

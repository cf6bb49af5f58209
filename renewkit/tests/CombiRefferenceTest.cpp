/*
 * Checks a plant record and the list that holds such records: the values a fresh record starts
 * with, that a copy or clone shares nothing with its source, and how the list appends, numbers and
 * counts. Filled makes a record whose properties all differ from the starting values, and
 * ExpectSame compares two records property by property, so a property that a copy forgets shows up
 * in the comparison. Calls that must fail run inside RaisedBy, and the tests compare the number of
 * the error it returns.
 */
#include <renewkit/CombiRefferenceItem.h>
#include <renewkit/CombiRefferenceList.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

using namespace renewkit;
using automation::Currency;
using testsupport::RaisedBy;

namespace {

std::shared_ptr<CombiRefferenceItem> Filled(std::int32_t id)
{
    auto item = std::make_shared<CombiRefferenceItem>();
    item->SetPlantID(id);
    item->SetPlantClass(3);
    item->SetPlantName(u"ススキ");
    item->SetTreeA(Currency(1));
    item->SetShrubA(Currency(2));
    item->SetGrassA(Currency(3));
    item->SetB(Currency::FromRaw(15000));
    item->SetE(Currency(5));
    item->SetF(Currency(6));
    item->SetG(Currency(7));
    return item;
}

// Uses EXPECT rather than ASSERT, so one run reports every property that differs. A new property
// has to be added both here and in Filled, or the copy and clone tests will not notice it.
void ExpectSame(const CombiRefferenceItem &a, const CombiRefferenceItem &b)
{
    EXPECT_EQ(a.PlantID(), b.PlantID());
    EXPECT_EQ(a.PlantClass(), b.PlantClass());
    EXPECT_EQ(a.PlantName(), b.PlantName());
    EXPECT_EQ(a.TreeA(), b.TreeA());
    EXPECT_EQ(a.ShrubA(), b.ShrubA());
    EXPECT_EQ(a.GrassA(), b.GrassA());
    EXPECT_EQ(a.B(), b.B());
    EXPECT_EQ(a.E(), b.E());
    EXPECT_EQ(a.F(), b.F());
    EXPECT_EQ(a.G(), b.G());
}

TEST(CombiRefferenceItem, StartsUnset)
{
    const CombiRefferenceItem item;
    // PlantID and the seven amounts start at a marker for "no value", while PlantClass starts at 0
    // and PlantName empty.
    const Currency unset(automation::UnsetValue);
    EXPECT_EQ(item.PlantID(), -999);
    EXPECT_EQ(item.PlantClass(), 0);
    EXPECT_EQ(item.PlantName(), u"");
    for (Currency value :
         {item.TreeA(), item.ShrubA(), item.GrassA(), item.B(), item.E(), item.F(), item.G()})
        EXPECT_EQ(value, unset);
}

TEST(CombiRefferenceItem, CopyWritesAllTenPropertiesIntoTheDestination)
{
    const auto source = Filled(12);
    auto destination = std::make_shared<CombiRefferenceItem>();
    source->Copy(destination);
    ExpectSame(*destination, *source);
    EXPECT_EQ(source->PlantID(), 12);
    EXPECT_EQ(RaisedBy([&] { source->Copy(nullptr); }).Number(), automation::errors::ObjectVariableNotSet);
}

TEST(CombiRefferenceItem, CloneIsASeparateObject)
{
    const auto source = Filled(12);
    const auto clone = source->GetClone();
    ExpectSame(*clone, *source);
    clone->SetPlantName(u"ヨモギ");
    clone->SetG(Currency(0));
    EXPECT_EQ(source->PlantName(), u"ススキ");
    EXPECT_EQ(source->G(), Currency(7));
}

TEST(CombiRefferenceList, HoldsTheObjectsThemselvesInOrder)
{
    CombiRefferenceList list;
    const auto first = Filled(5);
    list.Add(first);
    const auto second = list.AddNew();
    // The same object goes in twice. The comparisons below are between pointers, so positions 1
    // and 3 must give this very object and not a copy with equal values.
    list.Add(first);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1), first);
    EXPECT_EQ(list.Item(2), second);
    EXPECT_EQ(list.Item(3), first);
    EXPECT_EQ(second->PlantID(), -999);
    EXPECT_EQ(RaisedBy([&] { list.Add(nullptr); }).Number(), automation::errors::ObjectVariableNotSet);
}

TEST(CombiRefferenceList, ItemOutsideTheListIsOutOfRange)
{
    CombiRefferenceList list;
    list.AddNew();
    // Positions start at 1, so with one item in the list 0 and 2 lie just outside on either side.
    for (std::int16_t index : {0, 2, -1})
        EXPECT_EQ(RaisedBy([&] { list.Item(index); }).Number(), automation::errors::SubscriptOutOfRange)
            << index;
}

TEST(CombiRefferenceList, CopyAppendsClonesAfterTheExistingItems)
{
    auto source = std::make_shared<CombiRefferenceList>();
    source->Add(Filled(1));
    source->Add(Filled(2));
    auto target = std::make_shared<CombiRefferenceList>();
    const auto kept = target->AddNew();
    source->Copy(target);
    ASSERT_EQ(target->Count(), 3);
    EXPECT_EQ(target->Item(1), kept);
    EXPECT_EQ(target->Item(2)->PlantID(), 1);
    EXPECT_EQ(target->Item(3)->PlantID(), 2);
    EXPECT_NE(target->Item(2), source->Item(1));
    // The source holds 2 items here, so the result is 2 + 2 = 4. A loop that took the growing
    // count as its end would never stop.
    source->Copy(source);
    EXPECT_EQ(source->Count(), 4) << "copying into itself appends each item once";
}

TEST(CombiRefferenceList, CloneHoldsSeparateItems)
{
    auto source = std::make_shared<CombiRefferenceList>();
    source->Add(Filled(1));
    const auto clone = source->GetClone();
    ASSERT_EQ(clone->Count(), 1);
    clone->Item(1)->SetPlantID(99);
    EXPECT_EQ(source->Item(1)->PlantID(), 1);
}

TEST(CombiRefferenceList, PreparedNewItemsAreSeparateItemsThatOutliveTheList)
{
    auto list = std::make_shared<CombiRefferenceList>();
    list->PrepareNew(2);
    EXPECT_EQ(list->Count(), 0) << "nothing is appended yet";
    const auto first = list->AddNew();
    const auto second = list->AddNew();
    const auto third = list->AddNew(); // past the prepared ones
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(1), first);
    EXPECT_EQ(list->Item(3), third);
    // Each of the two prepared items gets a different property, and the other one must still show
    // its starting value, which fails if the two share storage.
    first->SetPlantName(u"ススキ");
    second->SetPlantID(7);
    EXPECT_EQ(first->PlantID(), -999);
    EXPECT_EQ(second->PlantName(), u"");
    EXPECT_EQ(third->G(), Currency(-999));
    list.reset();
    EXPECT_EQ(first->PlantName(), u"ススキ") << "held items stay whole without their list";
    EXPECT_EQ(second->PlantID(), 7);
}

TEST(CombiRefferenceList, PreparingNoItemsChangesNothing)
{
    CombiRefferenceList list;
    list.PrepareNew(0);
    list.PrepareNew(-3);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.AddNew()->PlantID(), -999);
}

TEST(CombiRefferenceList, CountOverflowsBeyond32767Items)
{
    CombiRefferenceList list;
    for (int i = 0; i < 32767; ++i)
        list.AddNew();
    EXPECT_EQ(list.Count(), 32767);
    // Item 32768 is still accepted; the error comes from Count, whose result no longer fits a
    // signed 16-bit number.
    list.AddNew();
    EXPECT_EQ(RaisedBy([&] { list.Count(); }).Number(), automation::errors::Overflow);
}

} // namespace

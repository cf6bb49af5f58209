/*
 * Checks how a document owns, copies and clones its ten parts. FilledDocument and
 * ExpectFilledValues form a pair, one setting the values and the other expecting them, so a change
 * to one needs a change to the other. The Parts table gives access to the parts by position, which
 * lets the tests compare object identities and remove one part at a time. Together the tests fix
 * three rules: parts are replaced by clones and not merged, a copy into another document stops
 * halfway at a missing part, and a failed copy into itself changes nothing.
 */
#include "TerracoreTesting.h"

#include <terracore/GreenData.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace errors = automation::errors;
using automation::UnsetCurrency;
using terracore::testing::ExpectError;
using terracore::testing::Money;
using namespace terracore;

namespace {

/// A document with a value in every part and every scalar.
std::shared_ptr<GreenData> FilledDocument()
{
    auto doc = std::make_shared<GreenData>();
    doc->SetBookType(BookType::Green);
    doc->SetTargetType(TargetType::Shrub);
    doc->SetSeedingMonth(4);
    doc->SetIsNaturalSuccession(true);
    doc->SetIsUsePelora(true);
    doc->WorkInfo()->SetWorkName(u"県道法面緑化工事");
    doc->WorkInfo()->CreatedReportYM()->SetYear(2004);
    doc->SiteCondition()->SetSlopePitch(Money(u"1.5"));
    doc->ObservationInfo()->SetCityID(12);
    doc->Materials()->AddNew()->SetMaterialName(u"バーク堆肥");
    doc->Materials()->AddNew()->SetMaterialName(u"高度化成肥料");
    for (const char16_t *name : {u"ヤマハギ", u"イタドリ", u"ススキ"})
        doc->UsedPlants()->AddNew()->SetPlantName(name);
    doc->FoundationWorkInfo()->FoundationWorks()->Add(3);
    doc->FoundationWorkInfo()->FoundationWorks()->Add(5);
    doc->VegetationWorkInfo()->SetVegetationWorkID(3);
    for (const char16_t *a : {u"100", u"50"}) {
        const auto row = doc->CombinationCalcTable()->AddNew();
        row->SetA(Money(a));
        // Six factors of 2 make the divisor 64 for both rows; the total that ExpectFilledValues
        // looks for rests on it.
        for (auto set : {&CombinationElement::SetB, &CombinationElement::SetC, &CombinationElement::SetD,
                         &CombinationElement::SetE, &CombinationElement::SetF, &CombinationElement::SetG})
            ((*row).*set)(Money(u"2"));
    }
    doc->PlantInfoForWorks()->AddNew()->SetFamilyName(u"マメ科");
    doc->ReportInfo()->SelectedPlants()->Add(1);
    doc->ReportInfo()->SetChapter(5, 1);
    return doc;
}

/// The ten parts, in the order a document creates, releases and copies them.
struct Part
{
    const char *name;
    // Returning shared_ptr<void> lets parts of different classes sit in one vector and be compared
    // by identity.
    std::function<std::shared_ptr<void>(const GreenData &)> get;
    std::function<void(GreenData &)> drop;
};

// Builds one table entry from a part's name: the text for messages, the getter of that name, and
// the Set function called with null to remove the part. It works only for parts whose getter and
// setter follow this naming.
#define PART(Name)                                                                                           \
    {                                                                                                        \
#Name, [](const GreenData &d) -> std::shared_ptr < void>                                             \
        { return d.Name(); }, [](GreenData & d) { d.Set##Name(nullptr); }                                    \
    }
// The position is used as a number by CopyStopsAtTheMissingPart, where 3 is Materials, 5
// FoundationWorkInfo, 6 VegetationWorkInfo and 7 CombinationCalcTable. Reordering the entries
// breaks the comparisons there.
const Part Parts[] = {PART(WorkInfo),           PART(SiteCondition),        PART(ObservationInfo),
                      PART(Materials),          PART(UsedPlants),           PART(FoundationWorkInfo),
                      PART(VegetationWorkInfo), PART(CombinationCalcTable), PART(PlantInfoForWorks),
                      PART(ReportInfo)};
#undef PART

// The returned pointers keep the parts alive. Without that, a new part could be placed at the
// address of a released one and pass for the same object.
std::vector<std::shared_ptr<void>> PartsOf(const GreenData &doc)
{
    std::vector<std::shared_ptr<void>> parts;
    for (const auto &part : Parts)
        parts.push_back(part.get(doc));
    return parts;
}

/// The values FilledDocument gave, checked on `doc`.
void ExpectFilledValues(const GreenData &doc)
{
    EXPECT_EQ(doc.BookType(), BookType::Green);
    EXPECT_EQ(doc.TargetType(), TargetType::Shrub);
    EXPECT_EQ(doc.SeedingMonth(), 4);
    EXPECT_TRUE(doc.IsNaturalSuccession());
    EXPECT_TRUE(doc.IsUsePelora());
    EXPECT_EQ(doc.WorkInfo()->WorkName(), u"県道法面緑化工事");
    EXPECT_EQ(doc.WorkInfo()->CreatedReportYM()->Year(), 2004);
    EXPECT_EQ(doc.SiteCondition()->SlopePitch(), Money(u"1.5"));
    EXPECT_EQ(doc.ObservationInfo()->CityID(), 12);
    ASSERT_EQ(doc.Materials()->Count(), 2);
    EXPECT_EQ(doc.Materials()->Item(2)->MaterialName(), u"高度化成肥料");
    // Guards Item(3), which raises on a shorter list. A failed ASSERT leaves only this helper; the
    // test that called it goes on.
    ASSERT_EQ(doc.UsedPlants()->Count(), 3);
    EXPECT_EQ(doc.UsedPlants()->Item(3)->PlantName(), u"ススキ");
    EXPECT_EQ(doc.FoundationWorkInfo()->FoundationWorks()->Count(), 2);
    EXPECT_EQ(doc.VegetationWorkInfo()->VegetationWorkID(), 3);
    ASSERT_EQ(doc.CombinationCalcTable()->Count(), 2);
    EXPECT_EQ(doc.CombinationCalcTable()->TotalWm2(), Money(u"2.34")); // 100 ÷ 64 + 50 ÷ 64 = 1.56 + 0.78
    ASSERT_EQ(doc.PlantInfoForWorks()->Count(), 1);
    EXPECT_EQ(doc.PlantInfoForWorks()->Item(1)->FamilyName(), u"マメ科");
    EXPECT_EQ(doc.ReportInfo()->Chapter(5), 1);
    EXPECT_EQ(doc.ReportInfo()->SelectedPlants()->Count(), 1);
}

// Most numbers start at -999, but not every initial value means "nothing chosen": the selection
// type is ReasonToWorks and VegetationManagement is true.
TEST(GreenDataTest, NewDocumentIsCompleteWithInitialValues)
{
    const GreenData doc;
    for (const auto &part : Parts)
        EXPECT_NE(part.get(doc), nullptr) << part.name;
    EXPECT_EQ(doc.SeedingMonth(), -999);
    EXPECT_EQ(doc.BookType(), BookType::None);
    EXPECT_EQ(doc.TargetType(), TargetType::None);
    EXPECT_FALSE(doc.IsNaturalSuccession());
    EXPECT_FALSE(doc.IsUsePelora());
    EXPECT_EQ(doc.CombinationCalcTable()->Count(), 0);
    EXPECT_EQ(doc.CombinationCalcTable()->TotalWm2(), UnsetCurrency);
    EXPECT_EQ(doc.Materials()->Count(), 0);
    EXPECT_EQ(doc.UsedPlants()->Count(), 0);
    EXPECT_EQ(doc.PlantInfoForWorks()->Count(), 0);
    EXPECT_EQ(doc.SiteCondition()->SlopePitch(), UnsetCurrency);
    EXPECT_EQ(doc.WorkInfo()->CreatedReportYM()->Year(), -999);
    EXPECT_EQ(doc.FoundationWorkInfo()->SelectionType(), FoundationWorksSelectionType::ReasonToWorks);
    EXPECT_TRUE(doc.ReportInfo()->VegetationManagement());
    EXPECT_EQ(doc.VegetationWorkInfo()->VegetationWorkID(), -999);
}

TEST(GreenDataTest, CloneHasEqualValuesInOtherParts)
{
    const auto source = FilledDocument();
    const auto clone = source->GetClone();
    ExpectFilledValues(*clone);
    const auto sourceParts = PartsOf(*source);
    const auto cloneParts = PartsOf(*clone);
    for (std::size_t i = 0; i < std::size(Parts); ++i)
        EXPECT_NE(cloneParts[i], sourceParts[i]) << Parts[i].name;
    // Being a new list is not enough; the rows inside must be new objects with equal values, and
    // so must the list nested in the foundation work.
    EXPECT_NE(clone->CombinationCalcTable()->Item(1), source->CombinationCalcTable()->Item(1));
    EXPECT_EQ(clone->CombinationCalcTable()->Item(1)->A(), source->CombinationCalcTable()->Item(1)->A());
    EXPECT_NE(clone->FoundationWorkInfo()->FoundationWorks(),
              source->FoundationWorkInfo()->FoundationWorks());
}

TEST(GreenDataTest, ChangingTheCloneLeavesTheSource)
{
    const auto source = FilledDocument();
    const auto clone = source->GetClone();
    // The changes reach different depths: a value of a part, a row in a list, the length of a
    // list, a list within a part, and a scalar of the document. A clone that shared any of these
    // would alter the source.
    clone->SiteCondition()->SetSlopePitch(Money(u"2"));
    clone->CombinationCalcTable()->Item(1)->SetA(Money(u"1"));
    clone->Materials()->AddNew();
    clone->FoundationWorkInfo()->FoundationWorks()->Remove(1);
    clone->SetSeedingMonth(9);
    clone->WorkInfo()->SetWorkName(u"別工事");
    ExpectFilledValues(*source);
}

TEST(GreenDataTest, CloneSharesTheReportMonthAndTheSelectedPlants)
{
    const auto source = FilledDocument();
    const auto clone = source->GetClone();
    // These two objects are the exceptions to deep cloning, because WorkInfo::Copy and
    // ReportInfo::Copy pass their pointers on as they are.
    EXPECT_EQ(clone->WorkInfo()->CreatedReportYM(), source->WorkInfo()->CreatedReportYM());
    EXPECT_EQ(clone->ReportInfo()->SelectedPlants(), source->ReportInfo()->SelectedPlants());
    clone->ReportInfo()->SelectedPlants()->Add(2);
    // FilledDocument selected one plant; the second, added through the clone, shows up in the
    // source.
    EXPECT_EQ(source->ReportInfo()->SelectedPlants()->Count(), 2);
    clone->WorkInfo()->CreatedReportYM()->SetMonth(8);
    EXPECT_EQ(source->WorkInfo()->CreatedReportYM()->Month(), 8);
}

TEST(GreenDataTest, CopyReplacesTheTargetsPartsInsteadOfAppending)
{
    const auto source = FilledDocument();
    const auto target = FilledDocument();
    // The target now holds 2 + 5 = 7 materials. Appending would leave 9 after the copy, replacing
    // leaves the source's 2.
    for (int i = 0; i < 5; ++i)
        target->Materials()->AddNew();
    const auto oldMaterials = target->Materials();
    source->Copy(target);
    EXPECT_EQ(target->Materials()->Count(), source->Materials()->Count());
    EXPECT_EQ(target->CombinationCalcTable()->Count(), 2);
    EXPECT_NE(target->Materials(), oldMaterials);
    EXPECT_EQ(oldMaterials->Count(), 7); // a holder of the old part keeps it as it was
    ExpectFilledValues(*target);
}

TEST(GreenDataTest, PartsAreHeldByReference)
{
    const auto first = std::make_shared<GreenData>();
    const auto second = std::make_shared<GreenData>();
    // Both documents now hold the same object, so a change made through one is seen through the
    // other.
    second->SetSiteCondition(first->SiteCondition());
    first->SiteCondition()->SetSlopePitch(Money(u"1.8"));
    EXPECT_EQ(second->SiteCondition()->SlopePitch(), Money(u"1.8"));

    // A panel that holds a part keeps it alive after the document is gone.
    auto doc = std::make_shared<GreenData>();
    const auto site = doc->SiteCondition();
    // The weak pointer shows that the document is really destroyed by the reset, and that its part
    // does not keep it alive in turn.
    const std::weak_ptr<GreenData> watch = doc;
    doc.reset();
    EXPECT_TRUE(watch.expired());
    site->SetSlopeHeight(Money(u"12"));
    EXPECT_EQ(site->SlopeHeight(), Money(u"12"));

    // Null is accepted as a part and handed back as null; it is the copy that refuses it.
    first->SetReportInfo(nullptr);
    EXPECT_EQ(first->ReportInfo(), nullptr);
}

TEST(GreenDataTest, CopyIntoItselfKeepsEveryValue)
{
    const auto doc = FilledDocument();
    const auto before = PartsOf(*doc);
    const auto reportMonth = doc->WorkInfo()->CreatedReportYM();
    const auto selectedPlants = doc->ReportInfo()->SelectedPlants();
    // Another target loses its parts before the new ones arrive. Here source and target are one
    // object, so releasing first would destroy the very parts that are to be cloned.
    doc->Copy(doc);
    ExpectFilledValues(*doc);
    const auto after = PartsOf(*doc);
    for (std::size_t i = 0; i < std::size(Parts); ++i) {
        ASSERT_NE(after[i], nullptr) << Parts[i].name;
        EXPECT_NE(after[i], before[i]) << Parts[i].name << " is replaced by its clone";
    }
    // The parts around them are new, yet these two keep their identity, just as they do in a
    // clone.
    EXPECT_EQ(doc->WorkInfo()->CreatedReportYM(), reportMonth);
    EXPECT_EQ(doc->ReportInfo()->SelectedPlants(), selectedPlants);
}

TEST(GreenDataTest, FailedCopyIntoItselfLeavesTheDocumentAsItWas)
{
    const auto doc = FilledDocument();
    doc->SetVegetationWorkInfo(nullptr);
    const auto before = PartsOf(*doc);
    // Six parts stand before the missing one and could be cloned. The document must still hold its
    // old parts afterwards, so no clone may be put in place until all of them have succeeded.
    ExpectError([&] { doc->Copy(doc); }, errors::ObjectVariableNotSet, u"GreenData");
    EXPECT_EQ(PartsOf(*doc), before);
    EXPECT_EQ(doc->SeedingMonth(), 4);
}

TEST(GreenDataTest, CopyIntoNoDocumentFails)
{
    const GreenData doc;
    ExpectError([&] { doc.Copy(nullptr); }, errors::ObjectVariableNotSet, u"GreenData");
}

// The parameter is a position in Parts, the part to remove from the source.
class GreenDataMissingPartTest : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(GreenDataMissingPartTest, CopyStopsAtTheMissingPart)
{
    const std::size_t missing = GetParam();
    const auto source = FilledDocument();
    Parts[missing].drop(*source);
    const auto target = std::make_shared<GreenData>();
    // These values differ from those of FilledDocument, so it shows afterwards which scalars the
    // copy reached before it stopped.
    target->SetTargetType(TargetType::Tree);
    target->SetBookType(BookType::Brown);
    target->SetIsUsePelora(false);

    ExpectError([&] { source->Copy(target); }, errors::ObjectVariableNotSet, u"GreenData");

    const auto parts = PartsOf(*target);
    for (std::size_t i = 0; i < std::size(Parts); ++i) {
        // A new document starts with all ten parts, so a null from the missing position onwards
        // means that the copy released the target's parts before it filled them one by one.
        if (i < missing) {
            EXPECT_NE(parts[i], nullptr) << Parts[i].name << " was copied";
        } else {
            EXPECT_EQ(parts[i], nullptr) << Parts[i].name << " was released";
        }
    }
    // Scalars are written between the parts: SeedingMonth first, then TargetType
    // after FoundationWorkInfo, BookType after VegetationWorkInfo, and so on.
    EXPECT_EQ(target->SeedingMonth(), 4);
    // With VegetationWorkInfo missing, position 6, parts 0 to 5 are copied and TargetType has
    // become Shrub, but BookType is still Brown.
    EXPECT_EQ(target->TargetType(), missing > 5 ? TargetType::Shrub : TargetType::Tree);
    EXPECT_EQ(target->BookType(), missing > 6 ? BookType::Green : BookType::Brown);
    EXPECT_EQ(target->IsNaturalSuccession(), missing > 7);
    // The source has true here, yet the target keeps false even when the last part, ReportInfo, is
    // the missing one. The flag is therefore written after all the parts.
    EXPECT_FALSE(target->IsUsePelora());
    if (missing > 3) {
        EXPECT_EQ(target->Materials()->Count(), 2);
    }
}

// The end of Range is exclusive, which gives the positions 0 to 9, and each test carries the name
// of the part it removes.
INSTANTIATE_TEST_SUITE_P(EachPart, GreenDataMissingPartTest,
                         ::testing::Range<std::size_t>(0, std::size(Parts)),
                         [](const auto &info) { return std::string(Parts[info.param].name); });

// GetClone has no way around a missing part: it fails with the same error as a copy and returns no
// half-filled document.
TEST(GreenDataTest, CloneOfADocumentWithoutAPartFails)
{
    const auto doc = FilledDocument();
    doc->SetCombinationCalcTable(nullptr);
    ExpectError([&] { doc->GetClone(); }, errors::ObjectVariableNotSet, u"GreenData");
}

TEST(GreenDataTest, ErrorOfAPartStopsTheCopy)
{
    // A list element that is no object fails inside the list's own clone.
    const auto source = FilledDocument();
    // The list takes the null without an error, so the failure waits until the copy clones this
    // fourth element, and it names the list and not the document.
    source->UsedPlants()->Add(nullptr);
    const auto target = std::make_shared<GreenData>();
    ExpectError([&] { source->Copy(target); }, errors::ObjectVariableNotSet, u"UsedPlantInfoList");
    // Materials comes just before UsedPlants in the copying order, so it has arrived, while the
    // failed list leaves its place empty.
    EXPECT_NE(target->Materials(), nullptr);
    EXPECT_EQ(target->UsedPlants(), nullptr);
}

} // namespace

/*
 * Pins down the byte format of the combination data file and what loading and saving do when they
 * fail. The tests build bytes by hand or with FileBuilder, pass them through LoadCombiData,
 * SaveCombiData or the serializer, and compare bytes, items or the error raised. A failed load
 * keeps what it had read up to then, while a failed save must leave the old file as it was. The
 * fixtures give each test its own TempDir, but the FileTable is one shared instance, so its state
 * is checked after each test.
 */
#include <renewkit/CombiDataUtil.h>
#include <renewkit/CombiRefferenceListSerz.h>
#include <renewkit/FileTable.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

using namespace renewkit;
using automation::Currency;
using renewkit::test::FileBuilder;
using renewkit::test::FromHex;
using renewkit::test::ReadAll;
using renewkit::test::TempDir;
using renewkit::test::ToHex;
using renewkit::test::WriteAll;
using testsupport::RaisedBy;

namespace {

using automation::errors::DiskFull;
using automation::errors::PathNotFound;

/// The 20 bytes of a file holding an empty list.
const std::string EmptyListHex = "0E 00 3C 43 6F 6D 62 69 52 65 66 4C 69 73 74 3E 0A 00 00 00";
/// "<CombiRefItem>" as a text field, then version 10.
const std::string ItemHeadHex = "0E 00 3C 43 6F 6D 62 69 52 65 66 49 74 65 6D 3E 0A 00";
/// −999 as a fixed-point field.
const std::string UnsetCurHex = "90 90 67 FF FF FF FF FF";
/// ススキ in the code page.
const std::string Susuki = FromHex("83 58 83 58 83 4C");

// Load and Save both work on CombiData.dat in the test's directory, so a later call replaces the
// file of an earlier one.
class CombiDataUtilTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // The table outlives the test, so a file left open by a load or save that threw would
        // still hold its number here.
        EXPECT_EQ(FileTable::Instance().FreeFile(), 1) << "every file is closed after each call";
    }

    std::shared_ptr<CombiRefferenceList> Load(const std::string &bytes)
    {
        WriteAll(dir.Path("CombiData.dat"), bytes);
        auto list = std::make_shared<CombiRefferenceList>();
        LoadCombiData(path, list);
        return list;
    }

    /// Loads `bytes`, expecting the error `number`; returns what was read before it.
    std::shared_ptr<CombiRefferenceList> LoadFailing(const std::string &bytes, std::int32_t number)
    {
        // The list is created outside the call that throws, so the items read before the error can
        // still be looked at. The description is compared only for ProjectError, the error of a
        // tag that does not match.
        WriteAll(dir.Path("CombiData.dat"), bytes);
        auto list = std::make_shared<CombiRefferenceList>();
        const automation::Error error = RaisedBy([&] { LoadCombiData(path, list); });
        EXPECT_EQ(error.Number(), number);
        if (number == automation::errors::ProjectError) {
            EXPECT_EQ(error.Description(), u"データネームが一致しません。");
        }
        return list;
    }

    std::string Save(const std::shared_ptr<CombiRefferenceList> &list)
    {
        SaveCombiData(path, list);
        return ReadAll(dir.Path("CombiData.dat"));
    }

    TempDir dir;
    // Initialized from dir, so it must stay declared after it.
    std::u16string path = dir.Text("CombiData.dat");
};

// Gives the seven amounts consecutive raw values, so that each can be told from its neighbours:
// raw 15000 makes TreeA 15000 and G 15006. The class follows from the identifier, 101 giving 2,
// and expected records must use the same class.
std::shared_ptr<CombiRefferenceItem> NamedItem(std::int32_t id, std::u16string name, std::int64_t raw)
{
    auto item = std::make_shared<CombiRefferenceItem>();
    item->SetPlantID(id);
    item->SetPlantClass(id % 3);
    item->SetPlantName(std::move(name));
    item->SetTreeA(Currency::FromRaw(raw));
    item->SetShrubA(Currency::FromRaw(raw + 1));
    item->SetGrassA(Currency::FromRaw(raw + 2));
    item->SetB(Currency::FromRaw(raw + 3));
    item->SetE(Currency::FromRaw(raw + 4));
    item->SetF(Currency::FromRaw(raw + 5));
    item->SetG(Currency::FromRaw(raw + 6));
    return item;
}

// The 20 bytes are a 2-byte text length, the 14 bytes of the tag, a 2-byte version and a 2-byte
// count.
TEST_F(CombiDataUtilTest, EmptyListIsTwentyBytes)
{
    const std::string bytes = Save(std::make_shared<CombiRefferenceList>());
    EXPECT_EQ(ToHex(bytes), EmptyListHex);
    EXPECT_EQ(bytes.size(), 20u);
    EXPECT_EQ(Load(bytes)->Count(), 0);
}

// After the 18-byte item head come −999 as PlantID (19 FC FF FF, low byte first), 0 as PlantClass
// and a name length of 0, together 10 bytes. Seven amounts of 8 bytes follow: 18 + 10 + 56 = 84.
TEST_F(CombiDataUtilTest, NewItemCarriesTheUnsetValues)
{
    auto list = std::make_shared<CombiRefferenceList>();
    list->AddNew();
    std::string expected = "0E 00 3C 43 6F 6D 62 69 52 65 66 4C 69 73 74 3E 0A 00 01 00 " + ItemHeadHex +
                           " 19 FC FF FF 00 00 00 00 00 00";
    for (int i = 0; i < 7; ++i)
        expected += " " + UnsetCurHex;
    const std::string bytes = Save(list);
    EXPECT_EQ(ToHex(bytes), expected);
    EXPECT_EQ(bytes.size(), 20u + 84u) << "an item with an empty name is 84 bytes";
}

// Three characters take six bytes in the code page, and the length field must say 6, not 3.
TEST_F(CombiDataUtilTest, NameLengthCountsCodePageBytes)
{
    auto list = std::make_shared<CombiRefferenceList>();
    list->AddNew()->SetPlantName(u"ススキ");
    list->Item(1)->SetB(Currency::FromRaw(15000));
    const std::string bytes = Save(list);
    EXPECT_EQ(bytes.size(), 20u + 84u + 6u);
    // Skips the list header (20), the item head (18) and the two 4-byte numbers before the name.
    const std::string nameField = bytes.substr(20 + 18 + 8, 8);
    EXPECT_EQ(ToHex(nameField), "06 00 83 58 83 58 83 4C");
    // After the name field, 2 + 6 bytes, the three amounts TreeA, ShrubA and GrassA take 24 bytes
    // more. 15000 is 3A98 in hexadecimal, stored low byte first.
    EXPECT_EQ(ToHex(bytes.substr(20 + 18 + 8 + 8 + 24, 8)), "98 3A 00 00 00 00 00 00") << "B = 1.5";
    EXPECT_EQ(Load(bytes)->Item(1)->PlantName(), u"ススキ");
}

TEST_F(CombiDataUtilTest, WritesEveryFieldInItsPlace)
{
    // Ten distinct values: a write order that swapped any two fields shows here.
    auto list = std::make_shared<CombiRefferenceList>();
    list->Add(NamedItem(101, u"ススキ", 15000));
    EXPECT_EQ(ToHex(Save(list)), ToHex(FileBuilder().ListHeader(1).Item(101, 2, Susuki, 15000).Bytes()));
}

// Calls the serializer directly, because SaveCombiData takes no version. The file must be opened
// and closed here, and closed before it is read back.
TEST_F(CombiDataUtilTest, VersionWrittenIsTenWhateverTheCallerPasses)
{
    auto list = std::make_shared<CombiRefferenceList>();
    list->Add(NamedItem(5, u"", 0));
    const std::string expected = FileBuilder().ListHeader(1).Item(5, 2, "", 0).Bytes();
    for (std::int32_t formatVer : {10, 0, 9, 11, -1}) {
        FileTable &table = FileTable::Instance();
        const std::int16_t number = table.FreeFile();
        table.Open(number, dir.Path("serialized.dat"), FileMode::Output);
        CombiRefferenceListSerz().Serialize(list, number, formatVer);
        table.Close(number);
        EXPECT_EQ(ToHex(ReadAll(dir.Path("serialized.dat"))), ToHex(expected)) << formatVer;
    }
}

// The second record has negative numbers and an empty name, so sign and zero length are read as
// well. Its raw −9990000 is −999 in ten thousandths, the unset value.
TEST_F(CombiDataUtilTest, ReadsEveryFieldOfABuiltFile)
{
    const auto list =
        Load(FileBuilder().ListHeader(2).Item(101, 2, Susuki, 15000).Item(-5, -1, "", -9990000).Bytes());
    ASSERT_EQ(list->Count(), 2);
    const auto first = list->Item(1);
    EXPECT_EQ(first->PlantID(), 101);
    EXPECT_EQ(first->PlantClass(), 2);
    EXPECT_EQ(first->PlantName(), u"ススキ");
    EXPECT_EQ(first->TreeA(), Currency::FromRaw(15000));
    EXPECT_EQ(first->ShrubA(), Currency::FromRaw(15001));
    EXPECT_EQ(first->GrassA(), Currency::FromRaw(15002));
    EXPECT_EQ(first->B(), Currency::FromRaw(15003));
    EXPECT_EQ(first->E(), Currency::FromRaw(15004));
    EXPECT_EQ(first->F(), Currency::FromRaw(15005));
    EXPECT_EQ(first->G(), Currency::FromRaw(15006));
    EXPECT_EQ(list->Item(2)->PlantID(), -5);
    EXPECT_EQ(list->Item(2)->TreeA(), Currency(automation::UnsetValue));
}

// Two items share identifier 7 and must stay two, in their order. The third name mixes half-width
// kana with a circled digit, and its amounts start below zero: raw −3 gives G = −3 + 6 = 3.
TEST_F(CombiDataUtilTest, RoundTripsJapaneseNamesAndDuplicateIdsInOrder)
{
    auto list = std::make_shared<CombiRefferenceList>();
    list->Add(NamedItem(7, u"メドハギ", 1));
    list->Add(NamedItem(7, u"ヨモギ", 2));
    list->Add(NamedItem(3, u"ｽｽｷ①", -3));
    const std::string bytes = Save(list);
    const auto loaded = Load(bytes);
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(loaded->Item(1)->PlantName(), u"メドハギ");
    EXPECT_EQ(loaded->Item(2)->PlantName(), u"ヨモギ");
    EXPECT_EQ(loaded->Item(2)->PlantID(), 7);
    EXPECT_EQ(loaded->Item(3)->G(), Currency::FromRaw(3));
    EXPECT_EQ(Save(loaded), bytes) << "saving what was loaded gives the same bytes";
}

class CombiDataVersions : public CombiDataUtilTest, public testing::WithParamInterface<std::int16_t>
{
};

// The version is put into the list header and the item record alike, so neither place may refuse
// it or read the fields differently. G is 7 + 6 = 13.
TEST_P(CombiDataVersions, EveryVersionReadsAlike)
{
    const std::int16_t version = GetParam();
    const auto list = Load(FileBuilder().ListHeader(1, version).Item(42, 1, Susuki, 7, version).Bytes());
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->PlantID(), 42);
    EXPECT_EQ(list->Item(1)->G(), Currency::FromRaw(13));
}

INSTANTIATE_TEST_SUITE_P(Versions, CombiDataVersions, testing::Values(10, 0, 9, 11, -1, 32767));

class CombiDataCounts : public CombiDataUtilTest, public testing::WithParamInterface<std::int16_t>
{
};

TEST_P(CombiDataCounts, CountOfZeroOrLessIsAnEmptyList)
{
    // Item records after such a count are never read.
    EXPECT_EQ(Load(FileBuilder().ListHeader(GetParam()).Item(1, 1, "", 0).Bytes())->Count(), 0);
}

// The count is a signed 16-bit field; −32768 is its lowest value.
INSTANTIATE_TEST_SUITE_P(Counts, CombiDataCounts, testing::Values(0, -1, -32768));

// The count alone decides where reading ends; the loader does not ask that the file end there.
TEST_F(CombiDataUtilTest, BytesAfterTheLastRecordAreNotRead)
{
    const auto list = Load(FileBuilder().ListHeader(1).Item(1, 1, "", 0).Raw("trailing garbage").Bytes());
    EXPECT_EQ(list->Count(), 1);
}

// Both tags are 14 bytes long, so the length field does not tell them apart, only the text does.
TEST_F(CombiDataUtilTest, ItemTagInPlaceOfTheListTagFails)
{
    const std::string bytes = FileBuilder().Item(1, 1, "", 0).Bytes();
    EXPECT_EQ(LoadFailing(bytes, automation::errors::ProjectError)->Count(), 0);
}

TEST_F(CombiDataUtilTest, FirstFieldMustBeExactlyTheListTag)
{
    struct Row
    {
        const char *name;
        std::string field;
        std::int32_t number;
    };
    // Text that differs from the tag, or that cannot be decoded, counts as a mismatch. The last
    // two rows fail earlier, while the field is read: a length of −1 is an invalid argument, and a
    // length of 14 with only 6 bytes left in the file runs past its end.
    const Row rows[] = {
        {"otherCase", FileBuilder().Text("<combiRefList>").Bytes(), automation::errors::ProjectError},
        {"shorter", FileBuilder().Text("<CombiRefList").Bytes(), automation::errors::ProjectError},
        {"longer", FileBuilder().Text("<CombiRefList> ").Bytes(), automation::errors::ProjectError},
        {"fullWidth", FileBuilder().Text(FromHex("81 83 82 62")).Bytes(), automation::errors::ProjectError},
        {"empty", FileBuilder().Text("").Bytes(), automation::errors::ProjectError},
        {"noText", FileBuilder().Text(FromHex("3C 43 83")).Bytes(), automation::errors::ProjectError},
        {"undecodablePair", FileBuilder().Text(FromHex("85 40 85 40")).Bytes(),
         automation::errors::ProjectError},
        {"negativeLength", FromHex("FF FF 3C 43"), automation::errors::InvalidProcedureCall},
        {"lengthPastTheEnd", FromHex("0E 00 3C 43"), automation::errors::InputPastEndOfFile},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Adds version 10 and a count of 0, so a loader that let a wrong tag pass would return an
        // empty list without an error.
        const std::string bytes = row.field + FromHex("0A 00 00 00");
        EXPECT_EQ(LoadFailing(bytes, row.number)->Count(), 0);
    }
}

TEST_F(CombiDataUtilTest, WrongItemTagFailsAndKeepsTheItemsReadSoFar)
{
    FileBuilder broken;
    // The second record starts with the list tag. The 2 after its version stands where PlantID
    // would be, and must not reach the item, which keeps −999.
    broken.ListHeader(3).Item(1, 1, Susuki, 100).Text("<CombiRefList>").Int16(10).Int32(2);
    const auto list = LoadFailing(broken.Bytes(), automation::errors::ProjectError);
    ASSERT_EQ(list->Count(), 2) << "the item being read stays, with its initial values";
    EXPECT_EQ(list->Item(1)->PlantName(), u"ススキ");
    EXPECT_EQ(list->Item(1)->G(), Currency::FromRaw(106));
    EXPECT_EQ(list->Item(2)->PlantID(), -999);
}

TEST_F(CombiDataUtilTest, FileEndingInsideARecordFailsAndKeepsTheFieldsRead)
{
    const std::string whole = FileBuilder().ListHeader(2).Item(1, 1, "", 10).Item(2, 5, Susuki, 20).Bytes();
    // Three bytes less leave 5 of the 8 bytes of the last G, so every field before it is whole, F
    // being 20 + 5 = 25.
    const auto list = LoadFailing(whole.substr(0, whole.size() - 3), automation::errors::InputPastEndOfFile);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(1)->G(), Currency::FromRaw(16));
    const auto partial = list->Item(2);
    EXPECT_EQ(partial->PlantID(), 2);
    EXPECT_EQ(partial->PlantName(), u"ススキ");
    EXPECT_EQ(partial->F(), Currency::FromRaw(25));
    EXPECT_EQ(partial->G(), Currency(automation::UnsetValue)) << "the cut field is not set";
}

TEST_F(CombiDataUtilTest, FileEndingEarlierFailsAlike)
{
    const std::string header = FileBuilder().ListHeader(1).Bytes();
    // The last cut keeps the whole 20-byte header with its count of 1. The item is added to the
    // list before its tag is read, so one item is there when the read fails; the shorter cuts fail
    // inside the header and add none.
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{1}, std::size_t{10}, header.size() - 1, header.size()})
        EXPECT_EQ(LoadFailing(header.substr(0, cut), automation::errors::InputPastEndOfFile)->Count(),
                  cut == header.size() ? 1 : 0)
            << cut;
}

// 83 opens a two-byte character and nothing follows it. In a tag such bytes are a mismatch, but in
// a name they raise InvalidProcedureCall.
TEST_F(CombiDataUtilTest, NameBytesThatAreNoTextFail)
{
    const std::string bytes = FileBuilder().ListHeader(1).Item(1, 1, FromHex("83"), 0).Bytes();
    EXPECT_EQ(LoadFailing(bytes, automation::errors::InvalidProcedureCall)->Count(), 1);
}

// Loading does not clear the list, so a caller that wants only the file's items must pass an empty
// one.
TEST_F(CombiDataUtilTest, LoadingAppendsToAListThatHoldsItems)
{
    auto list = std::make_shared<CombiRefferenceList>();
    const auto earlier = list->AddNew();
    WriteAll(dir.Path("CombiData.dat"), FileBuilder().ListHeader(1).Item(8, 1, "", 0).Bytes());
    LoadCombiData(path, list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(1), earlier);
    EXPECT_EQ(earlier->PlantID(), -999) << "the earlier item is not overwritten";
    EXPECT_EQ(list->Item(2)->PlantID(), 8);
}

TEST_F(CombiDataUtilTest, SavingOverALongerFileLeavesOnlyTheNewContent)
{
    WriteAll(dir.Path("CombiData.dat"), std::string(5000, 'x'));
    EXPECT_EQ(ToHex(Save(std::make_shared<CombiRefferenceList>())), EmptyListHex);
}

TEST_F(CombiDataUtilTest, FileErrorsReachTheCaller)
{
    WriteAll(dir.Path("plain"), "x");
    auto list = std::make_shared<CombiRefferenceList>();
    list->AddNew();
    // Writes to /dev/full fail for lack of space. The next path treats a plain file as a
    // directory.
    EXPECT_EQ(RaisedBy([&] { SaveCombiData(u"/dev/full", list); }).Number(), DiskFull);
    EXPECT_EQ(RaisedBy([&] { SaveCombiData(dir.Text("plain/CombiData0.dat"), list); }).Number(),
              PathNotFound);
    EXPECT_EQ(RaisedBy([&] { LoadCombiData(dir.Text("missing.dat"), list); }).Number(),
              automation::errors::FileNotFound);
    EXPECT_EQ(RaisedBy([&] { LoadCombiData(dir.Text(""), list); }).Number(),
              automation::errors::PathFileAccessError);
    // The failed loads got no record to read, so the list still has just the item added above.
    EXPECT_EQ(list->Count(), 1);
}

/// A list of eight items: its file is 8 × 90 + 20 = 740 bytes.
std::shared_ptr<CombiRefferenceList> EightItems()
{
    auto list = std::make_shared<CombiRefferenceList>();
    for (int i = 0; i < 8; ++i)
        list->Add(NamedItem(i, u"ススキ", i));
    return list;
}

// Every test starts with a valid CombiData0.dat of two items, 194 bytes long, so the old file
// differs from the 740 bytes of EightItems in size and content. Comparing the directory listing as
// well shows a temporary file that a save left behind.
class FailedSaveTest : public CombiDataUtilTest
{
protected:
    void SetUp() override
    {
        old = FileBuilder().ListHeader(2).Item(11, 1, Susuki, 100).Item(12, 2, "", 200).Bytes();
        WriteAll(dir.Path("CombiData0.dat"), old);
    }

    /// The old file byte for byte, and nothing else in the directory.
    void ExpectOldFileAlone(const std::filesystem::path &where)
    {
        EXPECT_EQ(ToHex(ReadAll(where / "CombiData0.dat")), ToHex(old));
        EXPECT_EQ(test::Listing(where), std::vector<std::string>{"CombiData0.dat"});
    }

    std::string old;
};

TEST_F(FailedSaveTest, NameTheCodePageCannotHoldLeavesTheOldFile)
{
    auto list = EightItems();
    // The code page has no é. The name sits in the fifth item, so the four before it can be
    // encoded and the error comes only part way through the list.
    list->Item(5)->SetPlantName(u"Café");
    EXPECT_EQ(RaisedBy([&] { SaveCombiData(dir.Text("CombiData0.dat"), list); }).Number(),
              automation::errors::InvalidProcedureCall);
    ExpectOldFileAlone(dir.Path());
}

TEST_F(FailedSaveTest, WriteErrorPartWayLeavesTheOldFile)
{
    // Declared outside the block, whose end removes the size limit before the checks run.
    std::int32_t number = 0;
    {
        const test::FileSizeLimit failingDevice(300); // the new file fails after 300 of its 740 bytes
        number = RaisedBy([&] { SaveCombiData(dir.Text("CombiData0.dat"), EightItems()); }).Number();
    }
    EXPECT_EQ(number, DiskFull);
    ExpectOldFileAlone(dir.Path());
}

TEST_F(FailedSaveTest, ListBeyond32767ItemsLeavesTheOldFile)
{
    // One item more than the signed 16-bit count field can express.
    auto list = std::make_shared<CombiRefferenceList>();
    for (int i = 0; i < 32768; ++i)
        list->AddNew();
    EXPECT_EQ(RaisedBy([&] { SaveCombiData(dir.Text("CombiData0.dat"), list); }).Number(),
              automation::errors::Overflow);
    ExpectOldFileAlone(dir.Path());
}

TEST_F(FailedSaveTest, ReadOnlyDirectoryLeavesTheOldFile)
{
    namespace fs = std::filesystem;
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // The file itself is writable by everyone, so only the directory can refuse: a save that wrote
    // into the old file would succeed and fail the test.
    fs::permissions(dir.Path("CombiData0.dat"), fs::perms::all);
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                                    fs::perms::others_exec | fs::perms::group_read | fs::perms::others_read);
    const std::u16string target = dir.Text("CombiData0.dat");
    // Runs without privileges because root passes over permission bits. The verdict comes back as
    // a number, 0 for the expected error, and is checked outside.
    const int result = test::RunUnprivileged([&] {
        const std::int32_t number = RaisedBy([&] { SaveCombiData(target, EightItems()); }).Number();
        return number == automation::errors::PermissionDenied ? 0 : 1;
    });
    // Makes the directory writable again, which removing its content needs.
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(result, 0) << "the save fails with permission denied";
    ExpectOldFileAlone(dir.Path());
}

TEST_F(FailedSaveTest, SuccessfulSaveReplacesTheFileAndKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    // Mode 640 is set explicitly, because a file that takes the old one's place does not inherit
    // its mode by itself; the save has to carry it over.
    fs::permissions(dir.Path("CombiData0.dat"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveCombiData(dir.Text("CombiData0.dat"), EightItems());
    EXPECT_EQ(ReadAll(dir.Path("CombiData0.dat")).size(), 740u);
    EXPECT_EQ(fs::status(dir.Path("CombiData0.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(test::Listing(dir.Path()), std::vector<std::string>{"CombiData0.dat"});
}

TEST_F(FailedSaveTest, FileKnownOnlyByAnOpenHandleIsWrittenInPlace)
{
    // The memory file has no name in a directory, so no other file can be renamed over it and the
    // content must go into the file itself. Its size, seen through this handle, shows that it did.
    const int fd = ::memfd_create("CombiData0", 0);
    ASSERT_GE(fd, 0);
    SaveCombiData(automation::FromUtf8("/proc/self/fd/" + std::to_string(fd)), EightItems());
    EXPECT_EQ(::lseek(fd, 0, SEEK_END), 740);
    ::close(fd);
}

TEST_F(FailedSaveTest, SavingThroughALinkReplacesTheFileItPointsTo)
{
    std::filesystem::create_directory(dir.Path("data"));
    std::filesystem::rename(dir.Path("CombiData0.dat"), dir.Path("data/CombiData0.dat"));
    // The link's target is relative to the directory the link is in. Renaming a new file onto the
    // link's own name would turn the link into a plain file and leave the data behind it old.
    std::filesystem::create_symlink("data/CombiData0.dat", dir.Path("CombiData0.dat"));
    SaveCombiData(dir.Text("CombiData0.dat"), EightItems());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("CombiData0.dat")));
    EXPECT_EQ(ReadAll(dir.Path("data/CombiData0.dat")).size(), 740u);
    EXPECT_EQ(test::Listing(dir.Path("data")), std::vector<std::string>{"CombiData0.dat"});
}

// The check for null must come before the file is opened for writing, which could already empty
// it.
TEST_F(CombiDataUtilTest, NullListIsRefusedBeforeTheFileIsTouched)
{
    WriteAll(dir.Path("CombiData.dat"), FromHex(EmptyListHex));
    EXPECT_EQ(RaisedBy([&] { SaveCombiData(path, nullptr); }).Number(),
              automation::errors::ObjectVariableNotSet);
    EXPECT_EQ(ToHex(ReadAll(dir.Path("CombiData.dat"))), EmptyListHex);
}

// 32767 is the largest count the format holds. The raw amounts run from −100000 to 129362, so both
// signs occur, and the names change between lengths so that records do not line up.
TEST_F(CombiDataUtilTest, FullListOf32767ItemsRoundTrips)
{
    // Megabytes of records: every field lies across a buffer boundary somewhere.
    const std::u16string names[] = {u"", u"ススキ", u"ｶﾀｶﾅ", u"Kentucky 31 フェスク"};
    auto list = std::make_shared<CombiRefferenceList>();
    for (int i = 0; i < 32767; ++i)
        list->Add(NamedItem(i, names[i % 4], std::int64_t{i} * 7 - 100000));
    const auto loaded = Load(Save(list));
    ASSERT_EQ(loaded->Count(), 32767);
    // The counter is an int because a 16-bit one could not pass 32767 to end the loop. Items count
    // from 1 but were made from 0, hence i − 1. ASSERT stops at the first wrong item instead of
    // reporting thousands.
    for (int i = 1; i <= 32767; ++i) {
        const auto item = loaded->Item(static_cast<std::int16_t>(i));
        const std::int64_t raw = std::int64_t{i - 1} * 7 - 100000;
        ASSERT_EQ(item->PlantID(), i - 1);
        ASSERT_EQ(item->PlantClass(), (i - 1) % 3);
        ASSERT_EQ(item->PlantName(), names[(i - 1) % 4]);
        ASSERT_EQ(item->TreeA(), Currency::FromRaw(raw));
        ASSERT_EQ(item->GrassA(), Currency::FromRaw(raw + 2));
        ASSERT_EQ(item->G(), Currency::FromRaw(raw + 6)) << i;
    }
}

// The same limit with no earlier file at the path, so the error does not depend on there being one
// to replace.
TEST_F(CombiDataUtilTest, ListBeyond32767ItemsOverflows)
{
    auto list = std::make_shared<CombiRefferenceList>();
    for (int i = 0; i < 32768; ++i)
        list->AddNew();
    EXPECT_EQ(RaisedBy([&] { SaveCombiData(path, list); }).Number(), automation::errors::Overflow);
}

} // namespace

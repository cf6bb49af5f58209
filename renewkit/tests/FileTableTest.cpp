/*
 * Exercises the table that maps file numbers to open files: which number is handed out, what
 * reading and writing do in each mode, and which error number a failure raises. The tests work
 * through Open, Get and Close, mostly on files in a temporary directory, while RaisedBy catches
 * the error a call raises. The table is one shared instance, so a test has to close what it
 * opened, or a later test would find numbers taken.
 */
#include <renewkit/FileTable.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

using namespace renewkit;
using renewkit::test::TempDir;
using testsupport::RaisedBy;

namespace {

using automation::errors::DiskFull;
using automation::errors::PathNotFound;

class FileTableTest : public testing::Test
{
protected:
    FileTable &table = FileTable::Instance();
    TempDir dir;
};

TEST_F(FileTableTest, HandsOutTheLowestFreeNumber)
{
    // Asking for a number does not reserve it; 1 is taken only by the Open that follows.
    EXPECT_EQ(table.FreeFile(), 1);
    table.Open(1, dir.Path("a"), FileMode::Output);
    table.Open(3, dir.Path("b"), FileMode::Output);
    // With 1 and 3 open, the gap at 2 is offered and not 4.
    EXPECT_EQ(table.FreeFile(), 2);
    table.Close(1);
    table.Close(3);
    EXPECT_EQ(table.FreeFile(), 1);
}

TEST_F(FileTableTest, ReadsBackWhatWasWritten)
{
    table.Open(5, dir.Path("data"), FileMode::Output);
    table.Get(5).Write("abc", 3);
    table.Close(5);
    table.Open(5, dir.Path("data"), FileMode::Input);
    char got[3] = {};
    table.Get(5).Read(got, 3);
    table.Close(5);
    EXPECT_EQ(std::string(got, 3), "abc");
}

TEST_F(FileTableTest, RefusesBadNumbers)
{
    // Number 2 is in range but not open, 0 lies below the range and 256 above it; all three raise
    // the same error.
    EXPECT_EQ(RaisedBy([&] { table.Get(2); }).Number(), automation::errors::BadFileNameOrNumber);
    EXPECT_EQ(RaisedBy([&] { table.Get(0); }).Number(), automation::errors::BadFileNameOrNumber);
    EXPECT_EQ(RaisedBy([&] { table.Open(256, dir.Path("x"), FileMode::Output); }).Number(),
              automation::errors::BadFileNameOrNumber);
    table.Open(2, dir.Path("x"), FileMode::Output);
    EXPECT_EQ(RaisedBy([&] { table.Open(2, dir.Path("y"), FileMode::Output); }).Number(),
              automation::errors::FileAlreadyOpen);
    table.Close(2);
}

TEST_F(FileTableTest, RunsOutOfNumbersAfter255Files)
{
    // FreeFile gives 1, 2, 3 and so on here, because each number is opened before the next is
    // asked for. The closing loop can therefore count through the same range.
    for (std::int16_t n = 1; n <= FileTable::MaxNumber; ++n)
        table.Open(table.FreeFile(), dir.Path() / std::to_string(n), FileMode::Output);
    EXPECT_EQ(RaisedBy([&] { table.FreeFile(); }).Number(), automation::errors::TooManyFiles);
    for (std::int16_t n = 1; n <= FileTable::MaxNumber; ++n)
        table.Close(n);
    EXPECT_EQ(table.FreeFile(), 1);
}

struct OpenFailure
{
    const char *name;
    const char *path; ///< inside the test directory, which holds a regular file "plain"
    FileMode mode;
    std::int32_t number;
};

class FileTableOpenFailure : public FileTableTest, public testing::WithParamInterface<OpenFailure>
{
};

TEST_P(FileTableOpenFailure, RaisesThePlatformsFileError)
{
    test::WriteAll(dir.Path("plain"), "x");
    const OpenFailure &row = GetParam();
    EXPECT_EQ(RaisedBy([&] { table.Open(1, dir.Path(row.path), row.mode); }).Number(), row.number);
    // A refused Open leaves number 1 free, so the next row can use it again.
    EXPECT_FALSE(table.IsOpen(1));
}

// A missing file in an existing directory gives FileNotFound, but a parent that is missing or is a
// regular file gives PathNotFound. The row's name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileTableOpenFailure,
    testing::Values(
        OpenFailure{"missingFile", "missing", FileMode::Input, automation::errors::FileNotFound},
        OpenFailure{"missingDirectory", "missing/log.txt", FileMode::Append, PathNotFound},
        OpenFailure{"underARegularFile", "plain/log.txt", FileMode::Output, PathNotFound},
        OpenFailure{"directoryToRead", ".", FileMode::Input, automation::errors::PathFileAccessError},
        OpenFailure{"directoryToWrite", ".", FileMode::Output, automation::errors::PathFileAccessError}),
    [](const testing::TestParamInfo<OpenFailure> &info) { return std::string(info.param.name); });

TEST_F(FileTableTest, ReportsAFullDeviceWhenClosingAndFreesTheNumber)
{
    // /dev/full is the Linux device on which writing fails for lack of space. Write accepts the
    // three bytes and the failure appears at Close, which still has to free the number.
    table.Open(1, std::filesystem::path("/dev/full"), FileMode::Output);
    table.Get(1).Write("abc", 3);
    EXPECT_EQ(RaisedBy([&] { table.Close(1); }).Number(), DiskFull);
    EXPECT_FALSE(table.IsOpen(1));
}

TEST_F(FileTableTest, ReadingPastTheEndIsAnError)
{
    test::WriteAll(dir.Path("short"), "ab");
    table.Open(1, dir.Path("short"), FileMode::Input);
    char got[3];
    // Three bytes are asked of a file of two. The number stays open after the error and has to be
    // closed.
    EXPECT_EQ(RaisedBy([&] { table.Get(1).Read(got, 3); }).Number(), automation::errors::InputPastEndOfFile);
    table.Close(1);
}

TEST_F(FileTableTest, RefusesTheWrongDirection)
{
    table.Open(1, dir.Path("w"), FileMode::Output);
    char got[1];
    EXPECT_EQ(RaisedBy([&] { table.Get(1).Read(got, 1); }).Number(), automation::errors::BadFileMode);
    table.Close(1);
    table.Open(1, dir.Path("w"), FileMode::Input);
    EXPECT_EQ(RaisedBy([&] { table.Get(1).Write("a", 1); }).Number(), automation::errors::BadFileMode);
    table.Close(1);
}

TEST_F(FileTableTest, AppendsAtTheEnd)
{
    test::WriteAll(dir.Path("log"), "one");
    table.Open(1, dir.Path("log"), FileMode::Append);
    table.Get(1).Write("two", 3);
    table.Close(1);
    EXPECT_EQ(test::ReadAll(dir.Path("log")), "onetwo");
}

TEST_F(FileTableTest, OutputShortensALongerFile)
{
    test::WriteAll(dir.Path("data"), "a much longer earlier content");
    table.Open(1, dir.Path("data"), FileMode::Output);
    table.Get(1).Write("new", 3);
    table.Close(1);
    EXPECT_EQ(test::ReadAll(dir.Path("data")), "new");
}

TEST_F(FileTableTest, MovesLargeWritesAndReadsAcrossTheBuffer)
{
    std::string big(200000, '\0');
    // The pattern repeats only every 256 bytes (i = 37 gives 259, stored as 3), so data shifted by
    // a byte shows in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    table.Open(1, dir.Path("big"), FileMode::Output);
    // The single byte puts the large write one byte out of step with the start of the file. The
    // read below then takes all 200001 bytes in one call.
    table.Get(1).Write("x", 1);
    table.Get(1).Write(big.data(), big.size());
    table.Close(1);
    table.Open(1, dir.Path("big"), FileMode::Input);
    std::string got(big.size() + 1, '\0');
    table.Get(1).Read(got.data(), got.size());
    table.Close(1);
    EXPECT_EQ(got, "x" + big);
}

} // namespace

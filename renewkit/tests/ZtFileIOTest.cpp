/*
 * Checks that binary fields are read and written with the right widths, byte order and errors,
 * using real files in a temporary directory. The fixture tracks one open file number: Reading
 * fills "in" and opens it, Writing opens "out", and Written closes the number and gives back the
 * file's bytes. Errors are caught by RaisedBy and compared by number.
 */
#include <renewkit/FilePut.h>
#include <renewkit/FileTable.h>
#include <renewkit/ZtFileIO.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace renewkit;
using renewkit::test::FileBuilder;
using renewkit::test::FromHex;
using renewkit::test::TempDir;
using renewkit::test::ToHex;
using testsupport::RaisedBy;

namespace {

class ZtFileIOTest : public testing::Test
{
protected:
    // The file table is shared by the whole process, so a number left open by a failed test would
    // still be taken in the next one. This runs before `dir` is destroyed.
    void TearDown() override
    {
        if (number)
            FileTable::Instance().CloseQuietly(*number);
    }

    /// Opens a file holding `bytes` for reading.
    std::int16_t Reading(const std::string &bytes)
    {
        test::WriteAll(dir.Path("in"), bytes);
        return Open(FileMode::Input);
    }

    std::int16_t Writing() { return Open(FileMode::Output); }

    // Closes first, so that the bytes read back are complete. It needs an open number, and can be
    // called only once for each Reading or Writing.
    std::string Written()
    {
        FileTable::Instance().Close(*number);
        number.reset();
        return test::ReadAll(dir.Path(mode == FileMode::Input ? "in" : "out"));
    }

    ZtFileIO &io = ZtFileIO::Instance();
    TempDir dir;
    // Holds a value while the fixture has a file open; Written clears it so that TearDown does not
    // close the number again.
    std::optional<std::int16_t> number;
    FileMode mode = FileMode::Input;

private:
    std::int16_t Open(FileMode how)
    {
        // Remembered so that Written reads back the file that was opened.
        mode = how;
        number = FileTable::Instance().FreeFile();
        FileTable::Instance().Open(*number, dir.Path(how == FileMode::Input ? "in" : "out"), how);
        return *number;
    }
};

TEST_F(ZtFileIOTest, ReadsEachFieldLittleEndianAndMovesOn)
{
    // The fields carry no type marks, so the reads below must come in exactly this order; one read
    // of the wrong width would shift all that follow.
    const std::int16_t n = Reading(FromHex("19 FC FF FF"             // long −999
                                           "FE FF"                   // int −2
                                           "98 3A 00 00 00 00 00 00" // currency 1.5
                                           "00 00 00 00 00 00 F8 3F" // double 1.5
                                           "FF FF 00 00 01 00"       // true, false, true
                                           "06 00 83 58 83 58 83 4C" // ススキ
                                           "00 00"));                // empty text
    EXPECT_EQ(io.GetFileLong(n), -999);
    EXPECT_EQ(io.GetFileInt(n), -2);
    // Currency counts ten-thousandths: 98 3A is 0x3A98 = 15000, which is 1.5.
    EXPECT_EQ(io.GetFileCur(n), automation::Currency::FromRaw(15000));
    EXPECT_EQ(io.GetFileDbl(n), 1.5);
    EXPECT_TRUE(io.GetFileBool(n));
    EXPECT_FALSE(io.GetFileBool(n));
    EXPECT_TRUE(io.GetFileBool(n));
    EXPECT_EQ(io.GetFileStr(n), u"ススキ");
    EXPECT_EQ(io.GetFileStr(n), u"");
    EXPECT_EQ(RaisedBy([&] { io.GetFileInt(n); }).Number(), automation::errors::InputPastEndOfFile)
        << "reading past the end fails rather than giving 0";
}

TEST_F(ZtFileIOTest, FieldCutShortByTheEndOfTheFileIsAnError)
{
    struct Row
    {
        const char *hex;
        std::function<void(std::int16_t)> read;
    };
    // Each row lacks at least one byte: 1 of 2, 3 of 4, 7 of 8 and 7 of 8. The first text promises
    // 5 bytes and has 2; the second breaks off inside its length.
    const Row rows[] = {
        {"01", [&](std::int16_t n) { io.GetFileInt(n); }},
        {"19 FC FF", [&](std::int16_t n) { io.GetFileLong(n); }},
        {"90 90 67 FF FF FF FF", [&](std::int16_t n) { io.GetFileCur(n); }},
        {"00 00 00 00 00 00 F8", [&](std::int16_t n) { io.GetFileDbl(n); }},
        {"05 00 61 62", [&](std::int16_t n) { io.GetFileStr(n); }},
        {"05", [&](std::int16_t n) { io.GetFileStr(n); }},
    };
    for (const Row &row : rows) {
        const std::int16_t n = Reading(FromHex(row.hex));
        EXPECT_EQ(RaisedBy([&] { row.read(n); }).Number(), automation::errors::InputPastEndOfFile) << row.hex;
        // Called only to close the number, since the next Reading overwrites it.
        Written();
    }
}

TEST_F(ZtFileIOTest, RefusesANegativeTextLength)
{
    // FF FF is the length −1, which must be refused as such and not be taken as 65535 and end in a
    // read past the end.
    const std::int16_t n = Reading(FromHex("FF FF 41"));
    EXPECT_EQ(RaisedBy([&] { io.GetFileStr(n); }).Number(), automation::errors::InvalidProcedureCall);
}

TEST_F(ZtFileIOTest, WritesTextAsByteLengthAndCodePageBytes)
{
    const std::int16_t n = Writing();
    io.PutFileStr(n, u"ススキ");
    io.PutFileStr(n, u"");
    io.PutFileStr(n, u"<CombiRefItem>");
    EXPECT_EQ(
        ToHex(Written()),
        ToHex(FileBuilder().Text(FromHex("83 58 83 58 83 4C")).Text("").Text("<CombiRefItem>").Bytes()));
}

TEST_F(ZtFileIOTest, TextLongerThan32767BytesOverflowsAndWritesNothing)
{
    const std::int16_t n = Writing();
    io.PutFileStr(n, std::u16string(16383, u'ス') + u"a"); // 32 767 bytes: the longest text
    // 16384 characters of two bytes make 32768, one more than a signed 16-bit length can hold.
    EXPECT_EQ(RaisedBy([&] { io.PutFileStr(n, std::u16string(16384, u'ス')); }).Number(),
              automation::errors::Overflow);
    // Two length bytes and the first text: the refused one has left not even its length behind.
    EXPECT_EQ(Written().size(), 2u + 32767u);
}

TEST_F(ZtFileIOTest, TextTheCodePageCannotHoldIsRefusedAndNotWritten)
{
    const std::int16_t n = Writing();
    // Code page 932 has no "é". The text is converted as a whole before anything is written, so
    // "Caf" does not reach the file either.
    EXPECT_EQ(RaisedBy([&] { io.PutFileStr(n, u"Café"); }).Number(),
              automation::errors::InvalidProcedureCall);
    EXPECT_EQ(Written(), "");
}

TEST_F(ZtFileIOTest, WritesNumbersInTheReadersWidths)
{
    const std::int16_t n = Writing();
    PutFileInt(n, 10);
    PutFileLong(n, -999);
    PutFileCur(n, automation::Currency(automation::UnsetValue));
    PutFileCur(n, automation::Currency::FromRaw(15000));
    // The widths are 2, 4, 8 and 8 bytes. The third field is 0xFFFFFFFFFF679090 = −9990000
    // ten-thousandths, so the unset value is −999.
    EXPECT_EQ(ToHex(Written()), "0A 00 19 FC FF FF 90 90 67 FF FF FF FF FF 98 3A 00 00 00 00 00 00");
}

TEST_F(ZtFileIOTest, ClosedFileNumberIsABadFileNumber)
{
    EXPECT_EQ(RaisedBy([&] { io.GetFileInt(200); }).Number(), automation::errors::BadFileNameOrNumber);
    EXPECT_EQ(RaisedBy([&] { io.PutFileStr(200, u"a"); }).Number(), automation::errors::BadFileNameOrNumber);
}

TEST(ZtFileIOInstance, ASecondInstanceIsRefusedAndTheSharedOneStays)
{
    ZtFileIO &shared = ZtFileIO::Instance();
    const automation::Error error = RaisedBy([] { ZtFileIO another; });
    // 0x80040000 plus 1000. The literal does not fit a signed 32-bit integer, hence the cast.
    EXPECT_EQ(error.Number(), static_cast<std::int32_t>(0x800403E8u));
    EXPECT_EQ(error.Source(), u"ZtFileIO");
    EXPECT_EQ(error.Description(), u"インスタンスを生成することは出来ません。");
    EXPECT_EQ(&ZtFileIO::Instance(), &shared);
}

} // namespace

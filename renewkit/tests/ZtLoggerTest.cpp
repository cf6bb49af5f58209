/*
 * Checks the log lines that ZtLogger appends, in both its modes: closing the file after each
 * entry, or keeping it open until CloseLogFile or destruction. Several tests loop over the two
 * modes because bytes and errors must agree. StartLogging has to come before LogEvent. An open log
 * takes a number in the process-wide FileTable, so the tests ask that table about number 1 to see
 * whether a file is still open.
 */
#include <renewkit/FileTable.h>
#include <renewkit/ZtLogger.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

using namespace renewkit;
using renewkit::test::FromHex;
using renewkit::test::ReadAll;
using renewkit::test::TempDir;
using renewkit::test::ToHex;
using testsupport::RaisedBy;

namespace {

using automation::errors::DiskFull;
using automation::errors::PathNotFound;

class ZtLoggerTest : public testing::Test
{
protected:
    // Reads through a stream of its own, so it shows only what has reached the file, not what a
    // logger might still hold back.
    std::string Log() const { return ReadAll(dir.Path("Update.txt")); }

    // Declared before the logger and so destroyed after it: the log is closed before its directory
    // is removed.
    TempDir dir;
    ZtLogger logger;
};

struct LineCase
{
    const char *name;
    std::u16string text;
    // In the table only type 2 puts "[Error] " in front; 0, 1 and −2 add nothing.
    std::int32_t type;
    std::string bytes;
};

// Takes the parameter interface alone, because TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class ZtLoggerLines : public ZtLoggerTest, public testing::WithParamInterface<LineCase>
{
};

TEST_P(ZtLoggerLines, AppendsOneLineInTheCodePage)
{
    for (bool closeEachTime : {true, false}) {
        // The logger appends, so the second pass would otherwise find the first pass's line as
        // well.
        std::filesystem::remove(dir.Path("Update.txt"));
        ZtLogger each;
        each.StartLogging(dir.Text("Update.txt"), closeEachTime);
        each.LogEvent(GetParam().text, GetParam().type);
        each.CloseLogFile();
        EXPECT_EQ(ToHex(Log()), ToHex(GetParam().bytes)) << "closing each time: " << closeEachTime;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ZtLoggerLines,
    testing::Values(LineCase{"error", u"abc", 2, "[Error] abc\r\n"},
                    LineCase{"ordinary", u"abc", 1, "abc\r\n"}, LineCase{"typeZero", u"abc", 0, "abc\r\n"},
                    LineCase{"otherType", u"abc", -2, "abc\r\n"},
                    LineCase{"emptyLineFirst", u"\r\nDBのアップデート開始", 1,
                             "\r\n" + FromHex("44 42 82 CC 83 41 83 62 83 76 83 66 81 5B 83 67 8A 4A 8E 6E") +
                                 "\r\n"},
                    LineCase{"emptyText", u"", 1, "\r\n"},
                    LineCase{"japaneseError", u"DBのアップデートが失敗しました。", 2,
                             "[Error] DB" +
                                 FromHex("82 CC 83 41 83 62 83 76 83 66 81 5B 83 67 82 AA 8E B8 94 73 82 B5 "
                                         "82 DC 82 B5 82 BD 81 42") +
                                 "\r\n"}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

TEST_F(ZtLoggerTest, RefusesToLogBeforeStartLogging)
{
    const automation::Error error = RaisedBy([&] { logger.LogEvent(u"abc", 1); });
    // 0x80040000 plus 513.
    EXPECT_EQ(error.Number(), static_cast<std::int32_t>(0x80040201u));
    EXPECT_EQ(error.Description(), u"最初にStartLoggingメソッドを実行して下さい。");
    EXPECT_EQ(error.Source(), u"Renewkit")
        << "the program's name, as for errors without a source of their own";
    EXPECT_EQ(logger.LogPath(), u"");
}

TEST_F(ZtLoggerTest, StartLoggingWritesNothing)
{
    logger.StartLogging(dir.Text("Update.txt"), true);
    EXPECT_EQ(logger.LogPath(), dir.Text("Update.txt"));
    // When closing each time, the file is created by the first entry and not by StartLogging.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Update.txt")));
}

TEST_F(ZtLoggerTest, TwoRunsLeaveBothRunsInOrder)
{
    // Each run has its own logger, so the second finds an existing file and must append to it. The
    // line break in front of the run's name leaves an empty line between the runs.
    for (const std::u16string run : {u"first", u"second"}) {
        ZtLogger runLogger;
        runLogger.StartLogging(dir.Text("Update.txt"), true);
        runLogger.LogEvent(u"\r\n" + run, 1);
        runLogger.LogEvent(u"done", 2);
    }
    EXPECT_EQ(Log(), "\r\nfirst\r\n[Error] done\r\n\r\nsecond\r\n[Error] done\r\n");
}

TEST_F(ZtLoggerTest, ClosingEachTimeLetsTheFileBeMovedBetweenEntries)
{
    logger.StartLogging(dir.Text("Update.txt"), true);
    logger.LogEvent(u"one", 1);
    EXPECT_EQ(Log(), "one\r\n"); // on disk as soon as LogEvent returns
    // A file can be renamed here even while it is open, so the rename alone proves little. The
    // proof is that "two" lands in a new Update.txt: a file still open would have taken it under
    // the name moved.txt.
    std::filesystem::rename(dir.Path("Update.txt"), dir.Path("moved.txt"));
    logger.LogEvent(u"two", 1);
    EXPECT_EQ(ReadAll(dir.Path("moved.txt")), "one\r\n");
    EXPECT_EQ(Log(), "two\r\n");
    EXPECT_EQ(FileTable::Instance().FreeFile(), 1) << "no file stays open between entries";
}

TEST_F(ZtLoggerTest, KeptOpenTheFileIsWrittenAtOnceAndClosedByCloseLogFile)
{
    test::WriteAll(dir.Path("Update.txt"), "earlier\r\n");
    logger.StartLogging(dir.Text("Update.txt"), false);
    // In this mode StartLogging itself opens the file, and 1 is the number it gets when no other
    // is in use.
    EXPECT_TRUE(FileTable::Instance().IsOpen(1));
    logger.LogEvent(u"one", 1);
    EXPECT_EQ(Log(), "earlier\r\none\r\n");
    logger.CloseLogFile();
    EXPECT_FALSE(FileTable::Instance().IsOpen(1));
    // After CloseLogFile the logger does not open the file again by itself; the entry fails and
    // the log stays as it was.
    EXPECT_EQ(RaisedBy([&] { logger.LogEvent(u"late", 1); }).Number(),
              automation::errors::BadFileNameOrNumber);
    EXPECT_EQ(Log(), "earlier\r\none\r\n");
}

TEST_F(ZtLoggerTest, DestructionClosesTheFile)
{
    {
        ZtLogger open;
        open.StartLogging(dir.Text("Update.txt"), false);
        EXPECT_TRUE(FileTable::Instance().IsOpen(1));
    }
    EXPECT_FALSE(FileTable::Instance().IsOpen(1));
}

TEST_F(ZtLoggerTest, FullDeviceRaisesFromLogEvent)
{
    for (bool closeEachTime : {true, false}) {
        ZtLogger full;
        // /dev/full opens normally and fails each write for lack of space, so the error must come
        // from LogEvent and not from StartLogging.
        full.StartLogging(u"/dev/full", closeEachTime);
        EXPECT_EQ(RaisedBy([&] { full.LogEvent(u"abc", 1); }).Number(), DiskFull) << closeEachTime;
    }
    // The failed writes have left no number in use in either mode.
    EXPECT_EQ(FileTable::Instance().FreeFile(), 1);
}

TEST_F(ZtLoggerTest, EntryCutShortByAFullDiskIsTakenBackWhole)
{
    for (bool closeEachTime : {true, false}) {
        // Starts each pass from the same 9 bytes, on which the limit below depends.
        test::WriteAll(dir.Path("Update.txt"), "earlier\r\n");
        ZtLogger full;
        full.StartLogging(dir.Text("Update.txt"), closeEachTime);
        {
            // 9 bytes are there already and 5 more fit, so "abcde" can reach the file before the
            // write fails. The block ends the limit before the next entry is logged.
            const test::FileSizeLimit limit(9 + 5); // the entry's first five bytes fit
            EXPECT_EQ(RaisedBy([&] { full.LogEvent(u"abcdefghij", 1); }).Number(), DiskFull) << closeEachTime;
            EXPECT_EQ(Log(), "earlier\r\n") << closeEachTime;
        }
        // The same logger must go on working, with its entry starting right after "earlier" and
        // its line break.
        full.LogEvent(u"next", 1);
        full.CloseLogFile();
        EXPECT_EQ(Log(), "earlier\r\nnext\r\n") << closeEachTime;
    }
}

TEST_F(ZtLoggerTest, UnopenableLogRaisesAndTheNextEntryTriesAgain)
{
    const std::u16string path = dir.Text("later/Update.txt");
    logger.StartLogging(path, true);
    // The directory does not exist yet, and StartLogging has not noticed, as it opens nothing in
    // this mode. The failed entry is not kept for later: only "kept" is in the file at the end.
    EXPECT_EQ(RaisedBy([&] { logger.LogEvent(u"lost", 1); }).Number(), PathNotFound);
    std::filesystem::create_directory(dir.Path("later"));
    logger.LogEvent(u"kept", 1);
    EXPECT_EQ(ReadAll(dir.Path("later/Update.txt")), "kept\r\n");
}

TEST_F(ZtLoggerTest, KeptOpenALogUnderARegularFileFailsInStartLogging)
{
    test::WriteAll(dir.Path("plain"), "x");
    // A regular file in the place of a directory counts as a missing path. Kept open, the log is
    // opened at once, so StartLogging is what fails.
    EXPECT_EQ(RaisedBy([&] { logger.StartLogging(dir.Text("plain/Update.txt"), false); }).Number(),
              PathNotFound);
}

TEST_F(ZtLoggerTest, CharacterTheCodePageCannotHoldIsWrittenAsQuestionMark)
{
    logger.StartLogging(dir.Text("Update.txt"), true);
    logger.LogEvent(u"/home/josé/CombiData.dat を確認しました。", 1);
    logger.LogEvent(u"Café😀", 2);
    EXPECT_EQ(ToHex(Log()),
              ToHex("/home/jos?/CombiData.dat " + FromHex("82 F0 8A 6D 94 46 82 B5 82 DC 82 B5 82 BD 81 42") +
                    "\r\n[Error] Caf??\r\n"));
}

} // namespace

/*
 * Turns designs into JSON text and files and back again, checking that nothing is lost on the way
 * and that a failed save costs the user nothing. Text layout is checked through DesignToJson
 * alone, without touching the disk. The save tests put "old design" at the target first, make
 * SaveDesignFile fail in different ways, and then expect those same bytes still there. Failures
 * must arrive as DesignError.
 */
#include "DesignWriter.h"
#include "DesignReader.h"
#include "FailingDisk.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace host::tests {
namespace {

using automation::Currency;

// The samples are written in the writer's own layout, so that a design read
// and saved again is the same file to the byte: its history in version
// control shows only what the user changed.
class SampleFile : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SampleFile, IsWrittenBackToTheByte)
{
    // GetParam() is the bare file name of a sample; SamplePath turns it into the path that is both
    // parsed and read raw.
    const QString path = SamplePath(GetParam());
    EXPECT_EQ(QString::fromUtf8(DesignToJson(ReadDesignFile(path))), QString::fromUtf8(ReadAll(path)));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleFile,
                         ::testing::Values("tree-cut-slope.json", "grass-fill-slope.json"),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the name is cut at the first hyphen:
                             // "tree-cut-slope.json" becomes "tree". Names must also be unique, so
                             // a second sample beginning with "tree-" would need another rule
                             // here.
                             return std::string(info.param).substr(0, std::string(info.param).find('-'));
                         });

TEST(DesignWriter, WritesKeysInTheirFixedOrderNotAlphabetically)
{
    // Keys in alphabetical order and on one line, as another tool might write them.
    const HostDesign h = ReadDesignJson(
        R"({"bookType": "Gray", "plants": [{"germinatingDepth": 0.8, "overrides": {"G": 0.85, "D": 0.9},
            "plantID": 7, "plantName": "ススキ"}], "seedingMonth": 4, "siteArea": 1200.5,
            "work": {"createdReport": {"month": 3}, "workName": "法面 \"東\"\\1\n2"}})",
        QStringLiteral("o.json"));
    // Both texts are raw strings, so \" and \n here are JSON escapes that must appear as such in
    // the output, not a real quote or line break. The overrides go in as G, D and come out as D,
    // G. Keys the input did not give are not written, and the text ends with a line break.
    EXPECT_EQ(QString::fromUtf8(DesignToJson(h)), QStringLiteral(R"({
  "work": {
    "workName": "法面 \"東\"\\1\n2",
    "createdReport": {
      "month": 3
    }
  },
  "bookType": "Gray",
  "seedingMonth": 4,
  "siteArea": 1200.5,
  "plants": [
    {
      "plantID": 7,
      "plantName": "ススキ",
      "germinatingDepth": 0.8,
      "overrides": {
        "D": 0.9,
        "G": 0.85
      }
    }
  ]
}
)"));
}

TEST(DesignWriter, AnEmptyDesignKeepsAnEmptyPlantList)
{
    // The list stays as [] on one line although it has no entries, while unset values leave no key
    // at all.
    EXPECT_EQ(DesignToJson(NewHostDesign()), QByteArray("{\n  \"plants\": []\n}\n"));
}

TEST(DesignWriter, ControlCharactersInTextsAreEscaped)
{
    HostDesign h = NewHostDesign();
    h.design->WorkInfo()->SetCompanyName(u"緑\t化\x01");
    const QByteArray json = DesignToJson(h);
    EXPECT_NE(json.indexOf(R"("companyName": "緑\t化\u0001")"), -1) << json.toStdString();
    EXPECT_EQ(ReadDesignJson(json, QStringLiteral("c.json")).design->WorkInfo()->CompanyName(),
              u"緑\t化\x01");
}

TEST(DesignWriter, SavedDesignReadsBackTheSame)
{
    QTemporaryDir dir;
    for (const char *sample : {"tree-cut-slope.json", "grass-fill-slope.json"}) {
        HostDesign h = ReadDesignFile(SamplePath(sample));
        // The overrides count from 0, so this is the second plant. The two values are set here so
        // that the round trip also covers overrides.
        h.overrides[1].Of(Factor::G) = Cy(u"0.55");
        h.overrides[1].germinatingDepth = Cy(u"1.2");
        const QString path = dir.filePath(QString::fromUtf8(sample));
        SaveDesignFile(h, path);
        const HostDesign back = ReadDesignFile(path);
        // Equal text alone would also hold if the writer left out a field both times, so the next
        // lines compare some values directly.
        EXPECT_EQ(DesignToJson(back), DesignToJson(h)) << sample;
        EXPECT_EQ(back.overrides[1].Of(Factor::G), Cy(u"0.55"));
        EXPECT_EQ(back.overrides[1].germinatingDepth, Cy(u"1.2"));
        EXPECT_EQ(back.design->SiteCondition()->SoilType(), h.design->SiteCondition()->SoilType());
        // Hidden files are listed too, so a temporary file with "~" in its name would be seen. The
        // directory is shared by both samples and holds two designs by the second round, hence a
        // filter rather than an exact list.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("~")).size(),
                  0);
    }
}

TEST(DesignWriter, FailedSaveLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.json"));
    WriteAll(path, "old design");
    const HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    {
        // The block keeps the limit to the save itself; the old file is read back after the object
        // is gone.
        const FileSizeLimit limit(512);
        EXPECT_THROW(SaveDesignFile(h, path), DesignError);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old design"));
    // An exact list: the failed save may leave no partial or temporary file beside the old one,
    // hidden or not.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("d.json")});
    // A directory that does not exist must fail with the same exception type, so a caller needs
    // only one handler.
    EXPECT_THROW(SaveDesignFile(h, QStringLiteral("/nonexistent/dir/d.json")), DesignError);
}

TEST(DesignWriter, FailedFlushToDiskLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.json"));
    WriteAll(path, "old design");
    const HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    {
        const FailingDisk disk;
        // EXPECT_THROW would check only the type; the message is needed here, so the exception is
        // caught by hand.
        try {
            SaveDesignFile(h, path);
            ADD_FAILURE() << "saved although the flush failed";
        } catch (const DesignError &e) {
            // The system's reason must reach the user. The expected words come from strerror, so
            // the test does not depend on how the platform phrases EIO.
            EXPECT_NE(std::string(e.what()).find(std::strerror(EIO)), std::string::npos) << e.what();
        }
        // One counted call shows that the save got as far as the flush; without this check an
        // earlier failure could pass for the one meant.
        EXPECT_EQ(FailingDisk::Calls(), 1);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old design"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("d.json")});
}

// A value typed into the window that the reader refuses (A of two million,
// beyond its 1 000 000) would leave a file that cannot be opened again: the
// save fails naming the key and the range, and the old file stays.
TEST(DesignWriter, WhatTheReaderRefusesIsNotSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.json"));
    WriteAll(path, "old design");
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    // Item counts from 1 while the path in the message counts from 0, so Item(2) is reported as
    // plants[1].
    h.design->CombinationCalcTable()->Item(2)->SetA(Currency(2000000));
    try {
        SaveDesignFile(h, path);
        ADD_FAILURE() << "saved A = 2000000";
    } catch (const DesignError &e) {
        EXPECT_NE(std::string(e.what()).find(
                      "plants[1].expectedCount: 0～1000000 の数値が必要ですが、数値 2000000 です"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old design"));
}

} // namespace
} // namespace host::tests

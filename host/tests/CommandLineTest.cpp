#include "CommandLine.h"
#include "CsvReport.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "HeadlessJob.h"
#include "SeedTable.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace host::tests {
namespace {

using automation::Currency;

CommandLine Parse(std::initializer_list<const char *> args)
{
    QStringList list{QStringLiteral("greenhost")};
    for (const char *a : args)
        list << QString::fromUtf8(a);
    return ParseCommandLine(list);
}

TEST(CommandLine, ReadsOptionsInBothForms)
{
    const CommandLine c = Parse({"--png", "out", "--csv=r.csv", "--area", "1500.5", "--headless", "d.json"});
    EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
    EXPECT_EQ(c.designPath, QStringLiteral("d.json"));
    EXPECT_EQ(c.pngDirectory, QStringLiteral("out"));
    EXPECT_EQ(c.csvPath, QStringLiteral("r.csv"));
    EXPECT_EQ(c.siteArea, Cy(u"1500.5"));
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(Parse({"--step", "6"}).step, 6);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    EXPECT_EQ(Parse({"--", "--odd-name.json"}).designPath, QStringLiteral("--odd-name.json"));
}

TEST(CommandLine, RefusesWhatItCannotUse)
{
    struct Case
    {
        std::initializer_list<const char *> args;
        const char *message;
    };
    for (const Case &c : {Case{{"--frobnicate"}, "知らないオプションです: --frobnicate"},
                          Case{{"--png"}, "--png には値が必要です"}, Case{{"--png="}, "--png の値が空です"},
                          Case{{"--area", "-5"}, "--area には正の数（m2）が必要です: -5"},
                          Case{{"--area", "広い"}, "--area には正の数（m2）が必要です: 広い"},
                          Case{{"--step", "10"}, "--step には 1～9 の手順の番号が必要です: 10"},
                          Case{{"a.json", "b.json"}, "設計ファイルは一つだけ指定できます: b.json"}}) {
        EXPECT_EQ(Parse(c.args).error.toStdString(), c.message);
    }
}

TEST(CommandLine, HelpNamesEveryOption)
{
    const QString help = HelpText();
    for (const char *option : {"--png", "--csv", "--area", "--step", "--headless", "--help", "--version"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    EXPECT_TRUE(VersionText().startsWith(QStringLiteral("greenhost 1.")));
    EXPECT_EQ(DefaultPngDirectory(QStringLiteral("/x/tree-cut-slope.json")),
              QStringLiteral("tree-cut-slope-panels"));
}

TEST(HeadlessJob, PrintsTheTableAndRendersEveryPanel)
{
    QTemporaryDir dir;
    CommandLine c = Parse({"--png"});
    c.error.clear();
    c.designPath = SamplePath("tree-cut-slope.json");
    c.pngDirectory = dir.filePath(QStringLiteral("pictures"));
    c.csvPath = dir.filePath(QStringLiteral("r.csv"));
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadlessJob(c, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("合計"), std::string::npos);
    EXPECT_NE(out.str().find("7.83"), std::string::npos);
    const QStringList files = QDir(c.pngDirectory).entryList({QStringLiteral("*.png")});
    EXPECT_TRUE(files.contains(QStringLiteral("FormulaW.png")));
    EXPECT_TRUE(files.contains(QStringLiteral("plant-5-A.png")));
    EXPECT_TRUE(files.contains(QStringLiteral("plant-5-C.png")));
    EXPECT_TRUE(QFileInfo::exists(c.csvPath));
    EXPECT_NE(out.str().find(QDir(c.pngDirectory).absolutePath().toStdString()), std::string::npos);
}

TEST(HeadlessJob, BadDesignWritesNothing)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("bad.json"));
    WriteAll(design, R"({"site": {"soilType": "Granite"}})");
    const QString csv = dir.filePath(QStringLiteral("r.csv"));
    WriteAll(csv, "old");
    CommandLine c;
    c.designPath = design;
    c.pngDirectory = dir.filePath(QStringLiteral("pictures"));
    c.csvPath = csv;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessJob(c, out, err), 1);
    EXPECT_NE(err.str().find("site.soilType"), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(QFileInfo::exists(c.pngDirectory));
    EXPECT_EQ(ReadAll(csv), QByteArray("old"));
    EXPECT_EQ(ReadAll(design), QByteArray(R"({"site": {"soilType": "Granite"}})"));
}

TEST(HeadlessJob, NeedsADesign)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessJob(CommandLine{}, out, err), 2);
}

TEST(CsvReport, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.csv"));
    WriteAll(path, "old report");
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    ApplyFactors(h);
    const SeedTable table = BuildSeedTable(h);
    {
        const FileSizeLimit limit(256);
        EXPECT_THROW(WriteCsvReport(table, path), ReportError);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("r.csv")});
}

} // namespace
} // namespace host::tests

/*
 * Tests the command-line parser, the headless job from design file to printed table and pictures,
 * and the CSV writer. Most job tests fill in a CommandLine by hand, run the job on the tree sample
 * or an altered copy in a temporary directory, and then check the exit code, both streams and the
 * files left behind. The exit codes expected are 0 for a finished job, 1 for a refused design and
 * 2 when no design is given. TreeSampleWith and EditFirstPlant produce the altered JSON.
 */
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace host::tests {
namespace {

using automation::Currency;

// Puts the program name in front, because the parser is given the whole argument list, as main
// passes it.
CommandLine Parse(std::initializer_list<const char *> args)
{
    QStringList list{QStringLiteral("greenhost")};
    for (const char *a : args)
        list << QString::fromUtf8(a);
    return ParseCommandLine(list);
}

TEST(CommandLine, ReadsOptionsInBothForms)
{
    // Mixes a value in the next argument (--png out) with one after an equals sign (--csv=r.csv).
    // The file name follows --headless, which takes no value, so it must end up as the design
    // path.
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
    // After a bare "--" even a name that starts with dashes is taken as the design file.
    EXPECT_EQ(Parse({"--", "--odd-name.json"}).designPath, QStringLiteral("--odd-name.json"));
}

TEST(CommandLine, RefusesWhatItCannotUse)
{
    struct Case
    {
        std::initializer_list<const char *> args;
        const char *message;
    };
    // Messages are compared whole, so each has to name the argument at fault. The step 10 is the
    // first number above the range 1 to 9. One case writes the design file as d.json and as
    // ./d.json: comparing the two texts would not show that the report would overwrite the design.
    for (const Case &c :
         {Case{{"--frobnicate"}, "知らないオプションです: --frobnicate"},
          Case{{"--png"}, "--png には値が必要です"}, Case{{"--png="}, "--png の値が空です"},
          Case{{"--area", "-5"}, "--area には正の数（m2）が必要です: -5"},
          Case{{"--area", "広い"}, "--area には正の数（m2）が必要です: 広い"},
          Case{{"--step", "10"}, "--step には 1～9 の手順の番号が必要です: 10"},
          Case{{"a.json", "b.json"}, "設計ファイルは一つだけ指定できます: b.json"},
          Case{{"--pdf"}, "--pdf には値が必要です"},
          Case{{"d.json", "--csv", "./d.json"}, "--csv が設計ファイルそのものを指しています: ./d.json"},
          Case{{"d.json", "--pdf=d.json"}, "--pdf が設計ファイルそのものを指しています: d.json"},
          Case{{"d.json", "--csv", "r", "--pdf", "r"}, "--csv と --pdf が同じファイルを指しています: r"}}) {
        EXPECT_EQ(Parse(c.args).error.toStdString(), c.message);
    }
}

TEST(CommandLine, HelpNamesEveryOption)
{
    const QString help = HelpText();
    // This list is kept by hand; a new option is checked only once it is added here.
    for (const char *option :
         {"--png", "--csv", "--pdf", "--area", "--step", "--headless", "--help", "--version"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    EXPECT_TRUE(VersionText().startsWith(QStringLiteral("greenhost 1.")));
    // The folder and the .json ending are dropped and "-panels" is added.
    EXPECT_EQ(DefaultPngDirectory(QStringLiteral("/x/tree-cut-slope.json")),
              QStringLiteral("tree-cut-slope-panels"));
}

TEST(HeadlessJob, PrintsTheTableAndRendersEveryPanel)
{
    QTemporaryDir dir;
    // A bare --png yields a command with an error, so the error is cleared and the paths the job
    // needs are set by hand.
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
    // The formula, C once (it is the same for every plant), A, B and D to G
    // for each of the five plants and the eleven questions of the flow.
    EXPECT_EQ(files.size(), 1 + 1 + 5 * 6 + 11);
    EXPECT_TRUE(files.contains(QStringLiteral("FormulaW.png")));
    EXPECT_TRUE(files.contains(QStringLiteral("C.png")));
    // The last of five plants has the number 5, so the numbers in the file names start at 1.
    EXPECT_TRUE(files.contains(QStringLiteral("plant-5-A.png")));
    EXPECT_TRUE(files.contains(QStringLiteral("plant-5-G.png")));
    EXPECT_FALSE(files.contains(QStringLiteral("plant-5-C.png")));
    // The printed count has to agree with the files found above: 1 + 1 + 30 + 11 = 43.
    EXPECT_NE(out.str().find("画像 43 枚を"), std::string::npos);
    EXPECT_TRUE(QFileInfo::exists(c.csvPath));
    EXPECT_NE(out.str().find(QDir(c.pngDirectory).absolutePath().toStdString()), std::string::npos);
}

TEST(HeadlessJob, BadDesignWritesNothing)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("bad.json"));
    WriteAll(design, R"({"site": {"soilType": "Granite"}})");
    const QString csv = dir.filePath(QStringLiteral("r.csv"));
    // An earlier report is put in place, so the test can tell a file left alone from one emptied
    // or replaced.
    WriteAll(csv, "old");
    CommandLine c;
    c.designPath = design;
    c.pngDirectory = dir.filePath(QStringLiteral("pictures"));
    c.csvPath = csv;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessJob(c, out, err), 1);
    EXPECT_NE(err.str().find("site.soilType"), std::string::npos) << err.str();
    // The refusal comes before any output: not even part of the table may be printed.
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(QFileInfo::exists(c.pngDirectory));
    EXPECT_EQ(ReadAll(csv), QByteArray("old"));
    EXPECT_EQ(ReadAll(design), QByteArray(R"({"site": {"soilType": "Granite"}})"));
}

// The tree sample with `edit` applied to its JSON.
QByteArray TreeSampleWith(const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject root = QJsonDocument::fromJson(ReadAll(SamplePath("tree-cut-slope.json"))).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

// Qt's JSON values are copies, so the edited plant has to be stored back into the array and the
// array back into the root; without either step the edit would be lost. The root needs at least
// one plant.
void EditFirstPlant(QJsonObject &root, const std::function<void(QJsonObject &)> &edit)
{
    QJsonArray plants = root[u"plants"].toArray();
    QJsonObject first = plants[0].toObject();
    edit(first);
    plants[0] = first;
    root[u"plants"] = plants;
}

// The headless job on the tree sample with its first plant edited.
int RunWithFirstPlant(const std::function<void(QJsonObject &)> &edit, std::ostream &out, std::ostream &err)
{
    // Removed with everything in it when the function returns, so callers can check only the exit
    // code and the two streams.
    QTemporaryDir dir;
    CommandLine c;
    c.designPath = dir.filePath(QStringLiteral("d.json"));
    WriteAll(c.designPath, TreeSampleWith([&](QJsonObject &root) { EditFirstPlant(root, edit); }));
    c.pngDirectory = dir.filePath(QStringLiteral("pictures"));
    return RunHeadlessJob(c, out, err);
}

struct HostileDesign
{
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores.
    const char *name;
    std::function<void(QJsonObject &)> edit;
    const char *message; // what the error says after "greenhost: <design>: "
};

class HostileDesigns : public ::testing::TestWithParam<HostileDesign>
{
};

// A design the job cannot finish is refused before anything is written,
// with the file, the place and what is wrong.
TEST_P(HostileDesigns, AreRefusedNamingTheFileAndThePlace)
{
    QTemporaryDir dir;
    CommandLine c;
    c.designPath = dir.filePath(QStringLiteral("d.json"));
    WriteAll(c.designPath, TreeSampleWith(GetParam().edit));
    c.pngDirectory = dir.filePath(QStringLiteral("pictures"));
    c.csvPath = dir.filePath(QStringLiteral("r.csv"));
    // All three kinds of output are requested, so that the absence of each one below means
    // something.
    c.pdfPath = dir.filePath(QStringLiteral("r.pdf"));
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessJob(c, out, err), 1);
    // Compared whole, including the line end: the refusal is exactly one line, with nothing before
    // or after it.
    EXPECT_EQ(err.str(), "greenhost: " + c.designPath.toStdString() + ": " + GetParam().message + "\n");
    EXPECT_FALSE(QFileInfo::exists(c.pngDirectory));
    EXPECT_FALSE(QFileInfo::exists(c.csvPath));
    EXPECT_FALSE(QFileInfo::exists(c.pdfPath));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileDesigns,
    ::testing::Values(
        // Without a method the B panel cannot be drawn: refused at once, not
        // after the first pictures.
        HostileDesign{
            "no_work_method",
            [](QJsonObject &root) {
                // Only the method is taken out; the other values of the section stay, so the
                // refusal can come from nothing else.
                QJsonObject work = root[u"vegetationWork"].toObject();
                work.remove(u"vegetationWorkID");
                root[u"vegetationWork"] = work;
            },
            "vegetationWork.vegetationWorkID: 植生工法が選ばれていません。次のいずれかの名前"
            "（Syusisanpukou, Kyakudofukitukekou, Syokuseikizaifukitukekou, Harisibakou, "
            "Syokuseimatkou, Syokuseisitokou, Sujisibakou, Syokuseisujikou, Syokuseidonoukou）が必要です"},
        // B × C × … × G = 10⁻²⁴: W = 20 ÷ 10⁻²⁴ is beyond the fixed-point range.
        HostileDesign{"overflow",
                      [](QJsonObject &root) {
                          EditFirstPlant(root, [](QJsonObject &plant) {
                              QJsonObject overrides;
                              // 0.0001 is the smallest override the reader accepts, so the file
                              // itself is read without complaint and the failure comes from
                              // calculating W. A is left out because it is not a key allowed under
                              // overrides.
                              for (const char16_t *f : {u"B", u"C", u"D", u"E", u"F", u"G"})
                                  overrides[QString::fromUtf16(f)] = 0.0001;
                              plant[u"overrides"] = overrides;
                          });
                      },
                      "植物 1「ヤシャブシ」の W(g/m2): オーバーフローしました。"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HeadlessJob, ADeviceIsNotReadAsADesign)
{
    QTemporaryDir dir;
    CommandLine c;
    c.designPath = QStringLiteral("/dev/zero");
    c.pngDirectory = dir.filePath(QStringLiteral("pictures"));
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessJob(c, out, err), 1);
    // The reader's own message, path included, is passed on with the program name in front.
    EXPECT_EQ(err.str(),
              "greenhost: /dev/zero: 通常のファイルではありません（装置やパイプ、フォルダは設計ファイルとして"
              "読みません）\n");
    EXPECT_FALSE(QFileInfo::exists(c.pngDirectory));
}

// A name with a terminal's escape sequence (clear the screen) is printed
// with its control characters written out.
TEST(HeadlessJob, ControlCharactersOfNamesReachTheTerminalEscaped)
{
    std::ostringstream out, err;
    ASSERT_EQ(
        RunWithFirstPlant([](QJsonObject &p) { p[u"plantName"] = QStringLiteral("ヤシャ\x1b[2J\u009bブシ"); },
                          out, err),
        0)
        << err.str();
    EXPECT_NE(out.str().find("ヤシャ\\x1b[2J\\u009bブシ"), std::string::npos) << out.str();
    // Searches all of the output, so a raw ESC is caught wherever the name is printed.
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
    EXPECT_EQ(out.str().find("\xC2\x9B"), std::string::npos); // U+009B in UTF-8
}

// A table of "-" says which plant lacks what.
TEST(HeadlessJob, SaysWhichPlantLacksWhat)
{
    std::ostringstream out, err;
    // Missing plant data is no error: the job returns 0 and lists the reasons. Both reasons for
    // this plant stand on one line, D before G.
    ASSERT_EQ(RunWithFirstPlant(
                  [](QJsonObject &p) {
                      p.remove(u"plantClass");
                      QJsonObject properties = p[u"properties"].toObject();
                      // Purity sits in the nested properties object, which is a copy and has to be
                      // stored back, unlike plantClass, which is removed from the plant directly.
                      properties.remove(u"purity");
                      p[u"properties"] = properties;
                  },
                  out, err),
              0)
        << err.str();
    // July is outside ヤシャブシ's season 3～6, and without a class there is no
    // correction for it.
    EXPECT_NE(
        out.str().find("求められない値があります（表の「-」）:\n"
                       "  植物 1「ヤシャブシ」: D: 7月は播種適期の外で、分類（plantClass）がありません、"
                       "G: 純度（properties.purity）がありません\n"),
        std::string::npos)
        << out.str();
}

TEST(HeadlessJob, NeedsADesign)
{
    std::ostringstream out, err;
    // The same code that main returns for a bad command line, distinct from the 1 for a design
    // that is refused.
    EXPECT_EQ(RunHeadlessJob(CommandLine{}, out, err), 2);
}

TEST(CsvReport, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.csv"));
    WriteAll(path, "old report");
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    // The factors have to be applied before the table is built from the design.
    ApplyFactors(h);
    const SeedTable table = BuildSeedTable(h);
    {
        // Lives only inside these braces, so the limit is in force for the failing write and not
        // for the checks that follow.
        const FileSizeLimit limit(256);
        EXPECT_THROW(WriteCsvReport(table, path), ReportError);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("r.csv")});
}

} // namespace
} // namespace host::tests

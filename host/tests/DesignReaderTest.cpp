/*
 * Tests how a JSON design becomes a HostDesign and how unusable input is refused. The two sample
 * files and a short inline text check the values read, including those left unset. Two tables of
 * bad input follow, one of JSON texts and one of paths, each run through a parameterized test that
 * expects a DesignError with a given message. The last tests make a pipe and an oversized file
 * themselves, in a temporary directory.
 */
#include "DesignReader.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace host::tests {
namespace {

using automation::Currency;

TEST(DesignReader, ReadsTheTreeSampleIntoParallelLists)
{
    const HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    const auto &design = *h.design;
    ASSERT_EQ(design.CombinationCalcTable()->Count(), 5);
    EXPECT_EQ(h.plantProperties->Count(), 5);
    EXPECT_EQ(design.UsedPlants()->Count(), 5);
    EXPECT_EQ(h.overrides.size(), 5u);
    // The calculation table and the plant lists count from 1, while `overrides` counts from 0.
    // Comparing the names at each position catches lists of equal length whose order differs.
    for (std::int16_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(design.CombinationCalcTable()->Item(i)->PlantName(),
                  h.plantProperties->Item(i)->PlantName());
        EXPECT_EQ(design.UsedPlants()->Item(i)->PlantName(), h.plantProperties->Item(i)->PlantName());
    }
    EXPECT_EQ(design.CombinationCalcTable()->Item(1)->PlantName(), u"ヤシャブシ");
    EXPECT_EQ(design.CombinationCalcTable()->Item(1)->A(), Currency(20));
    EXPECT_EQ(design.BookType(), terracore::BookType::Green);
    EXPECT_EQ(design.TargetType(), terracore::TargetType::Tree);
    EXPECT_EQ(design.SiteCondition()->SlopePitch(), Cy(u"0.8"));
    EXPECT_EQ(design.SiteCondition()->SoilType(), terracore::SoilType::HardRock);
    EXPECT_EQ(design.SiteCondition()->Direction(), terracore::Direction::South);
    EXPECT_EQ(design.ObservationInfo()->Precipitarion(), Currency(890));
    // The design keeps the method as a number, although the file gives it by name.
    EXPECT_EQ(design.VegetationWorkInfo()->VegetationWorkID(), 3);
    EXPECT_EQ(design.VegetationWorkInfo()->MaterialThickness(), 5);
    EXPECT_EQ(design.SeedingMonth(), 7);
    EXPECT_EQ(h.siteArea, Currency(1200));
    const auto p = h.plantProperties->Item(3);
    // A value that is not given comes back as UnsetValue, so it can be told from a real 0.
    EXPECT_EQ(p->ColdGeHigh(), automation::UnsetValue);
    EXPECT_EQ(p->GerminatingRateLow(), Currency(50));
    EXPECT_EQ(p->Purity(), 90);
    EXPECT_EQ(p->PlantClass(), terracore::PlantClass::ArboreousPlant);
}

TEST(DesignReader, ReadsTheGrassSample)
{
    const HostDesign h = ReadDesignFile(SamplePath("grass-fill-slope.json"));
    EXPECT_EQ(h.design->SiteCondition()->KirimoriClass(), terracore::KirimoriClass::Morido);
    EXPECT_EQ(h.design->SiteCondition()->SoilType(), terracore::SoilType::SandySoil);
    EXPECT_EQ(h.design->VegetationWorkInfo()->VegetationWorkID(), 1);
    // The reader accepts only 1 to 100 for this key, so the unset marker cannot be mistaken for a
    // thickness that was given.
    EXPECT_EQ(h.design->VegetationWorkInfo()->MaterialThickness(), automation::UnsetValue);
    EXPECT_EQ(h.plantProperties->Item(2)->PlantName(), u"クリーピングレッドフェスク");
}

TEST(DesignReader, ReadsOverridesAndAGivenDepth)
{
    const HostDesign h = ReadDesignJson(R"({"plants": [{"plantName": "ススキ", "germinatingDepth": 0.8,
        "overrides": {"D": 0.9, "G": 0.85}}]})",
                                        QStringLiteral("o.json"));
    ASSERT_EQ(h.overrides.size(), 1u);
    // The depth stands beside "overrides" in the JSON, not inside it, yet lands in the same record
    // as the factors.
    EXPECT_EQ(h.overrides[0].germinatingDepth, Cy(u"0.8"));
    EXPECT_EQ(h.overrides[0].Of(Factor::D), Cy(u"0.9"));
    EXPECT_EQ(h.overrides[0].Of(Factor::G), Cy(u"0.85"));
    // A factor the file leaves out has no value at all, so it stays distinct from any number that
    // was given.
    EXPECT_FALSE(h.overrides[0].Of(Factor::B).has_value());
}

struct BrokenFile
{
    // Serves as the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    const char *json;
    const char *message; // what the error must say
};

class BrokenDesign : public ::testing::TestWithParam<BrokenFile>
{
};

TEST_P(BrokenDesign, IsReportedWithItsPlaceAndWhatWasExpected)
{
    const BrokenFile &f = GetParam();
    try {
        // The second argument only labels the messages; no file of that name has to exist.
        ReadDesignJson(QByteArray(f.json), QStringLiteral("broken.json"));
        // Reached when the reader accepts the text. Without it, a case that raises no error would
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const DesignError &e) {
        // A fragment is enough here, so a table entry can leave the rest of the message open, as
        // "broken.json:1:" does with the column.
        EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
    }
}

// Syntax errors give line and column, counted in characters: the four characters of 法面工事 count as
// four, where their 12 bytes of UTF-8 would turn column 31 into 39. Other errors give the path of
// the key, with plants counted from 0, so plants[1] is the second one. Several cases sit just past
// a limit, such as month 13 and thickness 0. A null is refused for siteArea, so it is not the same
// as leaving the key out.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenDesign,
    ::testing::Values(
        BrokenFile{"missing_comma", "{\n  \"bookType\": \"Green\"\n  \"targetType\": \"Tree\"\n}",
                   "broken.json:3:4: JSON の構文エラー: 「,」か「}」が必要です"},
        BrokenFile{"unterminated_string", "{\"work\": {\"workName\": \"法面", "broken.json:1:"},
        BrokenFile{"garbage_at_end", "{}\n}",
                   "broken.json:2:1: JSON の構文エラー: 値の後に余分な文字があります"},
        BrokenFile{"japanese_before_error", "{\"work\": {\"workName\": \"法面工事\" \"x\": 1}}",
                   "broken.json:1:31: JSON の構文エラー: 「,」か「}」が必要です"},
        BrokenFile{"top_level_array", "[1, 2]", "broken.json: (全体): オブジェクトが必要ですが、配列 です"},
        BrokenFile{
            "unknown_soil", R"({"site": {"soilType": "Granite"}})",
            "broken.json: site.soilType: 次のいずれかの名前（SandySoil, CohesiveSoil, ConglomeraticSoil, "
            "SoftRock, HardRock, BrokenRock）が必要ですが、文字列 \"Granite\" です"},
        BrokenFile{"enum_by_number", R"({"bookType": 3})",
                   "bookType: 次のいずれかの名前（Brown, Gray, Green, "
                   "Pelora）が必要ですが、数値 3 です"},
        BrokenFile{"pitch_as_text", R"({"site": {"slopePitch": "1:0.8"}})",
                   "site.slopePitch: 0.0001～1000 の数値が必要ですが、文字列 \"1:0.8\" です"},
        BrokenFile{"fractional_month", R"({"seedingMonth": 5.5})",
                   "seedingMonth: 1～12 の整数が必要ですが、数値 5.5 です"},
        BrokenFile{"month_13", R"({"plants": [{"properties": {"seedingSeasonEnd1": 13}}]})",
                   "plants[0].properties.seedingSeasonEnd1: 1～12 の整数が必要ですが、数値 13 です"},
        BrokenFile{"purity_over_100", R"({"plants": [{}, {"properties": {"purity": 120}}]})",
                   "plants[1].properties.purity: 0～100 の整数が必要ですが、数値 120 です"},
        BrokenFile{"unknown_key", R"({"plants": [{"plantName": "ススキ", "purity": 90}]})",
                   "plants[0].purity: 知らないキーです（使えるキー: plantID, plantName"},
        BrokenFile{"unknown_factor", R"({"plants": [{"overrides": {"A": 10}}]})",
                   "plants[0].overrides.A: 知らないキーです（使えるキー: B, C, D, E, F, G）"},
        BrokenFile{"plants_not_array", R"({"plants": {"plantName": "ススキ"}})",
                   "plants: 配列が必要ですが、オブジェクト です"},
        BrokenFile{"flag_as_text", R"({"isUsePelora": "yes"})",
                   "isUsePelora: true か false の値が必要ですが、文字列 \"yes\" です"},
        BrokenFile{"name_as_number", R"({"work": {"workName": 12}})",
                   "work.workName: 文字列が必要ですが、数値 12"},
        BrokenFile{"thickness_zero", R"({"vegetationWork": {"materialThickness": 0}})",
                   "vegetationWork.materialThickness: 1～100 の整数が必要ですが、数値 0 です"},
        BrokenFile{"null_area", R"({"siteArea": null})",
                   "siteArea: 0.0001～100000000 の数値が必要ですが、null です"},
        BrokenFile{"value_as_written", R"({"site": {"soilAcidity": 14.6}})",
                   "site.soilAcidity: 0～14 の数値が必要ですが、数値 14.6 です"},
        BrokenFile{"factor_zero", R"({"plants": [{"overrides": {"G": 0}}]})",
                   "plants[0].overrides.G: 0.0001～10000000 の数値が必要ですが、数値 0 です"},
        BrokenFile{"factor_negative", R"({"plants": [{"overrides": {"C": -0.5}}]})",
                   "plants[0].overrides.C: 0.0001～10000000 の数値が必要ですが、数値 -0.5 です"}),
    [](const auto &info) { return std::string(info.param.name); });

struct UnreadablePath
{
    const char *name;
    const char *path;
    // Holds only the part after the path; the test puts the path and a colon in front.
    const char *message;
};

class UnreadablePaths : public ::testing::TestWithParam<UnreadablePath>
{
};

// What is not a regular file is refused before anything is read: /dev/zero
// would be read without end. A missing file is named as well.
TEST_P(UnreadablePaths, AreRefusedWithTheirName)
{
    const UnreadablePath &p = GetParam();
    try {
        ReadDesignFile(QString::fromUtf8(p.path));
        FAIL() << "no error";
    } catch (const DesignError &e) {
        // Unlike the JSON table, this compares the whole text, so the path has to come first and
        // nothing may follow the reason.
        EXPECT_EQ(std::string(e.what()), std::string(p.path) + ": " + p.message);
    }
}

// These paths need no set-up by the test. The text for the missing file includes the system's own
// wording for that error.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadablePaths,
    ::testing::Values(
        UnreadablePath{
            "endless_device", "/dev/zero",
            "通常のファイルではありません（装置やパイプ、フォルダは設計ファイルとして読みません）"},
        UnreadablePath{
            "folder", "/",
            "通常のファイルではありません（装置やパイプ、フォルダは設計ファイルとして読みません）"},
        UnreadablePath{"missing", "/nonexistent/design.json", "開けません（No such file or directory）"}),
    [](const auto &info) { return std::string(info.param.name); });

// Opening a pipe for reading normally blocks until something opens it for writing. Nothing does so
// here, so a reader that simply opened it would hang the test instead of failing it.
TEST(DesignReader, APipeIsRefusedWithoutWaitingForAWriter)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("design.json"));
    // Has to be an ASSERT: if the pipe could not be made, the reader would throw DesignError for a
    // missing file and the test would pass for the wrong reason.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_THROW(ReadDesignFile(fifo), DesignError);
}

TEST(DesignReader, AFileBeyondTheLimitIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.json"));
    {
        // The inner braces close the file before the reader opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over is the smallest size to be refused: the limit is 64 × 1024 × 1024 =
        // 67108864 bytes, and the file has 67108865.
        ASSERT_TRUE(file.resize(MaxDesignFileBytes + 1)); // sparse: no disk space taken
    }
    try {
        ReadDesignFile(path);
        FAIL() << "no error";
    } catch (const DesignError &e) {
        // Both sizes are written out in the expected text, so a change of MaxDesignFileBytes has
        // to be made here as well.
        EXPECT_NE(
            std::string(e.what()).find("ファイルが大きすぎます（67108865 バイト、上限 67108864 バイト）"),
            std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace host::tests

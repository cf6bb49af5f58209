/*
 * Checks the seed quantities of the host from the design file to the printed table and the CSV
 * report. Sample designs are read, their factors derived and a SeedTable built; the expected
 * figures are worked out by hand beside the checks. The main rule is where rounding happens: W is
 * shown to two decimals, while the mix and the order start from the unrounded W. The report tests
 * then cover the text of the file, its quoting, and that a stopped or failed write leaves the
 * folder as it was.
 */
#include "SeedTable.h"
#include "CsvReport.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "FailingDisk.h"
#include "SeedTablePrinter.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <testsupport/AutomationTesting.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace host::tests {
namespace {

using automation::Currency;
using namespace Qt::StringLiterals;
using automation::UnsetCurrency;

// Takes the three steps in the order they depend on each other: the file gives the design,
// ApplyFactors fills in the factors in place, and BuildSeedTable calculates with them. Tests that
// change the design do the same steps themselves, to get in between reading and deriving.
SeedTable TableOf(const char *sample)
{
    HostDesign h = ReadDesignFile(SamplePath(sample));
    ApplyFactors(h);
    return BuildSeedTable(h);
}

TEST(SeedTable, TreeSampleByHand)
{
    const SeedTable t = TableOf("tree-cut-slope.json");
    // ASSERT rather than EXPECT, because the rows are indexed below and a short table would be
    // read past its end.
    ASSERT_EQ(t.rows.size(), 5u);
    // ヤシャブシ: 20 ÷ (0.45 × 0.15 × 0.7 × 0.3 × 1200 × 0.6 = 10.206) = 1.959632 → 1.96;
    // per m³ at 5 cm: 1.96 × 100 ÷ 5 = 39.2. The mix per 1.0 m³ and the order
    // start from the unrounded 1.959632: 39.1926 g, and for 1200 m² 2351.56 g,
    // rounded up to 2.36 kg.
    const SeedTableRow &r = t.rows[0];
    EXPECT_EQ(r.wm2, Cy(u"1.96"));
    EXPECT_EQ(r.wm3, Cy(u"39.2"));
    EXPECT_EQ(r.mixQuantity, Cy(u"39.1926"));
    EXPECT_EQ(r.orderKg, Cy(u"2.36"));
    // Without B: 20 ÷ 68.04 = 0.29.
    EXPECT_EQ(r.wm2WithoutDepth, Cy(u"0.29"));
    // ヤマハンノキ 10 ÷ 10.63125 = 0.94; コマツナギ 20 ÷ 15.1875 = 1.32;
    // ヨモギ 100 ÷ 115.2 = 0.87; メドハギ 50 ÷ 18.225 = 2.74.
    EXPECT_EQ(t.rows[1].wm2, Cy(u"0.94"));
    EXPECT_EQ(t.rows[2].wm2, Cy(u"1.32"));
    EXPECT_EQ(t.rows[3].wm2, Cy(u"0.87"));
    EXPECT_EQ(t.rows[4].wm2, Cy(u"2.74"));
    EXPECT_EQ(t.totalA, Currency(200));
    // The total agrees with the rows as shown: 1.96 + 0.94 + 1.32 + 0.87 + 2.74 = 7.83, and per m³
    // 7.83 × 100 ÷ 5 = 156.6.
    EXPECT_EQ(t.totalWm2, Cy(u"7.83"));
    EXPECT_EQ(t.totalWm3, Cy(u"156.6"));
    // メドハギ orders 2.743484 × 1200 = 3292.18 g → 3.30 kg (3.29 from the
    // rounded 2.74); all five: 2.36 + 1.13 + 1.59 + 1.05 + 3.30.
    EXPECT_EQ(t.rows[4].orderKg, Cy(u"3.3"));
    EXPECT_EQ(t.totalOrderKg, Cy(u"9.43"));
    EXPECT_EQ(t.quantityBasis, QStringLiteral("（1.0m3当り）"));
    EXPECT_EQ(t.workMethodName, QStringLiteral("植生基材吹付工"));
}

TEST(SeedTable, GrassSampleOrdersWithoutB)
{
    const SeedTable t = TableOf("grass-fill-slope.json");
    // トールフェスク: 1000 ÷ (1 × 1 × 0.8 × 500 × 0.95 = 380) = 2.631579 g/m², shown
    // 2.63; per 100 m² 263.1579 g; for 3000 m²: 7894.74 g → 7.90 kg.
    const SeedTableRow &r = t.rows[0];
    // This design leaves B out, so W with B and the quantity per m³ are unset instead of 0, and
    // the mix and the order use W without B.
    EXPECT_EQ(r.wm2, UnsetCurrency);
    EXPECT_EQ(r.wm2WithoutDepth, Cy(u"2.63"));
    EXPECT_EQ(r.wm3, UnsetCurrency);
    EXPECT_EQ(r.mixQuantity, Cy(u"263.1579"));
    EXPECT_EQ(r.orderKg, Cy(u"7.9"));
    // ヨモギ: 100 ÷ (0.4 × 10000 × 0.8 = 3200) = 0.03125 g/m², shown 0.03; for
    // 3000 m² 93.75 g → 0.10 kg (0.03 × 3000 = 90 g would order 0.09 kg).
    EXPECT_EQ(t.rows[3].wm2WithoutDepth, Cy(u"0.03"));
    EXPECT_EQ(t.rows[3].mixQuantity, Cy(u"3.125"));
    EXPECT_EQ(t.rows[3].orderKg, Cy(u"0.1"));
    EXPECT_EQ(t.quantityBasis, QStringLiteral("（100m2当り）"));
    // A column without figures has an unset total too; a 0 would read as a calculated quantity.
    EXPECT_EQ(t.totalWm2, UnsetCurrency);
    EXPECT_EQ(t.totalWm2WithoutDepth, Cy(u"3.79"));
    // 7.90 + 1.92 + 0.36 + 0.10 + 1.12 (メドハギ 0.370370 × 3000 = 1111.11 g).
    EXPECT_EQ(t.totalOrderKg, Cy(u"11.4"));
}

TEST(SeedTable, ThirtyCentimetresKeepsBToFourDecimals)
{
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    // The thickness has to be set before ApplyFactors, because B is derived from it: 0.75 ÷ 5 =
    // 0.15 in the sample as it stands, 0.75 ÷ 30 = 0.025 here.
    h.design->VegetationWorkInfo()->SetMaterialThickness(30);
    ApplyFactors(h);
    const SeedTable t = BuildSeedTable(h);
    // ヤシャブシ: B = 0.75 ÷ 30 = 0.025 (0.03 to two decimals would cut W by
    // 17 %). 20 ÷ (0.45 × 0.025 × 0.7 × 0.3 × 1200 × 0.6 = 1.701) = 11.757790 →
    // 11.76; per m³ 11.76 × 100 ÷ 30 = 39.2; the mix 11.757790 × 100 ÷ 30 =
    // 39.1926 g; for 1200 m² 14109.35 g → 14.11 kg.
    const SeedTableRow &r = t.rows[0];
    EXPECT_EQ(r.Of(Factor::B), Cy(u"0.025"));
    EXPECT_EQ(r.wm2, Cy(u"11.76"));
    EXPECT_EQ(r.wm3, Cy(u"39.2"));
    EXPECT_EQ(r.mixQuantity, Cy(u"39.1926"));
    EXPECT_EQ(r.orderKg, Cy(u"14.11"));
}

TEST(SeedTable, OverriddenFactorsAreMarked)
{
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    // The overrides count from 0 like the rows, unlike Item of the design's table, so 2 is the
    // third plant, コマツナギ. The figure is entered before ApplyFactors so that it takes the place of
    // the derived 0.5.
    h.overrides[2].Of(Factor::E) = Cy(u"0.6");
    ApplyFactors(h);
    const SeedTable t = BuildSeedTable(h);
    // The mark belongs to one factor of one plant: neither D of the same plant nor E of another
    // may carry it.
    EXPECT_TRUE(t.rows[2].IsOverridden(Factor::E));
    EXPECT_FALSE(t.rows[2].IsOverridden(Factor::D));
    EXPECT_FALSE(t.rows[0].IsOverridden(Factor::E));
    // コマツナギ with E 0.6: 20 ÷ 18.225 = 1.10.
    EXPECT_EQ(t.rows[2].wm2, Cy(u"1.1"));
    std::ostringstream out;
    PrintSeedTable(t, out);
    // The asterisk behind the figure is how the printed table shows an entered factor.
    EXPECT_NE(out.str().find("0.6*"), std::string::npos) << out.str();
}

TEST(SeedTable, OrderIsRoundedUpToTenGrams)
{
    // 1.96 × 1200 = 2352 g goes up to 2360 g, while exactly 2500 g stays as it is. 0.01 g still
    // orders the smallest step of 10 g; 10 g stays 10 g and 10.01 g becomes 20 g.
    EXPECT_EQ(OrderKilograms(1.96, Currency(1200)), Cy(u"2.36"));
    EXPECT_EQ(OrderKilograms(2.5, Currency(1000)), Cy(u"2.5"));
    EXPECT_EQ(OrderKilograms(0.01, Currency(1)), Cy(u"0.01"));
    EXPECT_EQ(OrderKilograms(0.01, Currency(1000)), Cy(u"0.01"));
    EXPECT_EQ(OrderKilograms(0.01, Currency(1001)), Cy(u"0.02"));
    // 0.1 × 100 is 10.000000000000002 in binary: the grams are taken to four
    // decimals first, so exactly 10 g are not rounded up to 20 g.
    EXPECT_EQ(OrderKilograms(0.1, Currency(100)), Cy(u"0.01"));
    // Without an area there is no order, which is different from an order of 0 kg.
    EXPECT_EQ(OrderKilograms(1, UnsetCurrency), UnsetCurrency);
}

TEST(SeedTable, PrintsRowsAndTotals)
{
    std::ostringstream out;
    PrintSeedTable(TableOf("tree-cut-slope.json"), out);
    const std::string text = out.str();
    EXPECT_NE(text.find("工法: 植生基材吹付工"), std::string::npos);
    EXPECT_NE(text.find("配合量(g)（1.0m3当り）"), std::string::npos);
    // Every seed quantity to two decimals; the mix from the unrounded W.
    EXPECT_NE(text.find("1.96      0.29      39.20                  39.19"), std::string::npos) << text;
    // The totals differ in the same way: 7.83 × 100 ÷ 5 = 156.60, but the unrounded 7.8287 gives a
    // mix of 156.57.
    EXPECT_NE(text.find("7.83      1.33     156.60                 156.57"), std::string::npos) << text;
}

TEST(CsvReport, HoldsTheTableAsUtf8WithBom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.csv"));
    // The empty function means no progress calls, and the fixed day keeps the 作成日 line the same on
    // every run.
    ASSERT_TRUE(WriteCsvReport(TableOf("tree-cut-slope.json"), path, {}, QDate(2026, 5, 12)));
    const QByteArray bytes = ReadAll(path);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The byte order mark is three bytes long and is cut off before decoding, or it would stick to
    // the first field.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The design summary, the day, the eleven answers of a cut slope with a
    // woody target, an empty line, the header, five plants, the totals and
    // the empty rest after the last CRLF.
    const QStringList head{
        QStringLiteral("工事名,県道上田真田線 道路改良工事 切土のり面緑化"),
        QStringLiteral("施工場所,長野県上田市真田町"),
        QStringLiteral("基準書,のり面保護工施工管理技術テキスト"),
        QStringLiteral("緑化目標,高木林型"),
        QStringLiteral("工法,植生基材吹付工"),
        QStringLiteral("吹付厚(cm),5"),
        QStringLiteral("施工時期,7月"),
        QStringLiteral("施工面積(m2),1200"),
        QStringLiteral("作成日,2026-05-12"),
        QStringLiteral("選定の回答"),
        QStringLiteral("勾配,1 : 0.8"),
        QStringLiteral("土壌硬度,30 mm"),
        QStringLiteral("切盛区分,切土のり面"),
        QStringLiteral("緑化目標,高木林型"),
        QStringLiteral("岩質,硬岩"),
        QStringLiteral("風化の程度,亀裂面風化"),
        QStringLiteral("亀裂間隔,50 cm 未満"),
        QStringLiteral("浸食を受けやすいか,いいえ"),
        QStringLiteral("肥沃な土か,いいえ"),
        QStringLiteral("木本類導入工法,播種工"),
        QStringLiteral("主構成種,先駆性植物"),
        QString(),
    };
    // 22 head lines, the header, 5 plants, the totals and the empty rest make 30. It is an ASSERT
    // because lines[h + 7], the last of them, is read below.
    ASSERT_EQ(lines.size(), head.size() + 1 + 5 + 1 + 1);
    EXPECT_EQ(lines.mid(0, head.size()), head);
    const qsizetype h = head.size();
    EXPECT_EQ(lines[h], QStringLiteral("No,植物名,区分,A,B,C,D,E,F,G,手入力,W(g/m2),W(B無)(g/m2),W(g/m3),"
                                       "配合量(g)（1.0m3当り）,発注量(kg)"));
    // Every seed quantity to two decimals; the mix and the order from the
    // unrounded W (see TreeSampleByHand).
    EXPECT_EQ(lines[h + 1],
              QStringLiteral("1,ヤシャブシ,主構成種,20,0.15,0.45,0.7,0.3,1200,0.6,,1.96,0.29,39.20,"
                             "39.19,2.36"));
    // The cells without a total stay empty but keep their commas: seven empty fields, B to G and
    // 手入力, stand between 200 and 7.83, so the sums remain under their headers.
    EXPECT_EQ(lines[h + 6], QStringLiteral(",合計,,200,,,,,,,,7.83,1.33,156.60,156.57,9.43"));
    EXPECT_TRUE(lines[h + 7].isEmpty());
}

TEST(CsvReport, QuotesFieldsWithCommasAndQuotes)
{
    SeedTable t;
    // The name holds both a comma and quotes. The whole field is put in quotes and each inner
    // quote is doubled, so that it still reads as one field.
    t.summary = {{QStringLiteral("工事名"), QStringLiteral("A工区, \"北\""), {}}};
    const QStringList lines = CsvReportLines(t, QDate(2026, 5, 12));
    EXPECT_EQ(lines[0], QStringLiteral("工事名,\"A工区, \"\"北\"\"\""));
}

// A plant name and the CSV field it must become. The field is given as it stands in the file, with
// its outer quotes and doubled inner quotes where it needs them.
struct FormulaCase
{
    const char *name;
    const char16_t *text;
    const char16_t *field;
};

class SpreadsheetFormulaCases : public ::testing::TestWithParam<FormulaCase>
{
};

// A name that a spreadsheet would run as a formula is written as text.
TEST_P(SpreadsheetFormulaCases, AreWrittenAsText)
{
    SeedTable t;
    t.rows.emplace_back().plantName = QString::fromUtf16(GetParam().text);
    const QStringList lines = CsvReportLines(t, QDate(2026, 5, 12));
    // The totals are the last line, so the single plant is the one before it.
    const QString plant = lines[lines.size() - 2];
    // The comma after the field belongs to the check: without it, a field with something extra at
    // its end would pass as well.
    EXPECT_TRUE(plant.startsWith(u"1,"_s + QString::fromUtf16(GetParam().field) + u','))
        << plant.toStdString();
}

// A leading =, +, -, @, tab or carriage return gets an apostrophe in front, inside the quotes if
// the field is quoted. Plain numbers such as -5 and a lone dash stay as they are, and so does an
// equals sign further inside the name.
INSTANTIATE_TEST_SUITE_P(
    Table, SpreadsheetFormulaCases,
    ::testing::Values(FormulaCase{"equals", u"=HYPERLINK(\"http://x\")",
                                  u"\"'=HYPERLINK(\"\"http://x\"\")\""},
                      FormulaCase{"plus", u"+1+2", u"'+1+2"}, FormulaCase{"minus", u"-2+3", u"'-2+3"},
                      FormulaCase{"at", u"@SUM(A1)", u"'@SUM(A1)"}, FormulaCase{"tab", u"\t=1", u"'\t=1"},
                      FormulaCase{"carriage_return", u"\r=1", u"\"'\r=1\""},
                      FormulaCase{"plain_name", u"ヨモギ", u"ヨモギ"},
                      FormulaCase{"equals_inside", u"ヨモギ=1", u"ヨモギ=1"},
                      FormulaCase{"a_number", u"-5", u"-5"}, FormulaCase{"a_lone_dash", u"-", u"-"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvReport, StoppedReportLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.csv"));
    WriteAll(path, "old report");
    int calls = 0;
    // The function is called once per line with the number done so far, and false stops the
    // report. The first call has done = 1, so the sixth is the first to answer false.
    EXPECT_FALSE(WriteCsvReport(TableOf("tree-cut-slope.json"), path, [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 22 + 1 + 5 + 1); // head, header, plants, totals
        return done < 6;
    }));
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    // The folder is listed as well, since a half-written file under another name would not show in
    // the old report's bytes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.csv")});
}

TEST(CsvReport, StoppedNewReportLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.csv"));
    // Stops at the first call. There was no file before, so none may appear.
    EXPECT_FALSE(WriteCsvReport(TableOf("tree-cut-slope.json"), path, [](int, int) { return false; }));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(CsvReport, FailedFlushToDiskLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.csv"));
    WriteAll(path, "old report");
    // The table is built before the block and the file is read after it, so that WriteCsvReport is
    // the one thing that runs while the disk fails.
    const SeedTable t = TableOf("tree-cut-slope.json");
    {
        const FailingDisk disk;
        // A failed write throws, whereas a stopped one returns false; callers can tell the two
        // apart.
        EXPECT_THROW(WriteCsvReport(t, path), ReportError);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.csv")});
}

TEST(CsvReport, UnwritableFolderIsAnError)
{
    EXPECT_THROW(WriteCsvReport(TableOf("tree-cut-slope.json"), QStringLiteral("/nonexistent/dir/r.csv")),
                 ReportError);
}

} // namespace
} // namespace host::tests

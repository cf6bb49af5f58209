#include "SeedTable.h"
#include "CsvReport.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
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
using automation::UnsetCurrency;

SeedTable TableOf(const char *sample)
{
    HostDesign h = ReadDesignFile(SamplePath(sample));
    ApplyFactors(h);
    return BuildSeedTable(h);
}

TEST(SeedTable, TreeSampleByHand)
{
    const SeedTable t = TableOf("tree-cut-slope.json");
    ASSERT_EQ(t.rows.size(), 5u);
    // ヤシャブシ: 20 ÷ (0.45 × 0.15 × 0.7 × 0.3 × 1200 × 0.6 = 10.206) = 1.9596… → 1.96;
    // per m³ at 5 cm: 1.96 × 100 ÷ 5 = 39.2; for 1200 m²: 2352 g → 2.36 kg (rounded up).
    const SeedTableRow &r = t.rows[0];
    EXPECT_EQ(r.wm2, Cy(u"1.96"));
    EXPECT_EQ(r.wm3, Cy(u"39.2"));
    EXPECT_EQ(r.mixQuantity, Cy(u"39.2")); // basis 1.0 m³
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
    EXPECT_EQ(t.totalWm2, Cy(u"7.83"));
    EXPECT_EQ(t.totalWm3, Cy(u"156.6"));
    EXPECT_EQ(t.quantityBasis, QStringLiteral("（1.0m3当り）"));
    EXPECT_EQ(t.workMethodName, QStringLiteral("植生基材吹付工"));
}

TEST(SeedTable, GrassSampleOrdersWithoutB)
{
    const SeedTable t = TableOf("grass-fill-slope.json");
    // トールフェスク: 1000 ÷ (1 × 1 × 0.8 × 500 × 0.95 = 380) = 2.63 g/m²; per
    // 100 m² 263 g; for 3000 m²: 7890 g = 7.89 kg.
    const SeedTableRow &r = t.rows[0];
    EXPECT_EQ(r.wm2, UnsetCurrency);
    EXPECT_EQ(r.wm2WithoutDepth, Cy(u"2.63"));
    EXPECT_EQ(r.wm3, UnsetCurrency);
    EXPECT_EQ(r.mixQuantity, Currency(263));
    EXPECT_EQ(r.orderKg, Cy(u"7.89"));
    EXPECT_EQ(t.quantityBasis, QStringLiteral("（100m2当り）"));
    EXPECT_EQ(t.totalWm2, UnsetCurrency);
    EXPECT_EQ(t.totalWm2WithoutDepth, Cy(u"3.79"));
}

TEST(SeedTable, OverriddenFactorsAreMarked)
{
    HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    h.overrides[2].Of(Factor::E) = Cy(u"0.6");
    ApplyFactors(h);
    const SeedTable t = BuildSeedTable(h);
    EXPECT_TRUE(t.rows[2].IsOverridden(Factor::E));
    EXPECT_FALSE(t.rows[2].IsOverridden(Factor::D));
    EXPECT_FALSE(t.rows[0].IsOverridden(Factor::E));
    // コマツナギ with E 0.6: 20 ÷ 18.225 = 1.10.
    EXPECT_EQ(t.rows[2].wm2, Cy(u"1.1"));
    std::ostringstream out;
    PrintSeedTable(t, out);
    EXPECT_NE(out.str().find("0.6*"), std::string::npos) << out.str();
}

TEST(SeedTable, OrderIsRoundedUpToTenGrams)
{
    EXPECT_EQ(OrderKilograms(Cy(u"1.96"), Currency(1200)), Cy(u"2.36"));
    EXPECT_EQ(OrderKilograms(Cy(u"2.5"), Currency(1000)), Cy(u"2.5"));
    EXPECT_EQ(OrderKilograms(Cy(u"0.01"), Currency(1)), Cy(u"0.01"));
    EXPECT_EQ(OrderKilograms(Cy(u"0.01"), Currency(1000)), Cy(u"0.01"));
    EXPECT_EQ(OrderKilograms(Cy(u"0.01"), Currency(1001)), Cy(u"0.02"));
    EXPECT_EQ(OrderKilograms(UnsetCurrency, Currency(1000)), UnsetCurrency);
    EXPECT_EQ(OrderKilograms(Currency(1), UnsetCurrency), UnsetCurrency);
}

TEST(SeedTable, PrintsRowsAndTotals)
{
    std::ostringstream out;
    PrintSeedTable(TableOf("tree-cut-slope.json"), out);
    const std::string text = out.str();
    EXPECT_NE(text.find("工法: 植生基材吹付工"), std::string::npos);
    EXPECT_NE(text.find("配合量(g)（1.0m3当り）"), std::string::npos);
    EXPECT_NE(text.find("1.96      0.29       39.2"), std::string::npos) << text;
    EXPECT_NE(text.find("7.83      1.33      156.6"), std::string::npos) << text;
}

TEST(CsvReport, HoldsTheTableAsUtf8WithBom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.csv"));
    ASSERT_TRUE(WriteCsvReport(TableOf("tree-cut-slope.json"), path));
    const QByteArray bytes = ReadAll(path);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4 + 1 + 5 + 1 + 1); // outline, header, plants, totals, empty after the last CRLF
    EXPECT_EQ(lines[0], QStringLiteral("工事名,県道上田真田線 道路改良工事 切土のり面緑化"));
    EXPECT_EQ(lines[4], QStringLiteral("No,植物名,区分,A,B,C,D,E,F,G,手入力,W(g/m2),W(B無)(g/m2),W(g/m3),"
                                       "配合量(g)（1.0m3当り）,発注量(kg)"));
    EXPECT_EQ(lines[5], QStringLiteral(
                            "1,ヤシャブシ,主構成種,20,0.15,0.45,0.7,0.3,1200,0.6,,1.96,0.29,39.2,39.2,2.36"));
    EXPECT_EQ(lines[10], QStringLiteral(",合計,,200,,,,,,,,7.83,1.33,156.6,156.6,9.42"));
    EXPECT_TRUE(lines[11].isEmpty());
}

TEST(CsvReport, QuotesFieldsWithCommasAndQuotes)
{
    SeedTable t;
    t.workName = QStringLiteral("A工区, \"北\"");
    const QStringList lines = CsvReportLines(t);
    EXPECT_EQ(lines[0], QStringLiteral("工事名,\"A工区, \"\"北\"\"\""));
}

TEST(CsvReport, StoppedReportLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.csv"));
    WriteAll(path, "old report");
    int calls = 0;
    EXPECT_FALSE(WriteCsvReport(TableOf("tree-cut-slope.json"), path, [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 11);
        return done < 6;
    }));
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.csv")});
}

TEST(CsvReport, StoppedNewReportLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.csv"));
    EXPECT_FALSE(WriteCsvReport(TableOf("tree-cut-slope.json"), path, [](int, int) { return false; }));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(CsvReport, UnwritableFolderIsAnError)
{
    EXPECT_THROW(WriteCsvReport(TableOf("tree-cut-slope.json"), QStringLiteral("/nonexistent/dir/r.csv")),
                 ReportError);
}

} // namespace
} // namespace host::tests

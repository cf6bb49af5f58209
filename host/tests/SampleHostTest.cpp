/*
 * Runs the sample host from input to output: one sample design is read, printed as a seed table
 * and rendered as panel images, and bad files are refused. Each test reads the design anew, so
 * changing a plant in one test leaves the others alone.
 */
#include "PanelRenderer.h"
#include "SampleDesign.h"
#include "SeedTablePrinter.h"

#include <terracore/Terracore.h>

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using automation::Currency;

namespace {

const QString sample = QStringLiteral(SAMPLES_DIR "/sample-design.json");

TEST(SampleHost, ReadsTheSampleDesignIntoParallelLists)
{
    const auto s = host::ReadSampleDesign(sample);
    const auto &table = *s.design->CombinationCalcTable();
    ASSERT_EQ(table.Count(), 5);
    EXPECT_EQ(s.plantProperties->Count(), 5);
    EXPECT_EQ(s.design->UsedPlants()->Count(), 5);
    // Item counts from 1, so Item(5) is the last of the five plants.
    EXPECT_EQ(table.Item(1)->PlantName(), u"ヤマハギ");
    EXPECT_EQ(s.plantProperties->Item(1)->PlantName(), u"ヤマハギ");
    EXPECT_EQ(s.design->SiteCondition()->SlopePitch(), Currency::Parse(u"0.8"));
    EXPECT_EQ(s.design->SiteCondition()->SoilType(), terracore::SoilType::SoftRock);
    EXPECT_EQ(s.plantProperties->Item(2)->ColdGeHigh(), automation::UnsetValue);
    EXPECT_EQ(s.plantProperties->Item(5)->GrainPerGram(), Currency(1000));
}

TEST(SampleHost, PrintsRowsAndTotals)
{
    const auto s = host::ReadSampleDesign(sample);
    std::ostringstream out;
    host::PrintSeedTable(*s.design, out);
    const std::string text = out.str();
    // Row 1: 20 ÷ (0.9 × 0.6 × 1 × 0.5 × 130 × 0.9) = 0.633…; per m³ at 5 cm: 0.63 × 100 ÷ 5.
    EXPECT_NE(text.find("0.63       0.38        12.6"), std::string::npos) << text;
    // The totals row: 11.53 × 100 ÷ 5 = 230.6 per m³.
    EXPECT_NE(text.find("11.53       6.58       230.6"), std::string::npos) << text;
    EXPECT_EQ(s.design->CombinationCalcTable()->TotalWm2(), Currency::Parse(u"11.53"));
}

TEST(SampleHost, UnsetValuesShowAsDash)
{
    auto s = host::ReadSampleDesign(sample);
    // One plant without B leaves the total without a figure, and it has to print as a dash.
    s.design->CombinationCalcTable()->Item(3)->SetB(automation::UnsetValue);
    std::ostringstream out;
    host::PrintSeedTable(*s.design, out);
    const std::string text = out.str();
    // Searches from the totals label on, so that the dash in the third plant's own row can't
    // satisfy the check.
    const auto total = text.substr(text.find("合計"));
    EXPECT_NE(total.find(" -"), std::string::npos) << total;
}

TEST(SampleHost, RendersTheReferencePanelsOfEveryPlant)
{
    const auto s = host::ReadSampleDesign(sample);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = host::RenderReferencePanels(s, dir.path());
    // One file for the whole design and two for each of the five plants make 11.
    ASSERT_EQ(files.size(), 1 + 2 * 5);
    for (const QString &file : files) {
        const QImage image(file);
        EXPECT_FALSE(image.isNull()) << file.toStdString();
    }
    EXPECT_TRUE(files.last().endsWith(QStringLiteral("plant-5-C.png")));
}

TEST(SampleHost, BadInputIsAReadableError)
{
    // The loop goes on after a failure, and the name says which file was taken.
    for (const char *name : {"missing.json", "broken.json", "unknown-enum.json", "fractional-month.json"}) {
        const QString path = QStringLiteral(FIXTURES_DIR "/") + QString::fromUtf8(name);
        EXPECT_THROW(host::ReadSampleDesign(path), std::runtime_error) << name;
    }
}

} // namespace

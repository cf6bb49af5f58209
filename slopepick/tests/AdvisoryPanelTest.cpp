// The two panels that only advise.

#include "WorkPanelTestSupport.h"

#include <controls/Units.h>

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;

// One advisory panel and the text it must show. Entry i of lines belongs to entry i of tops, so
// both lists need the same length.
struct AdvisoryCase
{
    // Serves as the panel's name and as the test's suffix, so it may hold only letters, digits and
    // underscores.
    const char *name;
    QStringList lines;
    QList<int> tops; // twips
};

class AdvisoryPanelTest : public ::testing::TestWithParam<AdvisoryCase>
{
protected:
    void SetUp() override { panel = MakePanel(QString::fromLatin1(GetParam().name)); }
    std::unique_ptr<slopepick::WorkPanel> panel;
};

TEST_P(AdvisoryPanelTest, ShowsItsLinesInBlackFromTheLeft)
{
    const AdvisoryCase &c = GetParam();
    for (int i = 0; i < c.lines.size(); ++i) {
        auto &label = Child<QLabel>(*panel, u"AdviceLabel(%1)"_s.arg(i));
        EXPECT_EQ(label.text(), c.lines[i]);
        EXPECT_EQ(controls::GeometryTwips(&label).topLeft(), QPoint(90, c.tops[i]));
        EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_EQ(label.font().family(), u"ＭＳ Ｐゴシック"_s);
        // The last pixel column belongs to the rectangle, hence the width less one.
        EXPECT_EQ(label.font().pointSizeF(), 11.25);
        // Inside the blue rectangle.
        EXPECT_LE(label.x() + label.fontMetrics().horizontalAdvance(label.text()), panel->width() - 1) << i;
    }
    // Catches an additional label, which the loop above would not visit.
    EXPECT_EQ(panel->findChildren<QLabel *>().size(), c.lines.size());
}

TEST_P(AdvisoryPanelTest, DrawsABlueRectangleAroundThePanel)
{
    // Renders the widget into a pixmap, so the panel need not be shown on screen.
    const QImage image = panel->grab().toImage();
    const QColor blue(0, 0, 255);
    EXPECT_EQ(image.pixelColor(0, 0), blue);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2), blue);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), blue);
    // The rectangle is only an outline: two pixels in from the corner its colour must be gone.
    EXPECT_NE(image.pixelColor(2, 2), blue);
}

TEST_P(AdvisoryPanelTest, AnswersBeforeAnyDocumentAndWritesNothing)
{
    EXPECT_TRUE(panel->IsCorrectValue());
    // Writing before a document was ever set must pass without an error number.
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), 0);
    auto document = NewDocument();
    // A soil other than the initial one, so that a stray write would be noticed.
    document->SiteCondition()->SetSoilType(terracore::SoilType::HardRock);
    panel->SetGreenData(document, 3);
    // Only the local pointer may own the document after the call.
    EXPECT_EQ(document.use_count(), 1) << "the panel keeps no document";
    panel->SetGreenDataFields();
    EXPECT_TRUE(panel->IsCorrectValue());
    EXPECT_EQ(document->SiteCondition()->SoilType(), terracore::SoilType::HardRock);
    EXPECT_EQ(document->SiteCondition()->SlopePitch(), automation::Currency(-999));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, AdvisoryPanelTest,
    ::testing::Values(AdvisoryCase{"Work90Form",
                                   {u"導入植物の変更"_s, u"または 緑化基礎工の併用"_s,
                                    u"などによる生育基盤の安定"_s, u"を検討する必要があります。"_s},
                                   {90, 390, 690, 990}},
                      AdvisoryCase{"Work91Form",
                                   {u"勾配の修正 または 緑化目標の変更"_s, u"を検討する必要があります。"_s},
                                   {90, 420}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

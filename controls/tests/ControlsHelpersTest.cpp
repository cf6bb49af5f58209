/*
 * Pins the conversions that controls rely on: twips to pixels with their rounding, colours to and
 * from the automation number, and design fonts to the font families that Qt really picks.
 */
#include <controls/AutomationColor.h>
#include <controls/DesignFont.h>
#include <controls/Units.h>

#include <QFontInfo>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ControlsHelpers, TwipsAndPixels)
{
    EXPECT_EQ(controls::TwipsToPixels(12390), 826);
    EXPECT_EQ(controls::TwipsToPixels(4905), 327);
    // A pixel is 15 twips and the nearest pixel wins: 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53
    // and gives 1.
    EXPECT_EQ(controls::TwipsToPixels(7), 0);
    EXPECT_EQ(controls::TwipsToPixels(8), 1);
    EXPECT_EQ(controls::TwipsToPixels(-15), -1);
    EXPECT_EQ(controls::PixelsToTwips(46), 690);
    QWidget w;
    controls::SetGeometryTwips(&w, 1800, 1500, 525, 255);
    EXPECT_EQ(w.geometry(), QRect(120, 100, 35, 17));
    EXPECT_EQ(controls::GeometryTwips(&w), QRect(1800, 1500, 525, 255));
}

TEST(ControlsHelpers, AutomationColours)
{
    // Red is the lowest byte: 208 is D0, 224 is E0 and 255 is FF.
    EXPECT_EQ(controls::Rgb(208, 224, 255), 0x00FFE0D0u);
    EXPECT_EQ(controls::ColorFromAutomation(0x00FFE0D0u), QColor(208, 224, 255));
    EXPECT_EQ(controls::ColorToAutomation(QColor(0, 0, 128)), 0x00800000u);
}

TEST(ControlsHelpers, DesignFontsAreDrawnWithTheIpaFonts)
{
    controls::ApplyFontSubstitutions();
    // A repeated call must not add the substitute again; the list below still has one entry.
    controls::ApplyFontSubstitutions();
    const QStringList substitutes = QFont::substitutes(u"ＭＳ Ｐゴシック"_qs);
    ASSERT_EQ(substitutes.size(), 1);
    EXPECT_EQ(substitutes.front().compare(u"IPAPGothic", Qt::CaseInsensitive), 0);
    EXPECT_EQ(QFontInfo(controls::PGothicFont(9)).family(), u"IPAPGothic"_qs);
    EXPECT_EQ(QFontInfo(controls::GothicFont(9)).family(), u"IPAGothic"_qs);
    EXPECT_DOUBLE_EQ(controls::PGothicFont(11.25).pointSizeF(), 11.25);
}

} // namespace

// What the panels look like: fonts, colours, and every text fitting its
// control with the IPA fonts that stand in for the design fonts; for every
// panel of the library, in every state that changes one of its texts.

#include "WorkPanelTestSupport.h"

#include "PictureBox.h"

#include <controls/FlatButton.h>
#include <controls/NumberBox.h>

#include <automation/Currency.h>

#include <terracore/GreenData.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;

// What stands where the rules below would not have it, on purpose, by panel.
struct OnPurpose
{
    QStringList outsideTheirParent = {};
    QList<std::pair<QString, QString>> meeting = {};
};

const std::map<QString, OnPurpose> onPurpose = {
    // The fill panel's rock options, which nobody may see or click.
    {u"Work15Form"_s, {.outsideTheirParent = {u"SoilTypeOptionButton(3)"_s, u"SoilTypeOptionButton(4)"_s}}},
    // The range text moves left to stay inside the panel, up to the unit.
    {u"Work2Form"_s, {.meeting = {{u"UnitLabel"_s, u"RangeLabel"_s}}}},
};

// What a panel is given: a document and the question's variant.
struct ShownState
{
    const char *name;
    std::int16_t subNo = 0;
    std::function<void(terracore::GreenData &)> store = [](terracore::GreenData &) {};
};

std::function<void(terracore::GreenData &)> Pitch(const char16_t *pitch)
{
    return [pitch](terracore::GreenData &d) {
        d.SiteCondition()->SetSlopePitch(automation::Currency::Parse(pitch));
    };
}

std::function<void(terracore::GreenData &)> Hardness(std::int32_t mm)
{
    return [mm](terracore::GreenData &d) { d.SiteCondition()->SetSoilHardness(automation::Currency(mm)); };
}

// The states that change a text of a panel: the variants that make the
// captions of the crack interval, the numbers a numeric box shows (the ends
// of its range, one inside it, none); every other panel shows the same
// texts whatever it is given.
const std::map<QString, std::vector<ShownState>> statesThatChangeTexts = {
    {u"Work1Form"_s,
     {{"unset"}, {"lowest", 0, Pitch(u"0.5")}, {"usual", 0, Pitch(u"1.8")}, {"highest", 0, Pitch(u"9.9")}}},
    {u"Work2Form"_s,
     {{"unset"}, {"lowest", 0, Hardness(10)}, {"usual", 0, Hardness(23)}, {"highest", 0, Hardness(50)}}},
    {u"Work3Form"_s,
     {{"subNo1", 1},
      {"subNo2", 2},
      {"subNo3", 3},
      {"subNo4", 4},
      {"subNo5", 5},
      {"subNo6", 6},
      {"unknown_subNo", 7}}},
};

struct LayoutCase
{
    QString panel;
    ShownState state;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.panel.toStdString() << " given " << c.state.name;
}

std::vector<LayoutCase> LayoutCases()
{
    std::vector<LayoutCase> cases;
    for (const QString &name : slopepick::WorkPanelNames()) {
        const auto states = statesThatChangeTexts.find(name);
        for (const ShownState &state : states == statesThatChangeTexts.end()
                                           ? std::vector<ShownState>{{"new_document"}}
                                           : states->second)
            cases.push_back({name, state});
    }
    return cases;
}

class PanelLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
protected:
    void SetUp() override
    {
        panel = MakePanel(GetParam().panel);
        auto document = NewDocument();
        GetParam().state.store(*document);
        panel->SetGreenData(document, GetParam().state.subNo);
        panel->ensurePolished();
        for (QWidget *child : panel->findChildren<QWidget *>())
            child->ensurePolished();
    }

    OnPurpose Exceptions() const
    {
        const auto it = onPurpose.find(GetParam().panel);
        return it == onPurpose.end() ? OnPurpose{} : it->second;
    }

    QList<QWidget *> Controls() const
    {
        QList<QWidget *> controls;
        for (QWidget *child : panel->findChildren<QWidget *>()) {
            if (qobject_cast<QRadioButton *>(child) || qobject_cast<QGroupBox *>(child) ||
                qobject_cast<QLabel *>(child) || qobject_cast<slopepick::PictureBox *>(child))
                controls.append(child);
        }
        return controls;
    }

    std::unique_ptr<slopepick::WorkPanel> panel;
};

TEST_P(PanelLayoutTest, TextsUseTheDesignFontDrawnWithIpaPGothic)
{
    for (QWidget *control : Controls()) {
        const std::string name = control->objectName().toStdString();
        EXPECT_EQ(control->font().family(), u"ＭＳ Ｐゴシック"_s) << name;
        EXPECT_EQ(control->font().pointSizeF(), 11.25) << name;
        EXPECT_EQ(QFontInfo(control->font()).family(), u"IPAPGothic"_s) << name;
    }
}

TEST_P(PanelLayoutTest, EveryControlLiesInsideItsParent)
{
    for (QWidget *control : Controls()) {
        if (Exceptions().outsideTheirParent.contains(control->objectName()))
            continue;
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
}

TEST_P(PanelLayoutTest, OptionTextsFitTheirOptions)
{
    for (QRadioButton *option : panel->findChildren<QRadioButton *>()) {
        EXPECT_LE(option->sizeHint().width(), option->width()) << option->objectName().toStdString();
        EXPECT_LE(QFontMetrics(option->font()).height(), option->height())
            << option->objectName().toStdString();
    }
}

TEST_P(PanelLayoutTest, NumbersFitTheirBoxes)
{
    for (controls::NumberBox *box : panel->findChildren<controls::NumberBox *>()) {
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        // A line edit keeps two pixels free on either side of its text.
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() - 4;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room) << box->text().toStdString();
    }
}

TEST_P(PanelLayoutTest, BoxCaptionsFitTheirBoxes)
{
    for (slopepick::PictureBox *box : panel->findChildren<slopepick::PictureBox *>()) {
        const QFontMetrics metrics(box->font());
        // A margin of a few pixels inside the sunken edge on each side.
        EXPECT_LE(metrics.horizontalAdvance(box->Caption()) + 8, box->width())
            << box->objectName().toStdString();
        EXPECT_LE(metrics.height() + 4, box->height()) << box->objectName().toStdString();
    }
}

TEST_P(PanelLayoutTest, FrameCaptionsFitAndAreDarkBlue)
{
    for (QGroupBox *frame : panel->findChildren<QGroupBox *>()) {
        const std::string name = frame->objectName().toStdString();
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16, frame->width()) << name;
        EXPECT_EQ(frame->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 192)) << name;
    }
    for (QRadioButton *option : panel->findChildren<QRadioButton *>())
        EXPECT_EQ(option->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
}

TEST_P(PanelLayoutTest, NoTwoControlsOfAParentOverlap)
{
    QList<QWidget *> placed = Controls();
    for (auto *box : panel->findChildren<controls::NumberBox *>())
        placed.append(box);
    if (auto *point = panel->findChild<controls::FlatButton *>(u"PointButton"_s))
        placed.append(point);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            if (placed[i]->parentWidget() != placed[j]->parentWidget() ||
                Exceptions().meeting.contains({placed[i]->objectName(), placed[j]->objectName()}))
                continue;
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << placed[i]->objectName().toStdString() << " / " << placed[j]->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelLayoutTest, ::testing::ValuesIn(LayoutCases()), [](const auto &info) {
    return info.param.panel.toStdString() + "_" + info.param.state.name;
});

} // namespace

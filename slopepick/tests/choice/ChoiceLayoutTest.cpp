// What the choice panels look like: fonts, colours, and every text fitting
// its control with the IPA fonts that stand in for the design fonts.

#include "ChoiceTestSupport.h"

#include <controls/FlatButton.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;

// Listed by hand: a new choice panel is not covered by these tests until its name is added.
const char *const choicePanels[] = {"Work9Form",  "Work10Form", "Work11Form", "Work12Form",
                                    "Work13Form", "Work14Form", "Work15Form", "Work16Form",
                                    "Work17Form", "Work18Form", "Work19Form", "Work20Form"};

// The panels are checked as created, without a document, so the texts measured are those present
// from the start.
class ChoiceLayoutTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        panel = MakePanel(QString::fromLatin1(GetParam()));
        // The panel is never shown, and Qt would otherwise leave the final style and font of a
        // widget pending until then. Each child is polished as well, because its own font and
        // palette are what the tests read.
        panel->ensurePolished();
        for (QWidget *child : panel->findChildren<QWidget *>())
            child->ensurePolished();
    }

    // The rock options of the fill panel lie outside their frame on purpose.
    bool HiddenOnPurpose(const QWidget &widget) const
    {
        // The panel's name is part of the condition, so options with the same object names in
        // another panel are still checked.
        return QString::fromLatin1(GetParam()) == u"Work15Form"_s &&
               (widget.objectName() == u"SoilTypeOptionButton(3)"_s ||
                widget.objectName() == u"SoilTypeOptionButton(4)"_s);
    }

    // Collects just the kinds of widget whose texts and places are checked; the "Point" button is
    // not among them and is added where it matters.
    QList<QWidget *> Controls() const
    {
        QList<QWidget *> controls;
        for (QWidget *child : panel->findChildren<QWidget *>()) {
            if (qobject_cast<QRadioButton *>(child) || qobject_cast<QGroupBox *>(child) ||
                qobject_cast<slopepick::PictureBox *>(child))
                controls.append(child);
        }
        return controls;
    }

    std::unique_ptr<slopepick::WorkPanel> panel;
};

TEST_P(ChoiceLayoutTest, TextsUseTheDesignFontDrawnWithIpaPGothic)
{
    for (QWidget *control : Controls()) {
        const std::string name = control->objectName().toStdString();
        // family() returns the name that was asked for, QFontInfo the font that was found. Both
        // are needed: without the substitution by IPAPGothic the widths below would be measured
        // with some other font.
        EXPECT_EQ(control->font().family(), u"ＭＳ Ｐゴシック"_s) << name;
        EXPECT_EQ(control->font().pointSizeF(), 11.25) << name;
        EXPECT_EQ(QFontInfo(control->font()).family(), u"IPAPGothic"_s) << name;
    }
}

TEST_P(ChoiceLayoutTest, EveryControlLiesInsideItsParent)
{
    for (QWidget *control : Controls()) {
        if (HiddenOnPurpose(*control))
            continue;
        // geometry() is given in the parent's coordinates, so it can be compared with the parent's
        // rect(), which begins at 0, 0.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
}

TEST_P(ChoiceLayoutTest, OptionTextsFitTheirOptions)
{
    for (QRadioButton *option : panel->findChildren<QRadioButton *>()) {
        // Setting SHOW_HINTS prints the width each option needs, a help when sizes are adjusted;
        // the result of the test does not depend on it.
        if (qEnvironmentVariableIsSet("SHOW_HINTS"))
            qInfo("%s %s %d", qPrintable(option->objectName()), qPrintable(option->text()),
                  option->sizeHint().width());
        // The size hint includes the round indicator and its spacing, which the width of the text
        // alone would leave out.
        EXPECT_LE(option->sizeHint().width(), option->width()) << option->objectName().toStdString();
        EXPECT_LE(QFontMetrics(option->font()).height(), option->height())
            << option->objectName().toStdString();
    }
}

TEST_P(ChoiceLayoutTest, BoxCaptionsFitTheirBoxes)
{
    for (slopepick::PictureBox *box : panel->findChildren<slopepick::PictureBox *>()) {
        // Four pixels on each side: a box 100 pixels wide takes a caption of at most 92.
        const QFontMetrics metrics(box->font());
        // A margin of a few pixels inside the sunken edge on each side.
        EXPECT_LE(metrics.horizontalAdvance(box->Caption()) + 8, box->width())
            << box->objectName().toStdString();
        EXPECT_LE(metrics.height() + 4, box->height()) << box->objectName().toStdString();
    }
}

TEST_P(ChoiceLayoutTest, FrameCaptionsFitAndAreDarkBlue)
{
    for (QGroupBox *frame : panel->findChildren<QGroupBox *>()) {
        const std::string name = frame->objectName().toStdString();
        // The 16 pixels allow for the frame's edges beside the title: a frame 200 pixels wide
        // takes a title of at most 184.
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16, frame->width()) << name;
        EXPECT_EQ(frame->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 192)) << name;
    }
    // Child widgets inherit their parent's palette, so an option inside a frame would turn dark
    // blue too unless its own colour is set.
    for (QRadioButton *option : panel->findChildren<QRadioButton *>())
        EXPECT_EQ(option->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
}

TEST_P(ChoiceLayoutTest, NoTwoControlsOfAParentOverlap)
{
    QList<QWidget *> placed = Controls();
    // Panels without an advice have no such button, and findChild then returns null.
    if (auto *point = panel->findChild<controls::FlatButton *>(u"PointButton"_s))
        placed.append(point);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        // Starting after i compares each pair once and no control with itself: five controls give
        // ten pairs.
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            // Positions are comparable only under the same parent; an option and the frame around
            // it would otherwise count as overlapping.
            if (placed[i]->parentWidget() != placed[j]->parentWidget())
                continue;
            // Touching is allowed: a control whose last pixel column is 9 does not intersect one
            // that begins at 10. The hidden rock options are not exempt here.
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << placed[i]->objectName().toStdString() << " / " << placed[j]->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, ChoiceLayoutTest, ::testing::ValuesIn(choicePanels),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

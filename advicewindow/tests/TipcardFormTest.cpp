// The advice window: its layout around an advice of any size, its look,
// and its modal showing.

#include <advicewindow/TipcardForm.h>

#include <controls/ControlRegistry.h>
#include <controls/Units.h>

#include <testsupport/AutomationTesting.h>
#include <testsupport/WidgetTesting.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using advicewindow::TipcardForm;
using advicewindow::TipcardLayout;
using advicewindow::TipcardLayoutFor;
using testsupport::Child;

// One size of an advice control in twips with the layout expected for it. The window tests leave
// the layout empty and compute it from the size instead.
struct SizeCase
{
    // Used as the suffix of the test's name, so it must be unique within its list.
    const char *name;
    int width, height;
    TipcardLayout layout; // controlLeft, controlTop, windowWidth, windowHeight, closeLeft, closeTop
};

// The control sits 100 twips under the picture (30 + 555 + 100 = 685); the
// close button 100 below the control, the window's edge 100 below that.
const SizeCase sizeCases[] = {
    {"narrow_is_centred", 3000, 1500, {500, 685, 4000, 2820, 2925, 2285}},
    {"exactly_4000", 3600, 1500, {200, 685, 4000, 2820, 2925, 2285}},
    {"just_below_4000", 3599, 900, {200, 685, 4000, 2220, 2925, 1685}},
    {"wide_grows_the_window", 5000, 2400, {200, 685, 5400, 3720, 4325, 3185}},
    {"empty_control", 0, 0, {2000, 685, 4000, 1320, 2925, 785}},
};

class TipcardSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

// Tests the arithmetic alone, without any widget; the defaulted comparison covers each field of
// the layout.
TEST_P(TipcardSizeTest, FitsTheWindowAroundTheAdvice)
{
    EXPECT_EQ(TipcardLayoutFor(GetParam().width, GetParam().height), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TipcardSizeTest, ::testing::ValuesIn(sizeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// An advice control of a given size in twips, for the window tests.
void RegisterAdvice(int number, int widthTwips, int heightTwips)
{
    // The factory runs after this function has returned, so it captures the size by value.
    controls::RegisterControl(u"Tipcard.Tipcard%1"_s.arg(number), [=](QWidget *parent) {
        auto *w = new QLabel(u"テスト用のアドバイス"_s, parent);
        // Starts hidden so that a test can tell whether BuildTipcard makes the control visible.
        w->setVisible(false);
        controls::ResizeTwips(w, widthTwips, heightTwips);
        return w;
    });
}

class TipcardFormTest : public ::testing::TestWithParam<SizeCase>
{
};

// Follows the computed layout into the real widgets: the advice, the close button and the window
// must sit where TipcardLayoutFor says, once each figure is converted to pixels.
TEST_P(TipcardFormTest, PlacesTheAdviceAndTheCloseButton)
{
    const SizeCase &c = GetParam();
    // Each case registers the same number with its own size, which is why the registration is
    // taken back at the end.
    RegisterAdvice(900, c.width, c.height);
    TipcardForm form;
    QWidget *advice = form.BuildTipcard(900);
    EXPECT_EQ(advice->objectName(), u"Tipcard900A"_s);
    EXPECT_EQ(advice->parentWidget(), &form);
    // The form is never shown here, so isVisible would be false; isVisibleTo asks whether the
    // control would appear together with the form.
    EXPECT_TRUE(advice->isVisibleTo(&form));
    // Calculated from the requested size and not from the widget's, so a size that did not survive
    // the conversion to pixels and back would show up as a difference.
    const TipcardLayout expected = TipcardLayoutFor(c.width, c.height);
    EXPECT_EQ(form.Layout(), expected);
    EXPECT_EQ(advice->pos(), QPoint(controls::TwipsToPixels(expected.controlLeft),
                                    controls::TwipsToPixels(expected.controlTop)));
    auto &close = Child<QPushButton>(form, u"CloseButton"_s);
    EXPECT_EQ(close.text(), u"閉じる"_s);
    EXPECT_EQ(close.pos(), QPoint(controls::TwipsToPixels(expected.closeLeft),
                                  controls::TwipsToPixels(expected.closeTop)));
    EXPECT_EQ(form.size(), QSize(controls::TwipsToPixels(expected.windowWidth),
                                 controls::TwipsToPixels(expected.windowHeight)));
    // Removes the test's control from the shared registry, so that the next case can register its
    // own size.
    controls::UnregisterControl(u"Tipcard.Tipcard900"_s);
}

// Sizes that are whole pixels, so that the widget reports them exactly.
INSTANTIATE_TEST_SUITE_P(Sizes, TipcardFormTest,
                         ::testing::Values(SizeCase{"narrow", 3000, 1500, {}},
                                           SizeCase{"exact", 3600, 1500, {}},
                                           SizeCase{"wide", 4995, 2400, {}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TipcardForm, ShowsModallyUntilClosed)
{
    for (std::int16_t number : {12, 13}) {
        TipcardForm form;
        bool wasModal = false;
        // Set up before ShowTipcard, which blocks: the timer fires in the modal loop and its click
        // ends that loop. The form as context drops the timer if the form is destroyed first.
        QTimer::singleShot(0, &form, [&] {
            // Has to be read while the loop runs, since the form is hidden again by the time
            // ShowTipcard returns.
            wasModal = form.isVisible() && form.isModal();
            Child<QPushButton>(form, u"CloseButton"_s).click();
        });
        form.ShowTipcard(number);
        EXPECT_TRUE(wasModal) << number;
        EXPECT_FALSE(form.isVisible());
        // Closing only hides the window; the advice control remains its child until the form is
        // destroyed.
        EXPECT_NE(form.findChild<QWidget *>(u"Tipcard%1A"_s.arg(number)), nullptr);
    }
}

TEST(TipcardForm, IsATitledToolWindow)
{
    TipcardForm form;
    EXPECT_EQ(form.windowTitle(), u"～ ワンポイント アドバイス ～"_s);
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // CustomizeWindowHint turns off the default title bar buttons and only the title is asked for
    // again, so the window is closed with its own button.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Child<QLabel>(form, u"TitleLabel"_s).palette().color(QPalette::WindowText), QColor(192, 64, 0));
}

TEST(TipcardForm, HasItsDesignElements)
{
    TipcardForm form;
    // This is the design size from the constructor; BuildTipcard, not called here, would replace
    // it.
    EXPECT_EQ(form.size(), QSize(controls::TwipsToPixels(3975), controls::TwipsToPixels(2175)));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(form.autoFillBackground());
    const auto &title = Child<QLabel>(form, u"TitleLabel"_s);
    EXPECT_EQ(title.text(), u"～ ワンポイント アドバイス ～"_s);
    EXPECT_EQ(title.pos(), QPoint(controls::TwipsToPixels(720), controls::TwipsToPixels(180)));
    EXPECT_EQ(title.font().family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(title.font().pointSizeF(), 12.0);
    EXPECT_FALSE(title.autoFillBackground());
    EXPECT_EQ(Child(form, u"TipcardPicture"_s).geometry(), controls::TwipsToPixels(30, 30, 510, 555));
    const auto &close = Child<QPushButton>(form, u"CloseButton"_s);
    // Likewise the close button's first place, before an advice moves it.
    EXPECT_EQ(close.geometry(), controls::TwipsToPixels(2940, 1680, 975, 435));
}

// A screen reader meets a dialog titled like the window that says the whole
// advice, title first and then each point.
TEST(TipcardForm, ReadsAsADialogWithItsAdvice)
{
    TipcardForm form;
    // Building is enough, as the description is copied from the control at that point and the
    // window need not be shown.
    form.BuildTipcard(12);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), u"～ ワンポイント アドバイス ～"_s);
    const QStringList lines = dialog->text(QAccessible::Description).split(u'\n');
    // Stops the test here on a wrong count, because the lines are indexed below: the title at 0
    // and the last point at 4.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], u"播種適期"_s);
    EXPECT_EQ(lines[4], u"適期から外れる植物は、種子量の補正（補正率D）を行います。"_s);
}

TEST(TipcardForm, UnknownAdviceRaisesTheRegistryError)
{
    TipcardForm form;
    // Calls ShowTipcard directly, as ShowAdvice would swallow the error. The throw comes before
    // the modal loop, so no timer is needed to close a window.
    EXPECT_EQ(testsupport::ErrorNumberOf([&] { form.ShowTipcard(9999); }),
              automation::errors::CannotCreateObject);
    EXPECT_FALSE(form.isVisible());
}

} // namespace

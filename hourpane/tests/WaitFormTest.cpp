// The wait form itself, in process on the offscreen platform.

#include <AnimationFrames.h>
#include <FormWidgets.h>
#include <WaitForm.h>

#include <controls/DesignFont.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hourpane {
namespace {

// A fresh WaitForm is built for each test, driven through its public methods and its cancel
// button, and examined without a server or a bus. Results are read in three ways: from child
// widgets found by object name, from the Diagnostics map, and from the pixels of RenderImage. The
// form loads at the first use of a member such as LabelCaption or ButtonVisible, so checks of the
// unloaded state must come before such a call. AnimationFrames supplies the pictures that the
// form's surfaces are compared with, and the parameterised suites reuse this fixture for tables of
// positions and captions.
class WaitFormTest : public ::testing::Test
{
protected:
    // Runs before the suite's first fixture object, and so before the first form, is constructed.
    // The check that the Japanese font resolves to IPAPGothic relies on it.
    static void SetUpTestSuite() { controls::ApplyFontSubstitutions(); }

    // Searches the form's whole object tree. A missing child is recorded as a failure and the null
    // handed back, since ASSERT cannot be used in a function that returns a value.
    template <typename T = QWidget> T *Child(const QString &name)
    {
        T *child = form.findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    WaitForm form;
};

struct Placement
{
    // Serves both as the widget's object name and as the test's suffix, so a row cannot be renamed
    // without the widget.
    const char *name;
    QRect pixels;
};

class WaitFormLayoutTest : public WaitFormTest, public ::testing::WithParamInterface<Placement>
{
};

TEST_P(WaitFormLayoutTest, ControlSitsWhereTheLayoutPutsIt)
{
    const Placement &row = GetParam();
    QWidget *control = Child(QString::fromLatin1(row.name));
    // Child has already recorded the failure; this one stops the test before the null is
    // dereferenced.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), row.pixels);
}

// Twips / 15, rounded: 5865 × 1920 window; lblCancel is sized to its text.
INSTANTIATE_TEST_SUITE_P(Rows, WaitFormLayoutTest,
                         ::testing::Values(Placement{"FrameShape", QRect(6, 6, 379, 117)},
                                           Placement{"picAnime", QRect(14, 14, 100, 100)},
                                           Placement{"lblDoing", QRect(134, 48, 229, 21)},
                                           Placement{"cmdCancel", QRect(192, 90, 115, 23)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WaitFormTest, WindowIsABorderlessToolWindowOfFixedSize)
{
    // From the layout's twips: 5865 / 15 = 391 and 1920 / 15 = 128.
    EXPECT_EQ(form.size(), QSize(391, 128));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Window types share bits, and Qt::Tool contains those of Qt::Dialog, so the masked type is
    // compared as a whole instead of testing one flag.
    EXPECT_EQ(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);       // not in the task bar
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // set when loaded
    // Called for its side effect of loading the form; the caption itself is not needed.
    form.LabelCaption();
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(WaitFormTest, MessagesUseTheirFontAndTexts)
{
    auto *doing = Child<QLabel>(u"lblDoing"_s);
    auto *cancel = Child<QLabel>(u"lblCancel"_s);
    auto *button = Child<QPushButton>(u"cmdCancel"_s);
    EXPECT_EQ(doing->text(), u"Word文章を作成中です・・・"_s);
    EXPECT_EQ(cancel->text(), u"処理をキャンセルしています・・・"_s);
    EXPECT_EQ(button->text(), u"キャンセル"_s);
    for (QLabel *label : {doing, cancel}) {
        // font().family() is the name that was asked for, while QFontInfo below tells which
        // installed font it resolves to. Both are checked because the substitution must not alter
        // the requested name.
        EXPECT_EQ(label->font().family(), u"ＭＳ Ｐゴシック"_s);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(QFontInfo(label->font()).family(), u"IPAPGothic"_s);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(160, 128, 64));
    }
    EXPECT_EQ(doing->alignment(), Qt::AlignCenter);
    EXPECT_EQ(cancel->geometry().topLeft(), QPoint(134, 48));
    EXPECT_EQ(cancel->height(), 16);
    // Sized to its text once it is shown.
    form.StartAnime();
    button->click();
    EXPECT_EQ(cancel->width(), cancel->sizeHint().width());
}

TEST_F(WaitFormTest, LoadsAtTheFirstUseOfAMember)
{
    // Reading Diagnostics must not load the form itself, or this state could not be observed.
    // Timer1 likewise exists, inactive, before loading.
    EXPECT_FALSE(form.Diagnostics().value(u"Loaded"_s).toBool());
    EXPECT_FALSE(Child<QTimer>(u"Timer1"_s)->isActive());
    form.ButtonVisible();
    const QVariantMap state = form.Diagnostics();
    EXPECT_TRUE(state.value(u"Loaded"_s).toBool());
    EXPECT_EQ(state.value(u"MessageMode"_s).toInt(), 0);
    EXPECT_EQ(state.value(u"FrameIndex"_s).toInt(), 0);
    EXPECT_TRUE(state.value(u"SurfaceMatchesFrame"_s).toBool());
    EXPECT_TRUE(state.value(u"DoingVisible"_s).toBool());
    EXPECT_FALSE(state.value(u"CancelVisible"_s).toBool());
    // A loaded window that is not shown runs no timer; StartAnime starts it.
    auto *timer = Child<QTimer>(u"Timer1"_s);
    EXPECT_FALSE(timer->isActive());
    form.StartAnime();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 800);
}

TEST_F(WaitFormTest, SixDistinctFramesHideBelowTheWindow)
{
    const auto frames = AnimationFrames::Draw();
    for (int i = 0; i < AnimationFrames::Count; ++i) {
        const QImage &frame = frames[static_cast<std::size_t>(i)];
        EXPECT_EQ(frame.size(), QSize(100, 100));
        EXPECT_EQ(frame.format(), QImage::Format_RGB888);
        // Neighbouring frames must differ, otherwise a tick between them would leave the picture
        // unchanged.
        if (i > 0) {
            EXPECT_NE(frame, frames[static_cast<std::size_t>(i - 1)]);
        }
        auto *picture = Child(u"picImages(%1)"_s.arg(i));
        ASSERT_NE(picture, nullptr);
        // The form is not shown here, so isVisible would be false for any child. isVisibleTo asks
        // whether the picture would appear once the form is shown.
        EXPECT_FALSE(picture->isVisibleTo(&form));
        // The second safeguard is position: a top edge at 128 or more lies outside the window's
        // client area.
        EXPECT_GE(picture->y(), form.height());
    }
}

// The pictures compiled into the server are the ones the drawing code draws.
TEST_F(WaitFormTest, TheCompiledInFramesAreTheDrawnOnes)
{
    const auto drawn = AnimationFrames::Draw();
    const auto &shared = AnimationFrames::Shared();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // The streamed index tells which frame failed.
        EXPECT_EQ(shared[i].format(), QImage::Format_RGB888) << i;
        EXPECT_EQ(shared[i], drawn[i]) << i;
    }
}

// Every form's pictures, and the animation surface, share the pixels of the
// same six images.
TEST_F(WaitFormTest, FormsShareTheFramePictures)
{
    WaitForm other;
    other.LabelCaption(); // loads it, drawing frame 0 on its surface
    form.LabelCaption();
    const auto &frames = AnimationFrames::Shared();
    for (int i = 0; i < AnimationFrames::Count; ++i) {
        const QString name = u"picImages(%1)"_s.arg(i);
        const auto *mine = form.findChild<PictureSurface *>(name);
        const auto *theirs = other.findChild<PictureSurface *>(name);
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        // Compares addresses, not contents: equal pointers show that the implicitly shared image
        // was never copied. It has to be constBits, because bits would detach the image and return
        // a new address.
        EXPECT_EQ(mine->Surface().constBits(), frames[static_cast<std::size_t>(i)].constBits());
        EXPECT_EQ(theirs->Surface().constBits(), frames[static_cast<std::size_t>(i)].constBits());
    }
    // Loading puts frame 0 on the animation surface, so it must point at the first shared image.
    EXPECT_EQ(form.findChild<PictureSurface *>(u"picAnime"_s)->Surface().constBits(), frames[0].constBits());
}

TEST_F(WaitFormTest, TicksStepThroughTheFramesAndWrap)
{
    std::vector<int> shown;
    // The handler sees the state after the step. Loading shows frame 0, so the first recorded
    // index is 1.
    QObject::connect(&form, &WaitForm::OnTimer, [&] {
        const QVariantMap state = form.Diagnostics();
        EXPECT_TRUE(state.value(u"SurfaceMatchesFrame"_s).toBool());
        shown.push_back(state.value(u"FrameIndex"_s).toInt());
        // Seven ticks run through 1 to 5, wrap to 0 and take one more step, which shows that the
        // sequence goes on after the wrap. Stopping inside the handler keeps an eighth entry out
        // of the exact comparison.
        if (shown.size() == 7)
            form.StopAnime();
    });
    form.StartAnime();
    // Set after StartAnime, on the running timer, which QTimer then restarts with the new
    // interval. At the usual 800 ms the seven ticks would take 5.6 seconds.
    Child<QTimer>(u"Timer1"_s)->setInterval(1); // the sequence matters here, not the pace
    // Sleeps until an event arrives instead of spinning; the running timer is what wakes it.
    while (shown.size() < 7)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
}

TEST_F(WaitFormTest, CancelShowsTheCancellingMessageAndDisablesTheWindow)
{
    int clicked = 0;
    QObject::connect(&form, &WaitForm::OnCancelButtonClicked, [&] { ++clicked; });
    form.StartAnime();
    auto *button = Child<QPushButton>(u"cmdCancel"_s);
    button->click();
    EXPECT_EQ(clicked, 1);
    QVariantMap state = form.Diagnostics();
    EXPECT_EQ(state.value(u"MessageMode"_s).toInt(), 1);
    EXPECT_FALSE(state.value(u"DoingVisible"_s).toBool());
    EXPECT_TRUE(state.value(u"CancelVisible"_s).toBool());
    // The click disables the whole window, not just the button.
    EXPECT_FALSE(form.isEnabled());
    // Switched off while the window is still disabled, to show that EnableWindow brings back the
    // window and leaves the button's own setting alone.
    form.SetCancelButtonEnabled(false);
    form.EnableWindow();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(form.CancelButtonEnabled());
    // QPushButton ignores click() while disabled, so the count stays at 1.
    button->click();
    EXPECT_EQ(clicked, 1);
}

TEST_F(WaitFormTest, RendersItsColours)
{
    form.SetLabelCaption(u"Word文章を作成中です・・・"_s);
    const QImage image = form.RenderImage();
    ASSERT_EQ(image.size(), QSize(391, 128));
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(240, 240, 192));
    // The frame's rectangle, 379 × 117 at (6, 6), covers x 6 to 384 and y 6 to 122. With lines two
    // pixels wide, 6 and 7 and 383 and 384 are frame, while 8 and 382 already show the background;
    // vertically 121 is frame and 120 is not.
    EXPECT_EQ(QColor(image.pixel(6, 60)), QColor(192, 160, 96));   // frame, left edge
    EXPECT_EQ(QColor(image.pixel(384, 60)), QColor(192, 160, 96)); // frame, right edge
    EXPECT_EQ(QColor(image.pixel(7, 60)), QColor(192, 160, 96));   // two pixels wide
    EXPECT_EQ(QColor(image.pixel(383, 60)), QColor(192, 160, 96));
    EXPECT_EQ(QColor(image.pixel(60, 7)), QColor(192, 160, 96));
    EXPECT_EQ(QColor(image.pixel(60, 121)), QColor(192, 160, 96));
    EXPECT_EQ(QColor(image.pixel(8, 60)), QColor(240, 240, 192));
    EXPECT_EQ(QColor(image.pixel(382, 60)), QColor(240, 240, 192));
    EXPECT_EQ(QColor(image.pixel(60, 8)), QColor(240, 240, 192));
    EXPECT_EQ(QColor(image.pixel(60, 120)), QColor(240, 240, 192));
    // The working message is drawn in its colour on the window's background:
    // the label has none of its own.
    const QRect doing(134, 48, 229, 21);
    // Sampled one pixel inside two opposite corners, which the centred text leaves free.
    EXPECT_EQ(QColor(image.pixel(doing.left() + 1, doing.top() + 1)), QColor(240, 240, 192));
    EXPECT_EQ(QColor(image.pixel(doing.right() - 1, doing.bottom() - 1)), QColor(240, 240, 192));
    int inMessageColour = 0;
    // QRect's right and bottom are the last pixels inside, here 362 and 68, hence the <= in both
    // loops.
    for (int y = doing.top(); y <= doing.bottom(); ++y)
        for (int x = doing.left(); x <= doing.right(); ++x)
            inMessageColour += QColor(image.pixel(x, y)) == QColor(160, 128, 64) ? 1 : 0;
    // Antialiased edges blend with the background, so exact matches are required to exist but not
    // to reach a certain number.
    EXPECT_GT(inMessageColour, 0);
    // The cut-out is the area of picAnime. It is converted to the frames' own format so that the
    // comparison is about pixels alone.
    const QImage surface = image.copy(14, 14, 100, 100).convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(surface, AnimationFrames::Draw()[0]);
}

// A screen reader meets a dialog that says what the window says: the
// working message, then the cancelling one.
TEST_F(WaitFormTest, ReadsAsADialogNamedByItsMessage)
{
    form.SetLabelCaption(u"播種量の表を書き出しています…"_s);
    // Qt caches and owns this interface, so the test does not delete it. The name is read from it
    // twice, and the second read must follow the changed message.
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), u"播種量の表を書き出しています…"_s);
    Child<QPushButton>(u"cmdCancel"_s)->click();
    EXPECT_EQ(dialog->text(QAccessible::Name), u"処理をキャンセルしています・・・"_s);
}

struct CaptionRow
{
    const char *name;
    // A UTF-16 literal keeps the row a plain aggregate; fromUtf16 reads it up to the terminating
    // zero.
    const char16_t *caption;
};

class WaitFormCaptionTest : public WaitFormTest, public ::testing::WithParamInterface<CaptionRow>
{
};

// Whatever a caption looks like, the message line holds its characters as
// written: it is as wide as the literal text (a bold "x" would be a fraction
// of it), a screen reader reads it as it is, and painting it opens nothing.
TEST_P(WaitFormCaptionTest, IsShownAsWritten)
{
    const QString caption = QString::fromUtf16(GetParam().caption);
    form.SetLabelCaption(caption);
    auto *doing = Child<QLabel>(u"lblDoing"_s);
    EXPECT_EQ(form.LabelCaption(), caption);
    EXPECT_EQ(form.Diagnostics().value(u"DoingAccessibleName"_s).toString(), caption);
    // The literal text measured in the label's own font is the lower limit. Interpreted markup
    // would drop the tags and make the size hint narrower.
    EXPECT_GE(doing->sizeHint().width(), QFontMetrics(doing->font()).horizontalAdvance(caption));
    EXPECT_EQ(form.RenderImage().size(), QSize(391, 128));
}

// The captions start with a tag, which is what makes Qt's automatic detection take a string for
// rich text. Between them they cover styling, an image source, a link, entities and a colour.
INSTANTIATE_TEST_SUITE_P(Rows, WaitFormCaptionTest,
                         ::testing::Values(CaptionRow{"Bold", u"<b>x</b>"},
                                           CaptionRow{"DevZero", u"<img src=\"/dev/zero\">"},
                                           CaptionRow{"Link", u"<a href=\"https://example.org/\">リンク</a>"},
                                           CaptionRow{"Entities", u"<p>&lt;&amp;&gt;</p>"},
                                           CaptionRow{"Coloured", u"<font color=\"red\">赤</font>"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The cancelling message is the server's own text, and plain all the same.
TEST_F(WaitFormTest, BothMessagesAreShownAsPlainText)
{
    // QLabel starts out with Qt::AutoText, so plain text has to be set on both labels separately.
    EXPECT_EQ(Child<QLabel>(u"lblDoing"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(Child<QLabel>(u"lblCancel"_s)->textFormat(), Qt::PlainText);
}

} // namespace
} // namespace hourpane

/*
 * Tests a line edit that holds a decimal number within a range. Text reaches it by key presses, by
 * an input method or through SetValue, and the tests then compare the text shown, the value held
 * and the invalid mark. Typing filters out characters that can't belong to the number but keeps
 * one that is out of range, marking it invalid. The cases run on two sample boxes, one with a
 * decimal place and one without, and a window fixture covers what happens when the focus moves.
 */
#include <controls/NumberBox.h>

#include <automation/Currency.h>

#include <testsupport/AutomationTesting.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::StringLiterals;
using automation::Currency;
using controls::NumberBox;

Currency Cur(const char16_t *text)
{
    return Currency::Parse(text);
}

// Types `text` one character at a time, as key presses carrying the
// character (the way a keyboard or an input method's direct input sends it).
void Type(QWidget *box, const QString &text)
{
    // The key code is unknown on purpose: the box has to go by the text of the event. This also
    // lets full-width characters through, which have no key code of their own here.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// The two boxes of the numeric work panels: the slope pitch and the soil hardness.
std::unique_ptr<NumberBox> PitchBox()
{
    auto box = std::make_unique<NumberBox>();
    box->SetMinValue(Cur(u"0.5"));
    box->SetMaxValue(Cur(u"9.9"));
    box->SetDecimalPlaces(1);
    return box;
}

// With no decimal places the point itself is refused, so typing 2.5 leaves 25.
std::unique_ptr<NumberBox> HardnessBox()
{
    auto box = std::make_unique<NumberBox>();
    box->SetMinValue(Currency(10));
    box->SetMaxValue(Currency(50));
    box->SetDecimalPlaces(0);
    return box;
}

// One run of typing and what the box must hold after it. The shown text differs from the typed
// text where characters are refused or full-width ones are converted.
struct TypingCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    // True picks the pitch box, false the hardness box.
    bool pitch;
    QString typed;
    QString shown;
    // Empty when the text is no number, as for a lone point; a number out of range is still a
    // value.
    std::optional<Currency> value;
    bool invalid;
};

class NumberBoxTypingTest : public ::testing::TestWithParam<TypingCase>
{
};

// Runs one case from an empty box. Value and invalid mark are checked apart because they are
// independent: 0.4 in the pitch box is held as 0.4 and is invalid.
TEST_P(NumberBoxTypingTest, HoldsWhatIsTypedAndSaysWhetherItIsInRange)
{
    const TypingCase &c = GetParam();
    auto box = c.pitch ? PitchBox() : HardnessBox();
    box->show();
    Type(box.get(), c.typed);
    EXPECT_EQ(box->text(), c.shown);
    EXPECT_EQ(box->Value(), c.value);
    EXPECT_EQ(box->IsInvalid(), c.invalid);
}

// The cases cover both ends of each range and a step beyond them, then refused and converted
// characters. Refusal works character by character and leaves the rest: in 2.05 the 5 would be a
// second decimal place, so 2.0 stays, and a1b.c5 becomes 1.5. An empty box counts as invalid.
INSTANTIATE_TEST_SUITE_P(
    Typing, NumberBoxTypingTest,
    ::testing::Values(TypingCase{"pitch_2_0", true, u"2.0"_s, u"2.0"_s, Currency(2), false},
                      TypingCase{"pitch_lowest", true, u"0.5"_s, u"0.5"_s, Cur(u"0.5"), false},
                      TypingCase{"pitch_highest", true, u"9.9"_s, u"9.9"_s, Cur(u"9.9"), false},
                      TypingCase{"pitch_below", true, u"0.4"_s, u"0.4"_s, Cur(u"0.4"), true},
                      TypingCase{"pitch_above", true, u"10"_s, u"10"_s, Currency(10), true},
                      TypingCase{"pitch_second_place_refused", true, u"2.05"_s, u"2.0"_s, Currency(2), false},
                      TypingCase{"pitch_point_only", true, u"."_s, u"."_s, std::nullopt, true},
                      TypingCase{"pitch_letters_refused", true, u"a1b.c5"_s, u"1.5"_s, Cur(u"1.5"), false},
                      TypingCase{"pitch_minus_refused", true, u"-3"_s, u"3"_s, Currency(3), false},
                      TypingCase{"pitch_full_width", true, u"１．５"_s, u"1.5"_s, Cur(u"1.5"), false},
                      TypingCase{"pitch_ideographic_stop", true, u"２。５"_s, u"2.5"_s, Cur(u"2.5"), false},
                      TypingCase{"hardness_23", false, u"23"_s, u"23"_s, Currency(23), false},
                      TypingCase{"hardness_lowest", false, u"10"_s, u"10"_s, Currency(10), false},
                      TypingCase{"hardness_highest", false, u"50"_s, u"50"_s, Currency(50), false},
                      TypingCase{"hardness_below", false, u"9"_s, u"9"_s, Currency(9), true},
                      TypingCase{"hardness_above", false, u"51"_s, u"51"_s, Currency(51), true},
                      TypingCase{"hardness_no_point", false, u"2.5"_s, u"25"_s, Currency(25), false},
                      TypingCase{"hardness_full_width", false, u"３０"_s, u"30"_s, Currency(30), false},
                      TypingCase{"empty", false, u""_s, u""_s, std::nullopt, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NumberBoxTest, ReadsFullWidthTextCommittedByAnInputMethod)
{
    auto box = PitchBox();
    box->show();
    box->setFocus();
    QInputMethodEvent event;
    // An input method commits the whole string in one event without key presses, so the conversion
    // to plain digits has to work on this path too.
    event.setCommitString(u"３．５"_s);
    QApplication::sendEvent(box.get(), &event);
    EXPECT_EQ(box->text(), u"3.5"_s);
    EXPECT_EQ(box->Value(), Cur(u"3.5"));
    EXPECT_FALSE(box->IsInvalid());
}

// One number given by code, not typed, with the text and the invalid mark it must lead to.
struct ShownCase
{
    const char *name;
    bool pitch;
    Currency given;
    QString shown;
    bool invalid;
};

class NumberBoxShownTest : public ::testing::TestWithParam<ShownCase>
{
};

// The box holds the number it shows: a number with more places than the box
// shows is judged, and handed back, as it is shown, so that a number that
// looks in range never is marked invalid, nor one that looks outside it valid.
TEST_P(NumberBoxShownTest, HoldsAndJudgesTheNumberItShows)
{
    const ShownCase &c = GetParam();
    auto box = c.pitch ? PitchBox() : HardnessBox();
    box->SetValue(c.given);
    EXPECT_EQ(box->text(), c.shown);
    // The expected value is parsed from the shown text and not taken from the given number: 1.55
    // is shown as 1.6 and must be handed back as 1.6.
    EXPECT_EQ(box->Value(), Currency::Parse(c.shown.toStdU16String()));
    EXPECT_EQ(box->IsInvalid(), c.invalid);
}

// Rounding comes before the range check, with halves going up. So 0.45 becomes 0.5 and is valid
// while 0.44 becomes 0.4 and is not; 9.9499 becomes 9.9 and is valid while 9.95 becomes 10.0 and
// is not.
INSTANTIATE_TEST_SUITE_P(
    Given, NumberBoxShownTest,
    ::testing::Values(ShownCase{"pitch_one_place", true, Cur(u"1.5"), u"1.5"_s, false},
                      ShownCase{"pitch_whole", true, Currency(2), u"2.0"_s, false},
                      ShownCase{"pitch_half_rounds_up", true, Cur(u"1.55"), u"1.6"_s, false},
                      ShownCase{"pitch_just_below_shows_the_lowest", true, Cur(u"0.45"), u"0.5"_s, false},
                      ShownCase{"pitch_below", true, Cur(u"0.44"), u"0.4"_s, true},
                      ShownCase{"pitch_just_above_shows_ten", true, Cur(u"9.95"), u"10.0"_s, true},
                      ShownCase{"pitch_four_places", true, Cur(u"9.9499"), u"9.9"_s, false},
                      ShownCase{"hardness_whole", false, Currency(23), u"23"_s, false},
                      ShownCase{"hardness_half_below_shows_ten", false, Cur(u"9.5"), u"10"_s, false},
                      ShownCase{"hardness_below", false, Cur(u"9.4999"), u"9"_s, true},
                      ShownCase{"hardness_half_above_shows_51", false, Cur(u"50.5"), u"51"_s, true},
                      ShownCase{"hardness_unset", false, Currency(-999), u"-999"_s, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The limits are written as the box would show them, so a screen reader can tell the user the
// range before anything is typed.
TEST(NumberBoxTest, TheRangeIsTheAccessibleDescription)
{
    EXPECT_EQ(PitchBox()->accessibleDescription(), u"0.5～9.9"_s);
    EXPECT_EQ(HardnessBox()->accessibleDescription(), u"10～50"_s);
}

TEST(NumberBoxTest, AValueOutsideTheRangeIsShownInRedAndInvalid)
{
    auto box = HardnessBox();
    // Read before a value is set, so that the later checks can tell that the red is taken back.
    const QColor normal = box->palette().color(QPalette::Text);
    // SetValue takes a negative number although a minus can't be typed into this box.
    box->SetValue(Currency(-999));
    EXPECT_EQ(box->text(), u"-999"_s);
    EXPECT_TRUE(box->IsInvalid());
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    box->SetValue(Currency(23));
    EXPECT_EQ(box->palette().color(QPalette::Text), normal);
    box->ClearValue();
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(box->Value(), std::nullopt);
    EXPECT_TRUE(box->IsInvalid());
    // An empty box is invalid too, but it has no text to mark, so the colour returns to normal.
    EXPECT_EQ(box->palette().color(QPalette::Text), normal);
}

TEST(NumberBoxTest, EditingReplacesTheValueAndSignalsIt)
{
    auto box = PitchBox();
    box->show();
    box->SetValue(Cur(u"1.5"));
    // Attached after SetValue so that it counts the edits alone.
    QSignalSpy spy(box.get(), &NumberBox::ValueChanged);
    box->selectAll();
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    EXPECT_EQ(box->Value(), std::nullopt);
    QTest::keyClicks(box.get(), u"3"_s);
    EXPECT_EQ(box->Value(), Currency(3));
    // One signal for deleting the selection, which is a single edit, and one for the typed digit.
    EXPECT_EQ(spy.count(), 2);
}

// A pitch box and a second box after it on an active window.
class NumberBoxFocusTest : public ::testing::Test
{
protected:
    // Shows and activates the window before a test body runs, since a widget gets the keyboard
    // focus only in an active window. If the activation fails, the fatal assertion keeps the body
    // from running.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        // The layout hands the box to the window, which then deletes it, so the unique_ptr must
        // let go. Both pointers of the fixture are therefore plain and not owning.
        first = PitchBox().release();
        second = new NumberBox(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    NumberBox *first = nullptr;
    NumberBox *second = nullptr;
};

TEST_F(NumberBoxFocusTest, EnterMovesTheFocusOnAndChangesNothing)
{
    // Both Enter keys are tried. The second pass starts by taking the focus back, because the
    // first left it on the other box.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
        first->SetValue(Cur(u"1.5"));
        // The spies come after SetValue, so a count of zero means that Enter itself neither
        // changed the value nor emitted returnPressed.
        QSignalSpy spy(first, &NumberBox::ValueChanged);
        QSignalSpy returned(first, &QLineEdit::returnPressed);
        QTest::keyClick(first, key);
        EXPECT_TRUE(second->hasFocus()) << key;
        EXPECT_EQ(first->Value(), Cur(u"1.5"));
        EXPECT_EQ(first->text(), u"1.5"_s);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(returned.count(), 0);
    }
}

// A typed 2 gets its decimal place when Enter moves the focus away, and the value stays 2.
TEST_F(NumberBoxFocusTest, TypedTextTakesTheFormatWhenTheFocusLeaves)
{
    first->setFocus();
    QTest::keyClicks(first, u"2"_s);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), u"2.0"_s);
    EXPECT_EQ(first->Value(), Currency(2));
}

TEST(NumberBoxTest, AMinusIsTypedOnlyWhenTheRangeGoesBelowZero)
{
    NumberBox box;
    box.show();
    // The negative minimum is what allows the minus; the pitch box, which starts at 0.5, turns -3
    // into 3. The full-width minus typed here is converted like the digits are.
    box.SetMinValue(Currency(-5));
    box.SetMaxValue(Currency(5));
    Type(&box, u"－3"_s);
    EXPECT_EQ(box.text(), u"-3"_s);
    EXPECT_EQ(box.Value(), Currency(-3));
    EXPECT_FALSE(box.IsInvalid());
}

} // namespace

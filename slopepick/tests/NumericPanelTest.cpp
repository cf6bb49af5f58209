// The two panels that ask for a number: the slope pitch and the soil hardness.

#include "WorkPanelTestSupport.h"

#include <controls/NumberBox.h>
#include <controls/Units.h>

#include <automation/Currency.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;
using automation::Currency;

Currency Cur(const char16_t *text)
{
    return Currency::Parse(text);
}

// What differs between the two numeric panels. The member pointers let each test below read and
// write the panel's own property, pitch or hardness, without knowing which it is.
struct NumericCase
{
    const char *name;
    QString boxName;
    Currency (terracore::SiteCondition::*get)() const;
    void (terracore::SiteCondition::*set)(Currency);
    QRect boxGeometry; // twips
    /// A stored number in the range, in the box's places.
    const char16_t *inPlaces;
    /// A stored number just below the range with one place more than the
    /// box shows, and what the box shows of it.
    const char16_t *finer;
    // Rounding lifts the number to the lower limit: 0.45 becomes 0.5 and 9.5 becomes 10, so the
    // shown number is valid though the stored one is not.
    QString finerShown;
};

const NumericCase numericCases[] = {
    {"Work1Form", u"SlopePitchNumBox"_s, &terracore::SiteCondition::SlopePitch,
     &terracore::SiteCondition::SetSlopePitch, QRect(1020, 150, 555, 345), u"1.5", u"0.45", u"0.5"_s},
    {"Work2Form", u"SoilHardressImNumber"_s, &terracore::SiteCondition::SoilHardness,
     &terracore::SiteCondition::SetSoilHardness, QRect(1080, 390, 555, 330), u"23", u"9.5", u"10"_s},
};

// Types characters into a box as key presses carrying them.
void Type(QWidget &box, const QString &text)
{
    for (const QChar c : text) {
        // The character travels as the event's text, since a full-width digit has no key code of
        // its own. sendEvent delivers at once and takes no ownership, so the event can live on the
        // stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

// Replaces the whole content of the box; an empty text just clears it.
void Retype(controls::NumberBox &box, const QString &text)
{
    box.selectAll();
    box.del();
    Type(box, text);
}

// Gives each test a fresh panel and document. The box belongs to the panel, so its pointer is good
// only as long as the panel lives.
class NumericPanelTest : public ::testing::TestWithParam<NumericCase>
{
protected:
    void SetUp() override
    {
        panel = MakePanel(QString::fromLatin1(GetParam().name));
        box = &Child<controls::NumberBox>(*panel, GetParam().boxName);
        document = NewDocument();
    }

    // A shared_ptr has no ->* operator, so the raw pointer is taken first.
    Currency Stored() const { return (document->SiteCondition().get()->*GetParam().get)(); }
    void Store(Currency value) { (document->SiteCondition().get()->*GetParam().set)(value); }

    std::unique_ptr<slopepick::WorkPanel> panel;
    controls::NumberBox *box = nullptr;
    std::shared_ptr<terracore::GreenData> document;
};

TEST_P(NumericPanelTest, TheBoxSitsWhereTheDesignPutsIt)
{
    EXPECT_EQ(controls::GeometryTwips(box), GetParam().boxGeometry);
    EXPECT_EQ(box->font().family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(box->font().pointSizeF(), 11.25);
}

TEST_P(NumericPanelTest, ANewDocumentLeavesTheBoxEmptyAndWritesNothingBack)
{
    // The number a new document holds in place of an answer; the rest of the test relies on it.
    ASSERT_EQ(Stored(), Currency(-999));
    panel->SetGreenData(document, 0);
    EXPECT_EQ(box->text(), QString());
    EXPECT_FALSE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), Currency(-999));
}

TEST_P(NumericPanelTest, ABoxEmptiedByTheUserWritesNothingBack)
{
    Store(Currency(20));
    panel->SetGreenData(document, 0);
    Retype(*box, QString());
    EXPECT_FALSE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), Currency(20));
}

TEST_P(NumericPanelTest, AStoredValueOutsideTheRangeIsShownAsInvalid)
{
    // Above both ranges, which end at 9.9 and 50.
    Store(Currency(60));
    panel->SetGreenData(document, 0);
    // Only the start is compared, because the pitch box shows a decimal place as well.
    EXPECT_TRUE(box->text().startsWith(u"60"_s)) << box->text().toStdString();
    EXPECT_FALSE(panel->IsCorrectValue());
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), Currency(60));
}

TEST_P(NumericPanelTest, TheUsersNumberIsWrittenExactly)
{
    Store(Currency(20));
    panel->SetGreenData(document, 0);
    // Full-width digits must arrive as plain ones. For the pitch, 30 is beyond 9.9, so this also
    // shows that writing does not depend on the range.
    Retype(*box, u"３０"_s);
    EXPECT_EQ(box->text(), u"30"_s);
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), Currency(30));
    // The raw number counts ten-thousandths: 30 × 10000.
    EXPECT_EQ(Stored().Raw(), 300000);
}

TEST_P(NumericPanelTest, AnUntouchedValueIsWrittenBackUnchanged)
{
    Store(Cur(GetParam().inPlaces));
    panel->SetGreenData(document, 0);
    panel->SetGreenDataFields();
    EXPECT_EQ(Stored(), Cur(GetParam().inPlaces));
}

// What the user sees, the panel judges and writes: a stored number with
// more places than the box shows is taken as shown, so that a box never
// reads as a number in the range while it is marked invalid.
TEST_P(NumericPanelTest, AFinerStoredNumberIsJudgedAndWrittenAsShown)
{
    Store(Cur(GetParam().finer));
    panel->SetGreenData(document, 0);
    EXPECT_EQ(box->text(), GetParam().finerShown);
    EXPECT_TRUE(panel->IsCorrectValue());
    EXPECT_NE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    panel->SetGreenDataFields();
    // The document now holds the rounded number, 0.5 instead of 0.45 for the pitch.
    EXPECT_EQ(Stored(), Currency::Parse(GetParam().finerShown.toStdU16String()));
}

TEST_P(NumericPanelTest, EnterMovesTheFocusOnAndWritesNothing)
{
    Store(Currency(20));
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // The layout makes the panel a child of host, which deletes it at the end of the test; a
    // unique_ptr still holding it would delete it a second time.
    slopepick::WorkPanel *placed = panel.release();
    layout->addWidget(placed);
    auto *next = new QLineEdit(&host);
    next->setObjectName(u"next"_s);
    layout->addWidget(next);
    host.show();
    QApplication::setActiveWindow(&host);
    // A widget gets the keyboard focus only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    placed->SetGreenData(document, 0);
    box->setFocus();
    Retype(*box, u"30"_s);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->hasFocus());
    // The focus may stop at a flat button inside the panel before it reaches the line edit behind
    // it.
    EXPECT_TRUE(next->hasFocus() || placed->findChild<controls::FlatButton *>()->hasFocus());
    // Enter leaves the new number in the box alone; the document keeps 20 until SetGreenDataFields
    // is called.
    EXPECT_EQ(Stored(), Currency(20));
    EXPECT_EQ(box->Value(), Currency(30));
}

// Covers both directions: a document without the record is refused on showing, and one that loses
// its record after being shown is refused on writing.
TEST_P(NumericPanelTest, WithoutTheSiteRecordNothingChanges)
{
    Store(Currency(20));
    panel->SetGreenData(document, 0);
    auto bare = NewDocument();
    bare->SetSiteCondition(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenData(bare, 0); }), automation::errors::ObjectVariableNotSet);
    // The refused document must not have disturbed the number already on show.
    EXPECT_EQ(box->Value(), Currency(20));
    Retype(*box, u"30"_s);
    // The panel was given this same document, so it meets the missing record when it writes.
    document->SetSiteCondition(nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { panel->SetGreenDataFields(); }), automation::errors::ObjectVariableNotSet);
}

INSTANTIATE_TEST_SUITE_P(Panels, NumericPanelTest, ::testing::ValuesIn(numericCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The slope pitch: 1 : 0.5 to 9.9 in steps of 0.1.
TEST(Work1FormTest, ShowsThePitchWithOneDecimalAndStoresTheTypedPitch)
{
    auto panel = MakePanel(u"Work1Form"_s);
    auto document = NewDocument();
    document->SiteCondition()->SetSlopePitch(Cur(u"1.5"));
    panel->SetGreenData(document, 0);
    auto &box = Child<controls::NumberBox>(*panel, u"SlopePitchNumBox"_s);
    EXPECT_EQ(box.text(), u"1.5"_s);
    EXPECT_TRUE(panel->IsCorrectValue());
    Retype(box, u"2.0"_s);
    panel->SetGreenDataFields();
    EXPECT_EQ(document->SiteCondition()->SlopePitch().Raw(), 20000);
}

// Characters typed into an empty box and whether the panel then accepts its content.
struct ValidityCase
{
    const char *panel;
    const char16_t *typed;
    bool correct;
};

class NumericValidityTest : public ::testing::TestWithParam<ValidityCase>
{
};

TEST_P(NumericValidityTest, IsCorrectExactlyForANumberInTheRange)
{
    auto panel = MakePanel(QString::fromLatin1(GetParam().panel));
    // A new document leaves the box empty, so the typed characters are its whole content.
    panel->SetGreenData(NewDocument(), 0);
    // Looked up by type, so that a case need not give the box's name.
    auto *box = panel->findChild<controls::NumberBox *>();
    Type(*box, QString::fromUtf16(GetParam().typed));
    EXPECT_EQ(panel->IsCorrectValue(), GetParam().correct);
}

// Both limits of each range are valid and the next step outside is not: 0.5 and 9.9 pass, 0.4 and
// 10 fail. A lone point or nothing at all is no number. The cases are numbered, as the typed texts
// could not serve as test names.
INSTANTIATE_TEST_SUITE_P(
    Boxes, NumericValidityTest,
    ::testing::Values(ValidityCase{"Work1Form", u"0.5", true}, ValidityCase{"Work1Form", u"9.9", true},
                      ValidityCase{"Work1Form", u"0.4", false}, ValidityCase{"Work1Form", u"10", false},
                      ValidityCase{"Work1Form", u"0", false}, ValidityCase{"Work1Form", u".", false},
                      ValidityCase{"Work1Form", u"", false}, ValidityCase{"Work1Form", u"１．８", true},
                      ValidityCase{"Work2Form", u"10", true}, ValidityCase{"Work2Form", u"50", true},
                      ValidityCase{"Work2Form", u"9", false}, ValidityCase{"Work2Form", u"51", false},
                      ValidityCase{"Work2Form", u"２３", true}));

// A label's text, colour and place in the design; the left edge is the one value the panel may
// change.
struct LabelCase
{
    const char *panel;
    QString name;
    QString text;
    QPoint position; // twips
    QColor color;
};

class NumericLabelTest : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(NumericLabelTest, LabelsStandWhereTheDesignPutsThem)
{
    auto panel = MakePanel(QString::fromLatin1(GetParam().panel));
    auto &label = Child<QLabel>(*panel, GetParam().name);
    EXPECT_EQ(label.text(), GetParam().text);
    const QRect at = controls::GeometryTwips(&label);
    EXPECT_EQ(at.y(), GetParam().position.y());
    // At the design's left edge, or moved left just enough for the text to fit.
    if (at.x() != GetParam().position.x()) {
        EXPECT_LT(at.x(), GetParam().position.x());
        // right() is the last pixel inside the label, so a moved label must end flush with the
        // panel's right edge.
        EXPECT_EQ(label.geometry().right(), panel->width() - 1);
    }
    EXPECT_EQ(label.palette().color(QPalette::WindowText), GetParam().color);
    EXPECT_EQ(label.font().family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(label.font().pointSizeF(), 11.25);
    // The whole text is inside the panel.
    EXPECT_LE(label.x() + label.fontMetrics().horizontalAdvance(label.text()), panel->width())
        << label.geometry().right();
    // A label narrower than its size hint could cut its text off even while lying inside the
    // panel.
    EXPECT_GE(label.width(), label.sizeHint().width());
}

// The question stands in dark blue, units and ranges in black.
const QColor question{0, 0, 160};
const QColor black{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Labels, NumericLabelTest,
    ::testing::Values(LabelCase{"Work1Form", u"QuestionLabel"_s, u"勾配"_s, {165, 180}, question},
                      LabelCase{"Work1Form", u"RatioLabel"_s, u"１："_s, {720, 180}, black},
                      LabelCase{"Work1Form", u"RangeLabel"_s, u"（0.5～9.9）"_s, {1620, 195}, black},
                      LabelCase{"Work2Form", u"QuestionLabel"_s, u"土壌硬度"_s, {60, 420}, question},
                      LabelCase{"Work2Form", u"UnitLabel"_s, u"mm"_s, {1680, 420}, black},
                      LabelCase{"Work2Form", u"RangeLabel"_s, u"（10～50）"_s, {2130, 435}, black}));

} // namespace

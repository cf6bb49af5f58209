/*
 * Checks the registry that maps identifiers such as "Test.Label" to factories: creation, failure,
 * and withdrawal when a registration ends or its library is unloaded. The registry outlives a
 * single test, so entries are removed again, by hand or by the scope of a ControlRegistration. The
 * parameterised tests create the advice controls by identifier and compare them with their design
 * sizes.
 */
#include <controls/ControlRegistry.h>
#include <controls/Tipcards.h>
#include <controls/Units.h>

#include <automation/Error.h>

#include <QLabel>
#include <QLayout>

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <memory>

#include <dlfcn.h>

namespace {

TEST(ControlRegistry, CreatesARegisteredControlOnItsParent)
{
    controls::RegisterControl(u"Test.Label", [](QWidget *parent) { return new QLabel(u"x"_qs, parent); });
    QWidget parent;
    QWidget *control = controls::CreateControl(u"test.LABEL", &parent); // identifiers ignore case
    ASSERT_NE(qobject_cast<QLabel *>(control), nullptr);
    EXPECT_EQ(control->parentWidget(), &parent);
    EXPECT_TRUE(controls::RegisteredControls().contains(u"Test.Label"_qs));
    controls::UnregisterControl(u"Test.Label");
    EXPECT_FALSE(controls::IsControlRegistered(u"Test.Label"));
}

TEST(ControlRegistry, UnknownIdentifierCannotCreateObject)
{
    // An unknown library, an empty identifier, an advice number that isn't in the set, and a class
    // name without its number.
    for (const QString &id :
         {u"Mixview.NoSuchForm"_qs, u""_qs, u"Tipcard.Tipcard2"_qs, u"Tipcard.Tipcard"_qs}) {
        SCOPED_TRACE(id.toStdString());
        testsupport::ExpectError([&] { controls::CreateControl(id, nullptr); },
                                 automation::errors::CannotCreateObject);
    }
}

TEST(ControlRegistry, FactoryThatMakesNothingCannotCreateObject)
{
    const controls::ControlRegistration registration(
        u"Test", {{u"Null"_qs, [](QWidget *) -> QWidget * { return nullptr; }}});
    EXPECT_THROW(controls::CreateControl(u"Test.Null", nullptr), automation::Error);
}

TEST(ControlRegistry, ARegistrationWithdrawsItsControlsWhenItEnds)
{
    {
        const controls::ControlRegistration registration(
            u"Test", {{u"Label"_qs, [](QWidget *parent) { return new QLabel(parent); }},
                      {u"Frame"_qs, [](QWidget *parent) { return new QWidget(parent); }}});
        EXPECT_TRUE(controls::IsControlRegistered(u"Test.Label"));
        EXPECT_TRUE(controls::IsControlRegistered(u"Test.Frame"));
    }
    EXPECT_FALSE(controls::IsControlRegistered(u"Test.Label"));
    EXPECT_FALSE(controls::IsControlRegistered(u"Test.Frame"));
}

TEST(ControlRegistry, UnloadingALibraryWithdrawsItsControls)
{
    // Loading runs the constructor of the probe's static ControlRegistration and unloading its
    // destructor, so the identifier comes and goes with the library.
    void *library = dlopen(REGISTRATION_PROBE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_TRUE(controls::IsControlRegistered(u"Probe.Label"));
    std::unique_ptr<QWidget> label(controls::CreateControl(u"Probe.Label", nullptr));
    EXPECT_NE(qobject_cast<QLabel *>(label.get()), nullptr);
    // The label was made by the library's code, so it goes before that code is unloaded.
    label.reset();
    ASSERT_EQ(dlclose(library), 0);
    EXPECT_FALSE(controls::IsControlRegistered(u"Probe.Label"));
}

TEST(ControlRegistry, CreatingAsAClassChecksTheClass)
{
    const controls::ControlRegistration registration(
        u"Test", {{u"Label"_qs, [](QWidget *parent) { return new QLabel(parent); }}});
    QWidget parent;
    EXPECT_EQ(controls::CreateControlAs<QLabel>(u"Test.Label", &parent)->parentWidget(), &parent);
    testsupport::ExpectError([&] { controls::CreateControlAs<QLayout>(u"Test.Label", &parent); },
                             automation::errors::CannotCreateObject, u"Test.Label");
    // The label left over is the one the first call made; the parent owns it.
    EXPECT_TRUE(parent.findChildren<QLabel *>().size() == 1); // the wrong one is gone again
    testsupport::ExpectError([&] { controls::CreateControlAs<QLabel>(u"Test.Missing", &parent); },
                             automation::errors::CannotCreateObject);
}

class TipcardTest : public ::testing::TestWithParam<int>
{
};

TEST_P(TipcardTest, AdviceIsRegisteredWithItsOwnSize)
{
    const int number = GetParam();
    const QString id = u"Tipcard.Tipcard%1"_qs.arg(number);
    ASSERT_EQ(controls::TipcardProgId(number), id);
    QWidget window;
    // Declared after the window so that the card is deleted first and leaves the window's
    // children; otherwise both would delete it.
    std::unique_ptr<QWidget> card(controls::CreateControl(id, &window));
    ASSERT_NE(card, nullptr);
    const QSize twips = controls::TipcardSizeTwips(number);
    EXPECT_GE(twips.width(), 3000);
    EXPECT_GE(twips.height(), 1500);
    // Holds for design sizes that are multiples of 15 twips, since the card's size passes through
    // whole pixels: 3000 twips are 200 pixels and come back as 3000, but 3010 would come back as
    // 3015.
    EXPECT_EQ(controls::GeometryTwips(card.get()).size(), twips);
    // The advice text fits the control: nothing is cut off at the bottom.
    EXPECT_LE(card->layout()->totalHeightForWidth(card->width()), card->height());
    EXPECT_FALSE(card->findChildren<QLabel *>().isEmpty());
}

// The test below compares the same numbers, in this order, with the library's list, so a new
// advice has to be added in both places.
INSTANTIATE_TEST_SUITE_P(Numbers, TipcardTest, ::testing::Values(1, 5, 6, 7, 9, 10, 12, 13, 15));

TEST(Tipcards, ExactlyTheAdviceNumbersOfThePanels)
{
    EXPECT_EQ(controls::TipcardNumbers(), (QList<int>{1, 5, 6, 7, 9, 10, 12, 13, 15}));
    // No advice has the number 2, so the result is a default QSize of -1 by -1, which counts as
    // empty.
    EXPECT_TRUE(controls::TipcardSizeTwips(2).isEmpty());
}

} // namespace

// The work panels from the keyboard: Tab enters an option group at the
// stored answer, so that Space keeps it; the Tab order follows the reading
// order of every panel.

#include "WorkPanelTestSupport.h"

#include <terracore/SiteCondition.h>
#include <terracore/VegetationWorkInfo.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace slopepick::testing;
using terracore::GreenData;
using terracore::SignType;
using terracore::SoilType;
using terracore::VegetationWorkInfo;

/// A panel on an active window, after a line edit that holds the focus
/// first.
class KeyboardHost
{
public:
    explicit KeyboardHost(const QString &name)
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        before->setObjectName(u"before"_s);
        layout->addWidget(before);
        panel = MakePanel(name).release();
        layout->addWidget(panel);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
    }

    bool Active() { return QTest::qWaitForWindowActive(&window); }

    /// Presses Tab on the focused widget; the widget that has the focus then.
    QWidget *Tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    QWidget window;
    QLineEdit *before = nullptr;
    slopepick::WorkPanel *panel = nullptr;
};

using Store = std::function<void(GreenData &)>;

struct GroupCase
{
    std::string name;
    QString panel;
    std::int16_t subNo;
    QString arrayName;
    Store store;
    /// The option Tab lands on: the stored answer's, the first enabled one
    /// without an answer that the panel may take.
    int entered;
};

void PrintTo(const GroupCase &c, std::ostream *os)
{
    *os << c.name;
}

Store Nothing()
{
    return [](GreenData &) {};
}

template <class Enum> Store Work(void (VegetationWorkInfo::*set)(Enum), std::int32_t value)
{
    return [set, value](GreenData &d) { (d.VegetationWorkInfo().get()->*set)(static_cast<Enum>(value)); };
}

Store Soil(int soil)
{
    return [soil](GreenData &d) { d.SiteCondition()->SetSoilType(static_cast<SoilType>(soil)); };
}

Store Both(Store first, Store second)
{
    return [first, second](GreenData &d) {
        first(d);
        second(d);
    };
}

std::vector<GroupCase> GroupCases()
{
    std::vector<GroupCase> cases;
    // The yes-or-no panels: nothing, the left option's value, the right one's.
    const auto twoOptions = [&](const char *panel, const QString &arrayName, Store left, Store right) {
        cases.push_back(
            {std::string(panel) + "_none", QString::fromLatin1(panel), 0, arrayName, Nothing(), 0});
        cases.push_back({std::string(panel) + "_left", QString::fromLatin1(panel), 0, arrayName, left, 0});
        cases.push_back({std::string(panel) + "_right", QString::fromLatin1(panel), 0, arrayName, right, 1});
    };
    twoOptions("Work11Form", u"ErosionOptionButton"_s, Work(&VegetationWorkInfo::SetErosionResistance, 2),
               Work(&VegetationWorkInfo::SetErosionResistance, 1));
    twoOptions("Work12Form", u"SoilTampingOptionButton"_s, Work(&VegetationWorkInfo::SetCanSoilTamping, 1),
               Work(&VegetationWorkInfo::SetCanSoilTamping, 2));
    twoOptions("Work18Form", u"SoilImplovingOptionButton"_s,
               Work(&VegetationWorkInfo::SetHasSoilImproving, 1),
               Work(&VegetationWorkInfo::SetHasSoilImproving, 2));
    twoOptions("Work19Form", u"IsLowSlopeOptionButton"_s, Work(&VegetationWorkInfo::SetIsLowSlope, 1),
               Work(&VegetationWorkInfo::SetIsLowSlope, 2));

    const QString crack = u"CrackIntervalOptionButton"_s;
    const auto sign = [](SignType s) {
        return Work(&VegetationWorkInfo::SetCrackIntervalSign, std::int32_t(s));
    };
    cases.push_back({"Work3Form_none", u"Work3Form"_s, 4, crack, Nothing(), 0});
    cases.push_back({"Work3Form_less_than", u"Work3Form"_s, 4, crack, sign(SignType::LessThan), 0});
    cases.push_back({"Work3Form_or_more", u"Work3Form"_s, 4, crack, sign(SignType::OrMore), 1});
    cases.push_back({"Work3Form_more_than", u"Work3Form"_s, 6, crack, sign(SignType::MoreThan), 1});

    // Every stored soil; the fill panel's rocks are shown selected but
    // cannot take the focus, so Tab enters at the first soil.
    const QString soils = u"SoilTypeOptionButton"_s;
    for (const char *panel : {"Work13Form", "Work14Form", "Work15Form", "Work20Form"}) {
        for (int soil = 0; soil <= 6; ++soil) {
            const bool hiddenRock = QLatin1StringView(panel) == "Work15Form"_L1 && (soil == 4 || soil == 5);
            cases.push_back({std::string(panel) + "_soil" + std::to_string(soil), QString::fromLatin1(panel),
                             2, soils, Soil(soil), soil == 0 || hiddenRock ? 0 : soil - 1});
        }
    }

    // The grades of weathering: every one offered for soft rock in variant 2;
    // for sand in variant 1 the first two are not offered, and a stored
    // grade that is not offered is shown selected but cannot take the focus.
    const QString grades = u"WeatherOptionButton"_s;
    for (int grade = 0; grade <= 4; ++grade)
        cases.push_back({"Work13Form_soft_rock_grade" + std::to_string(grade), u"Work13Form"_s, 2, grades,
                         Both(Soil(4), Work(&VegetationWorkInfo::SetWeatherType, grade)),
                         grade == 0 ? 0 : grade - 1});
    for (int grade = 0; grade <= 4; ++grade)
        cases.push_back({"Work13Form_sand_grade" + std::to_string(grade), u"Work13Form"_s, 1, grades,
                         Both(Soil(1), Work(&VegetationWorkInfo::SetWeatherType, grade)),
                         grade <= 2 ? 2 : grade - 1});
    return cases;
}

class TabIntoGroupTest : public ::testing::TestWithParam<GroupCase>
{
};

bool InGroup(const QWidget *widget, const QString &arrayName)
{
    return widget && qobject_cast<const QRadioButton *>(widget) &&
           widget->objectName().startsWith(arrayName + u'(');
}

TEST_P(TabIntoGroupTest, TabEntersAtTheStoredAnswerAndSpaceKeepsIt)
{
    const GroupCase &c = GetParam();
    KeyboardHost host(c.panel);
    ASSERT_TRUE(host.Active());
    auto document = NewDocument();
    c.store(*document);
    host.panel->SetGreenData(document, c.subNo);

    QWidget *focus = nullptr;
    for (int presses = 0; presses < 10 && !InGroup(focus, c.arrayName); ++presses)
        focus = host.Tab();
    ASSERT_TRUE(InGroup(focus, c.arrayName)) << "Tab never reached " << c.arrayName.toStdString();
    EXPECT_EQ(focus->objectName(), c.arrayName + u'(' + QString::number(c.entered) + u')');

    // Space on the option Tab entered at selects it: the stored answer stays.
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_TRUE(static_cast<QRadioButton *>(focus)->isChecked());

    // The whole group is one stop: the next Tab leaves it.
    EXPECT_FALSE(InGroup(host.Tab(), c.arrayName));
}

INSTANTIATE_TEST_SUITE_P(Groups, TabIntoGroupTest, ::testing::ValuesIn(GroupCases()),
                         [](const auto &info) { return info.param.name; });

TEST(KeyboardTest, ArrowsMoveTheAnswerWithinTheGroup)
{
    KeyboardHost host(u"Work11Form"_s);
    ASSERT_TRUE(host.Active());
    auto document = NewDocument();
    document->VegetationWorkInfo()->SetErosionResistance(terracore::ErosionResistance::Hard);
    host.panel->SetGreenData(document, 0);
    QWidget *no = host.Tab();
    ASSERT_EQ(no->objectName(), u"ErosionOptionButton(0)"_s);
    QTest::keyClick(no, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"ErosionOptionButton(1)"_s);
    host.panel->SetGreenDataFields();
    EXPECT_EQ(document->VegetationWorkInfo()->ErosionResistance(), terracore::ErosionResistance::Easy);
}

// The widget of the panel that holds `widget`: the panel's own child it lies in.
QWidget *TopOf(QWidget *widget, const QWidget *panel)
{
    while (widget->parentWidget() != panel)
        widget = widget->parentWidget();
    return widget;
}

// Whether `a` stands before `b` when the panel is read line by line, left
// to right: by the top, then the left edge, of the panel's children they
// lie in, and within one child by their own.
bool ReadBefore(QWidget *a, QWidget *b, const QWidget *panel)
{
    QWidget *topA = TopOf(a, panel);
    QWidget *topB = TopOf(b, panel);
    const auto place = [panel](QWidget *w) {
        const QPoint at = w->mapTo(panel, QPoint(0, 0));
        return std::pair(at.y(), at.x());
    };
    return topA == topB ? place(a) < place(b) : place(topA) < place(topB);
}

class TabOrderTest : public ::testing::TestWithParam<QString>
{
};

TEST_P(TabOrderTest, TabFollowsTheReadingOrder)
{
    KeyboardHost host(GetParam());
    ASSERT_TRUE(host.Active());
    // A document that answers every question, so that every group has its stop.
    host.panel->SetGreenData(slopepick::testing::NewDocument(), 2);
    QList<QWidget *> stops;
    for (QWidget *focus = host.Tab(); focus != host.before && stops.size() < 20; focus = host.Tab()) {
        ASSERT_TRUE(host.panel->isAncestorOf(focus)) << focus->objectName().toStdString();
        EXPECT_TRUE(
            focus->isVisibleTo(host.panel) &&
            host.panel->rect().intersects(QRect(focus->mapTo(host.panel, QPoint(0, 0)), focus->size())))
            << focus->objectName().toStdString();
        stops.append(focus);
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        EXPECT_TRUE(ReadBefore(stops[i - 1], stops[i], host.panel))
            << stops[i - 1]->objectName().toStdString() << " before " << stops[i]->objectName().toStdString();
    // Every panel but the advisory ones has something to reach.
    const bool advisory = GetParam() == u"Work90Form"_s || GetParam() == u"Work91Form"_s;
    EXPECT_EQ(stops.isEmpty(), advisory);
}

INSTANTIATE_TEST_SUITE_P(Panels, TabOrderTest, ::testing::ValuesIn(slopepick::WorkPanelNames()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
